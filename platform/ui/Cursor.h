#pragma once

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT ui {

// The hourglass pointer over all of the program's windows while it lives.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

// VB's Screen.MousePointer for code that sets and resets it in different places:
// 11 (vbHourglass) shows the hourglass, 0 (vbDefault) takes it away; nesting does not count.
constexpr int vbDefault = 0;
constexpr int vbHourglass = 11;
void setScreenMousePointer(int pointer);
int screenMousePointer();

// The system's warning sound.
void Beep();

}  // namespace ui
