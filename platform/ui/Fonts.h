#pragma once

#include <QFont>
#include <QString>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT ui {

// A font as the window designs name it ("Tahoma" 9.75 bold), with the Windows family replaced
// by the installed face of the same metrics.
QFont vbFont(const QString& family, double points, bool bold = false, bool italic = false,
             bool underline = false);

// The installed family that stands in for a Windows font name.
QString substituteFontFamily(const QString& windowsFamily);

}  // namespace ui
