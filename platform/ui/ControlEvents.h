#pragma once

#include <QObject>

#include "PlatformExport.h"

class QWidget;

namespace COMEX_PLATFORM_EXPORT ui {

// The VB events of one control, for as many handlers as want them: the window's own and any
// control helper bound to the same box. Handlers are connected directly (same thread) and may
// change the by-reference arguments: a key code of 0 swallows the key, a KeyAscii of 0
// swallows the character and another value replaces it, cancel = true in Validate keeps the
// focus in the control and drops the click or keystroke that was taking it away.
//
// The events are raised for the control and for anything inside it (the edit field of a combo
// box), in this order for one keystroke: the window's Form_KeyDown when it previews keys, the
// control's KeyDown, the window's Form_KeyPress, the control's KeyPress; on release Form_KeyUp
// and KeyUp. Focus events follow VB: Validate on the control being left, then LostFocus,
// then GotFocus on the control entered; moving to another window raises none of them.
class ControlEvents : public QObject {
    Q_OBJECT
public:
    explicit ControlEvents(QWidget* control);
    QWidget* control() const;
    // Whether anyone handles Validate (only then does leaving the control ask).
    bool validates() const;

Q_SIGNALS:
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);
    void GotFocus();
    void LostFocus();
    void Validate(bool& cancel);
};

// The events of a control, created on first use and living as long as the control.
ControlEvents* events(QWidget* control);
// The events object of the control or of its nearest enclosing control that has one, stopping
// at the window; null when there is none.
ControlEvents* eventsFor(QWidget* widget);

// VB's CausesValidation: moving the focus onto a control that does not cause validation lets
// the box being left go without its Validate. True unless set otherwise.
void setCausesValidation(QWidget* control, bool causes);
bool causesValidation(const QWidget* control);

}  // namespace ui
