/*
 * Translates between Qt's key events and the numbers VB key handlers work with. vbKeyCode and
 * vbShiftState give the code and shift state of a key, vbKeyAscii the character it types, and
 * qtKeyOf goes back from a code to a Qt key. The way back is narrower: several Qt keys share one
 * code, and some codes have no return.
 */
#include "ui/VbKeys.h"

#include <QKeyEvent>

namespace ui {

// The keypad flag matters because Qt gives a digit or operator the same key value on both parts of
// the keyboard, while VB gives them different codes.
int vbKeyCode(int key, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        // Both ranges run without gaps, so the distance from F1 carries over: F5 is 112 + 4 = 116,
        // and F24 is 135.
        return vbKeyF1 + (key - Qt::Key_F1);
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return vbKeyA + (key - Qt::Key_A);
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // 5 gives 53 on the main row and 101 on the keypad.
        return (keypad ? vbKeyNumpad0 : vbKey0) + (key - Qt::Key_0);
    }
    switch (key) {
        case Qt::Key_Backspace:
            return vbKeyBack;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as a key of its own; here it is Tab, and the Shift shows only in
        // vbShiftState.
        case Qt::Key_Backtab:
            return vbKeyTab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return vbKeyReturn;
        case Qt::Key_Shift:
            return vbKeyShift;
        case Qt::Key_Control:
            return vbKeyControl;
        case Qt::Key_Alt:
            return vbKeyMenu;
        case Qt::Key_Pause:
            return vbKeyPause;
        case Qt::Key_CapsLock:
            return vbKeyCapital;
        case Qt::Key_Escape:
            return vbKeyEscape;
        case Qt::Key_Space:
            return vbKeySpace;
        case Qt::Key_PageUp:
            return vbKeyPageUp;
        case Qt::Key_PageDown:
            return vbKeyPageDown;
        case Qt::Key_End:
            return vbKeyEnd;
        case Qt::Key_Home:
            return vbKeyHome;
        case Qt::Key_Left:
            return vbKeyLeft;
        case Qt::Key_Up:
            return vbKeyUp;
        case Qt::Key_Right:
            return vbKeyRight;
        case Qt::Key_Down:
            return vbKeyDown;
        case Qt::Key_Print:
            return vbKeyPrint;
        case Qt::Key_Insert:
            return vbKeyInsert;
        case Qt::Key_Delete:
            return vbKeyDelete;
        case Qt::Key_Asterisk:
            // Off the keypad the asterisk has no code here and gives 0.
            return keypad ? vbKeyMultiply : 0;
        case Qt::Key_Plus:
            // The main "+" shares 187 with "=", as both stand for one virtual key.
            return keypad ? vbKeyAdd : 187;
        case Qt::Key_Minus:
            return keypad ? vbKeySubtract : vbKeyOemMinus;
        case Qt::Key_Slash:
            return keypad ? vbKeyDivide : 191;
        case Qt::Key_Period:
            return keypad ? vbKeyDecimal : vbKeyOemPeriod;
        case Qt::Key_Comma:
            // Keyboards whose keypad key types the separator report it as a comma.
            return keypad ? vbKeyDecimal : vbKeyOemComma;
        case Qt::Key_Semicolon:
            return 186;
        case Qt::Key_Equal:
            return 187;
        default:
            return 0;
    }
}

int vbKeyCode(const QKeyEvent* event) {
    return vbKeyCode(event->key(), event->modifiers());
}

// The masks add up: Ctrl+Shift gives 1 + 2 = 3. The keypad and other modifiers leave no trace.
int vbShiftState(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        shift |= vbShiftMask;
    }
    if (modifiers.testFlag(Qt::ControlModifier)) {
        shift |= vbCtrlMask;
    }
    if (modifiers.testFlag(Qt::AltModifier)) {
        shift |= vbAltMask;
    }
    return shift;
}

int vbKeyAscii(const QKeyEvent* event) {
    // These keys are settled by key value, before the event's text is looked at, so the result
    // does not depend on what text Qt attached to them.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 0;  // Tab moves between controls and types nothing
        default:
            break;
    }
    // The keypad's decimal key gives "." even where the keyboard layout makes it type a comma. The
    // main comma key has another code and keeps its own character.
    if (vbKeyCode(event) == vbKeyDecimal) {
        return '.';
    }
    const QString text = event->text();
    // Arrows and function keys normally carry no text. Text of more than one UTF-16 unit does not
    // fit a single character code and gives 0 as well.
    if (text.size() != 1) {
        return 0;
    }
    return text.at(0).unicode();
}

// Codes that several Qt keys share come back as one of them: 13 gives Key_Return, never Key_Enter,
// and 9 gives Key_Tab.
int qtKeyOf(int code) {
    // Reaches up to F24 (code 135), past the last named constant, to mirror the range in
    // vbKeyCode.
    if (code >= vbKeyF1 && code <= vbKeyF1 + 23) {
        return Qt::Key_F1 + (code - vbKeyF1);
    }
    if (code >= vbKeyA && code <= vbKeyA + 25) {
        return Qt::Key_A + (code - vbKeyA);
    }
    if (code >= vbKey0 && code <= vbKey0 + 9) {
        return Qt::Key_0 + (code - vbKey0);
    }
    switch (code) {
        case vbKeyBack:
            return Qt::Key_Backspace;
        case vbKeyTab:
            return Qt::Key_Tab;
        case vbKeyReturn:
            return Qt::Key_Return;
        case vbKeyEscape:
            return Qt::Key_Escape;
        case vbKeySpace:
            return Qt::Key_Space;
        case vbKeyPageUp:
            return Qt::Key_PageUp;
        case vbKeyPageDown:
            return Qt::Key_PageDown;
        case vbKeyEnd:
            return Qt::Key_End;
        case vbKeyHome:
            return Qt::Key_Home;
        case vbKeyLeft:
            return Qt::Key_Left;
        case vbKeyUp:
            return Qt::Key_Up;
        case vbKeyRight:
            return Qt::Key_Right;
        case vbKeyDown:
            return Qt::Key_Down;
        case vbKeyInsert:
            return Qt::Key_Insert;
        case vbKeyDelete:
            return Qt::Key_Delete;
        default:
            // Modifier, lock and keypad codes end here, and so do the punctuation codes such as
            // 188.
            return Qt::Key_unknown;
    }
}

}  // namespace ui
