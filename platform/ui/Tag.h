#pragma once

#include <QString>

#include "PlatformExport.h"

class QObject;

namespace COMEX_PLATFORM_EXPORT ui {

// Every control carries a free text, its Tag, that the windows' code reads and writes to steer
// shared behaviour ("#F6" numeric boxes, "BB" unpainted boxes) or to hold a value.
QString tag(const QObject* control);
void setTag(QObject* control, const QString& text);

}  // namespace ui
