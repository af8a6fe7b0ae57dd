#include "ui/InputRouter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QTimer>
#include <QWindow>

#include "ui/ControlEvents.h"
#include "ui/Form.h"
#include "ui/LastResortCatch.h"
#include "ui/VbKeys.h"

namespace ui::detail {

namespace {

InputRouter* g_router = nullptr;

bool hasValidate(const ControlEvents* events) {
    return events && events->validates();
}

// The widget that a click at this point would give the focus to, as Qt decides it.
QWidget* clickFocusTarget(QWidget* hit) {
    for (QWidget* w = hit; w; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
            QWidget* target = w;
            while (target->focusProxy()) {
                target = target->focusProxy();
            }
            return target;
        }
        if (w->isWindow()) {
            break;
        }
    }
    return nullptr;
}

QWidget* widgetOfWindow(QWindow* window) {
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget* top : tops) {
        if (top->windowHandle() == window) {
            return top;
        }
    }
    return nullptr;
}

int qtKeyOfChar(int ascii) {
    switch (ascii) {
        case 8:
            return Qt::Key_Backspace;
        case 9:
            return Qt::Key_Tab;
        case 13:
            return Qt::Key_Return;
        case 27:
            return Qt::Key_Escape;
        default:
            return QChar(ascii).toUpper().unicode();
    }
}

}  // namespace

Form* formOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* form = qobject_cast<Form*>(w)) {
            return form;
        }
    }
    return nullptr;
}

InputRouter::InputRouter(QObject* parent) : QObject(parent) {
    connect(qApp, &QApplication::focusChanged, this, &InputRouter::onFocusChanged);
}

void InputRouter::ensureInstalled() {
    LastResortCatch::install();
    if (g_router || !qApp) {
        return;
    }
    g_router = new InputRouter(qApp);
    qApp->installEventFilter(g_router);
    QObject::connect(g_router, &QObject::destroyed, [] { g_router = nullptr; });
}

bool InputRouter::validateLeaving(QWidget* target) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !target || focus == target || focus->window() != target->window()) {
        return true;
    }
    ControlEvents* events = eventsFor(focus);
    if (!hasValidate(events) || events->control() == target ||
        events->control()->isAncestorOf(target) || !causesValidation(target)) {
        return true;
    }
    bool cancel = false;
    Q_EMIT events->Validate(cancel);
    if (cancel) {
        return false;
    }
    if (g_router) {
        g_router->validated_ = events;
    }
    return true;
}

bool InputRouter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (watched->isWidgetType()) {
                return routeKey(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
            }
            break;
        case QEvent::Shortcut:
            if (watched->isWidgetType()) {
                return routeShortcut(static_cast<QWidget*>(watched),
                                     static_cast<QShortcutEvent*>(event));
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            if (watched->isWindowType()) {
                return routeWindowMouse(static_cast<QWindow*>(watched), event);
            }
            if (watched->isWidgetType()) {
                return routeWidgetMouse(static_cast<QWidget*>(watched), event);
            }
            break;
        case QEvent::FocusOut:
            lastFocusOutReason_ = static_cast<QFocusEvent*>(event)->reason();
            break;
        default:
            break;
    }
    return false;
}

bool InputRouter::routeKey(QWidget* receiver, QKeyEvent* event) {
    if (event == passThrough_) {
        return false;
    }
    // Keys propagate to the parents of a control that ignores them; only the first receiver
    // counts, as a window sees one keystroke once.
    QWidget* focus = QApplication::focusWidget();
    if (receiver != focus && !(receiver->isWindow() && (!focus || focus->window() != receiver))) {
        return false;
    }
    QPointer<QWidget> target(receiver);
    QPointer<Form> form(formOf(receiver));
    const bool formSees = form && (form->keyPreview() || receiver == form);
    QPointer<ControlEvents> events(receiver == form ? nullptr : eventsFor(receiver));
    const int shift = vbShiftState(event->modifiers());
    int keyCode = vbKeyCode(event);

    if (event->type() == QEvent::KeyRelease) {
        if (event->isAutoRepeat() || keyCode == 0) {
            return false;
        }
        if (formSees) {
            form->Form_KeyUp(keyCode, shift);
            if (keyCode == 0) {
                return true;
            }
        }
        if (events) {
            Q_EMIT events->KeyUp(keyCode, shift);
            if (keyCode == 0) {
                return true;
            }
        }
        return !target;
    }

    if (keyCode != 0) {
        if (formSees) {
            form->Form_KeyDown(keyCode, shift);
            if (keyCode == 0 || !target) {
                return true;
            }
        }
        if (events) {
            Q_EMIT events->KeyDown(keyCode, shift);
            if (keyCode == 0 || !target) {
                return true;
            }
        }
    }
    // An Alt+key that no access key took types nothing, as on Windows: the control never sees
    // its character (AltGr characters come without the Alt modifier and are typed).
    if (event->modifiers().testFlag(Qt::AltModifier) &&
        !event->modifiers().testFlag(Qt::ControlModifier) && !event->text().isEmpty() &&
        event->text().at(0).isPrint()) {
        return true;
    }
    // Tab and Shift+Tab leave the box: its Validate may keep the focus.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        !event->modifiers().testFlag(Qt::ControlModifier)) {
        const bool forward =
            event->key() == Qt::Key_Tab && !event->modifiers().testFlag(Qt::ShiftModifier);
        QWidget* next = forward ? receiver->nextInFocusChain() : receiver->previousInFocusChain();
        while (
            next && next != receiver &&
            (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible() || !next->isEnabled())) {
            next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
        }
        if (next && next != receiver && !validateLeaving(next)) {
            return true;
        }
    }

    // Ctrl+Enter in a multi-line box types a line feed, not the Enter that moves on, so that
    // an address can be typed on several lines; elsewhere it stays an Enter.
    auto* lines = qobject_cast<QPlainTextEdit*>(receiver);
    const bool lineFeed = lines && !lines->isReadOnly() && keyCode == vbKeyReturn &&
                          event->modifiers().testFlag(Qt::ControlModifier);
    const int original = lineFeed ? 10 : vbKeyAscii(event);
    int keyAscii = original;
    if (keyAscii != 0) {
        if (formSees) {
            form->Form_KeyPress(keyAscii);
            if (keyAscii == 0 || !target) {
                return true;
            }
        }
        if (events) {
            Q_EMIT events->KeyPress(keyAscii);
            if (keyAscii == 0 || !target) {
                return true;
            }
        }
        if (lineFeed && keyAscii == 10) {
            // The editor breaks the line for a plain Enter only.
            QKeyEvent lineBreak(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier,
                                QStringLiteral("\r"), event->isAutoRepeat());
            passThrough_ = &lineBreak;
            QCoreApplication::sendEvent(target, &lineBreak);
            passThrough_ = nullptr;
            return true;
        }
        if (keyAscii != original) {
            const QString text(QChar(static_cast<char16_t>(keyAscii)));
            QKeyEvent replacement(QEvent::KeyPress, qtKeyOfChar(keyAscii),
                                  event->modifiers() & ~Qt::KeypadModifier, text,
                                  event->isAutoRepeat());
            passThrough_ = &replacement;
            QCoreApplication::sendEvent(target, &replacement);
            passThrough_ = nullptr;
            return true;
        }
    }
    // Enter on a focused command button presses it, as on the system's dialogs.
    if (keyCode == vbKeyReturn) {
        if (auto* button = qobject_cast<QPushButton*>(receiver)) {
            if (button->isEnabled()) {
                button->click();
                return true;
            }
        }
    }
    return false;
}

bool InputRouter::routeShortcut(QWidget* receiver, QShortcutEvent* event) {
    auto* button = qobject_cast<QAbstractButton*>(receiver);
    if (!button || event->isAmbiguous() || event->key() != QKeySequence::mnemonic(button->text())) {
        return false;
    }
    // The access key moves the focus to the button (validating the box left) and clicks it
    // now: callers that synthesise it and wait rely on the click having run.
    if (button->focusPolicy() != Qt::NoFocus) {
        if (!validateLeaving(button)) {
            return true;
        }
        button->setFocus(Qt::ShortcutFocusReason);
    }
    if (button->isEnabled()) {
        button->click();
    }
    return true;
}

bool InputRouter::routeWindowMouse(QWindow* window, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (swallowMouseOf_ == window) {
            swallowMouseOf_ = nullptr;
            return true;
        }
        return false;
    }
    if (swallowMouseOf_ == window && event->type() == QEvent::MouseButtonDblClick) {
        return true;
    }
    swallowMouseOf_ = nullptr;
    QWidget* top = widgetOfWindow(window);
    if (!top) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint local = mouse->position().toPoint();
    QWidget* hit = top->childAt(local);
    QWidget* target = clickFocusTarget(hit ? hit : top);
    if (target && !validateLeaving(target)) {
        swallowMouseOf_ = window;
        return true;
    }
    return false;
}

bool InputRouter::routeWidgetMouse(QWidget* receiver, QEvent* event) {
    // A click delivered straight to a widget (not through its window) has moved the focus
    // before we see it; when that move was vetoed, the press itself is dropped here, so the
    // button never goes down and its release clicks nothing.
    if (event->type() == QEvent::MouseButtonRelease || !swallowClickOn_) {
        return false;
    }
    return receiver == swallowClickOn_ || swallowClickOn_->isAncestorOf(receiver);
}

void InputRouter::onFocusChanged(QWidget* old, QWidget* now) {
    if (reverting_) {
        return;
    }
    swallowClickOn_ = nullptr;
    // Focus going to a message box, a drop-down list or another program, and coming back from
    // it to the same control, is no change for the windows' focus events.
    auto inForm = [](QWidget* w) { return w && qobject_cast<Form*>(w->window()); };
    if (!inForm(now)) {
        if (inForm(old)) {
            lastFocus_ = old;
        }
        return;
    }
    QWidget* left = inForm(old) ? old : lastFocus_.data();
    if (left == now) {
        validated_ = nullptr;
        return;
    }
    ControlEvents* leftEvents = left ? eventsFor(left) : nullptr;
    ControlEvents* nowEvents = eventsFor(now);
    // Validate asks the user about what they typed when they leave the box; the Tab keys,
    // clicks through the window and access keys on buttons have asked already. A click handed
    // straight to a control, or a label's access key, moves the focus before those checks see
    // it: such a move is validated here. A move the program makes (its code setting the focus,
    // a page changed, a control hidden or disabled, windows activating) never asks: the user
    // did not leave the box, and a message about it would come out of nowhere.
    const bool byTheUser = lastFocusOutReason_ == Qt::MouseFocusReason ||
                           lastFocusOutReason_ == Qt::ShortcutFocusReason;
    if (old && byTheUser && leftEvents && leftEvents != nowEvents && validated_ != leftEvents &&
        old->window() == now->window() && hasValidate(leftEvents) &&
        !leftEvents->control()->isAncestorOf(now) && causesValidation(now)) {
        bool cancel = false;
        Q_EMIT leftEvents->Validate(cancel);
        if (cancel && old) {
            if (lastFocusOutReason_ == Qt::MouseFocusReason) {
                // The press that moved the focus is delivered right after this returns.
                swallowClickOn_ = now;
                QTimer::singleShot(0, this, [this] { swallowClickOn_ = nullptr; });
            }
            reverting_ = true;
            old->setFocus(Qt::OtherFocusReason);
            reverting_ = false;
            lastFocus_ = old;
            return;
        }
    }
    validated_ = nullptr;
    lastFocus_ = now;
    if (leftEvents != nowEvents) {
        if (leftEvents) {
            Q_EMIT leftEvents->LostFocus();
        }
        if (nowEvents) {
            Q_EMIT nowEvents->GotFocus();
        }
    }
}

}  // namespace ui::detail
