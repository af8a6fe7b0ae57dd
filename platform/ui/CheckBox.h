#pragma once

#include "PlatformExport.h"

class QCheckBox;

namespace COMEX_PLATFORM_EXPORT ui {

// A check box's VB Value: 0 unticked, 1 ticked, 2 greyed (tri-state boxes).
constexpr int vbUnchecked = 0;
constexpr int vbChecked = 1;
constexpr int vbGrayed = 2;
int checkValue(const QCheckBox* box);
void setCheckValue(QCheckBox* box, int value);

}  // namespace ui
