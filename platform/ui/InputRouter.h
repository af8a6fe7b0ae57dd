#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "PlatformExport.h"

class QKeyEvent;
class QShortcutEvent;
class QWindow;

namespace COMEX_PLATFORM_EXPORT ui {
class ControlEvents;
class Form;

namespace detail {

// Gives keys, clicks and focus changes their VB meaning: key preview, KeyDown/KeyPress/KeyUp
// of windows and controls, Validate, GotFocus/LostFocus, Enter clicking the focused button and
// access keys clicking at once (not after Qt's animated delay), so that a synthesised Alt+G has
// saved by the time the keystroke returns. One application-wide filter, installed on first use.
class InputRouter : public QObject {
    Q_OBJECT
public:
    static void ensureInstalled();

    // Runs the Validate of the control being left; false when a handler cancelled.
    static bool validateLeaving(QWidget* target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit InputRouter(QObject* parent);
    bool routeKey(QWidget* receiver, QKeyEvent* event);
    bool routeShortcut(QWidget* receiver, QShortcutEvent* event);
    bool routeWindowMouse(QWindow* window, QEvent* event);
    bool routeWidgetMouse(QWidget* receiver, QEvent* event);
    void onFocusChanged(QWidget* old, QWidget* now);

    QKeyEvent* passThrough_ = nullptr;  // a replacement keystroke we deliver ourselves
    QPointer<QWindow> swallowMouseOf_;  // the rest of a click a Validate cancelled
    QPointer<QWidget> swallowClickOn_;  // the same when the focus had already moved
    QPointer<QWidget> lastFocus_;
    QPointer<ControlEvents> validated_;  // already validated for the focus change under way
    Qt::FocusReason lastFocusOutReason_ = Qt::OtherFocusReason;
    bool reverting_ = false;
};

Form* formOf(QWidget* widget);

}  // namespace detail
}  // namespace ui
