#pragma once

#include <QFont>
#include <QString>

#include "PlatformExport.h"

// The Windows font names the suite's windows and printed pages ask for, mapped to installed
// fonts with the same metrics (Liberation) or the closest look (DejaVu), so that text laid
// out for the original fonts keeps its width. Shared by printing and the windows.
namespace COMEX_PLATFORM_EXPORT printing {

// The installed family that stands for `windowsName` ("Arial" -> "Liberation Sans"). A name
// the table does not know is returned unchanged (it may be installed as such).
QString substituteFontFamily(const QString& windowsName);

// A font of the substituted family at `pointSize` points, unhinted so that measurements on
// screen, on paper and in PDF files agree.
QFont makeFont(const QString& windowsName, double pointSize, bool bold = false, bool italic = false,
               bool underline = false);

}  // namespace printing
