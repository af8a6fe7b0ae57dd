#pragma once

#include <Qt>

#include "PlatformExport.h"

class QKeyEvent;

namespace COMEX_PLATFORM_EXPORT ui {

// Key codes as the windows' KeyDown and KeyUp handlers receive them (Windows virtual keys).
enum VbKey : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyPause = 19,
    vbKeyCapital = 20,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyPrint = 44,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKey0 = 48,        // .. vbKey9 = 57
    vbKeyA = 65,        // .. vbKeyZ = 90
    vbKeyNumpad0 = 96,  // .. vbKeyNumpad9 = 105
    vbKeyMultiply = 106,
    vbKeyAdd = 107,
    vbKeySubtract = 109,
    vbKeyDecimal = 110,  // the numeric keypad's decimal key
    vbKeyDivide = 111,
    vbKeyF1 = 112,  // .. vbKeyF12 = 123
    vbKeyF2,
    vbKeyF3,
    vbKeyF4,
    vbKeyF5,
    vbKeyF6,
    vbKeyF7,
    vbKeyF8,
    vbKeyF9,
    vbKeyF10,
    vbKeyF11,
    vbKeyF12,
    vbKeyOemComma = 188,
    vbKeyOemMinus = 189,
    vbKeyOemPeriod = 190,  // the "." of the main keyboard
};

// Shift state of KeyDown and KeyUp.
enum VbShift : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// The key code of a Qt key event, 0 for keys without one.
int vbKeyCode(const QKeyEvent* event);
int vbKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
int vbShiftState(Qt::KeyboardModifiers modifiers);
// The character code a KeyPress handler receives (13 Enter, 27 Esc, 8 Backspace, 46 "."
// from either decimal key), 0 when the key types no character.
int vbKeyAscii(const QKeyEvent* event);
// The Qt key of a key code (for synthesised keystrokes), Qt::Key_unknown when none.
int qtKeyOf(int vbKeyCode);

}  // namespace ui
