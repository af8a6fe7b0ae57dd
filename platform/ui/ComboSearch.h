#pragma once

#include <QString>

#include "PlatformExport.h"

class QComboBox;

namespace COMEX_PLATFORM_EXPORT ui {

// The first item after `startAfter` (-1: from the first item) whose text begins with `prefix`,
// ignoring case, searching round to the start; -1 when none does. An empty prefix matches the
// first item searched.
int findString(const QComboBox* combo, const QString& prefix, int startAfter = -1);
// Selects that item, or none (-1) when nothing matches; returns the index.
int selectByPrefix(QComboBox* combo, const QString& prefix);

}  // namespace ui
