/*
 * Shows the hourglass by pushing onto Qt's single stack of override cursors, from a scoped object
 * or from a settable pointer, so each push needs exactly one matching pop.
 */
#include "ui/Cursor.h"

#include <QApplication>
#include <QCursor>

namespace ui {

namespace {
bool g_screenHourglass = false;
}

Hourglass::Hourglass() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

Hourglass::~Hourglass() {
    QApplication::restoreOverrideCursor();
}

void setScreenMousePointer(int pointer) {
    const bool want = pointer == vbHourglass;
    // Setting 11 twice pushes once, so a single 0 removes it; a 0 with nothing pushed here must
    // not pop the cursor of a living Hourglass.
    if (want == g_screenHourglass) {
        return;
    }
    g_screenHourglass = want;
    if (want) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else {
        QApplication::restoreOverrideCursor();
    }
}

int screenMousePointer() {
    return g_screenHourglass ? vbHourglass : vbDefault;
}

void Beep() {
    QApplication::beep();
}

}  // namespace ui
