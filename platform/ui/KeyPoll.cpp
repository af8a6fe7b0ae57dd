#include "ui/KeyPoll.h"

#include <QApplication>
#include <QKeyEvent>

#include "ui/VbKeys.h"

namespace ui {

KeyPoll::KeyPoll(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

KeyPoll::~KeyPoll() {
    if (qApp) {
        qApp->removeEventFilter(this);
    }
}

bool KeyPoll::takePressed(int vbKeyCode) {
    return pressed_.remove(vbKeyCode);
}

int KeyPoll::poll(const QList<int>& order) {
    for (int key : order) {
        if (takePressed(key)) {
            return key;
        }
    }
    return 0;
}

void KeyPoll::clear() {
    pressed_.clear();
    down_.clear();
}

bool KeyPoll::eventFilter(QObject* watched, QEvent* event) {
    Q_UNUSED(watched);
    // A press is offered as a shortcut first and then delivered (and may propagate up the
    // parents), so one keystroke can pass several times; the sets keep it once.
    switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            if (const int code = vbKeyCode(static_cast<QKeyEvent*>(event)); code != 0) {
                pressed_.insert(code);
                down_.insert(code);
            }
            break;
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat()) {
                down_.remove(vbKeyCode(key));
            }
            break;
        }
        case QEvent::ApplicationDeactivate:
            down_.clear();
            break;
        default:
            break;
    }
    return false;
}

}  // namespace ui
