#pragma once

#include <QList>

class QWidget;

// The main window's key poll turns F11, F12, Esc and Insert into actions of the focused
// window. A window that handles some of these keys itself declares them here, and the poll
// stands back for them, so that each key press has one action (one save on F11, one print
// on F12, Esc asking before leaving).
namespace shell {

void setOwnKeys(QWidget* window, const QList<int>& vbKeyCodes);
// Whether `window` (or the window holding it) handles the key itself.
bool ownsKey(const QWidget* window, int vbKeyCode);

}  // namespace shell
