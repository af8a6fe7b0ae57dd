#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>
#include <functional>

#include "ui/SendKeys.h"

// Runs `steps` on the top-level window named `objectName` as soon as it is shown (modal
// windows included: the steps run inside its event loop). Once only. The watcher returned goes
// by itself once it ran; a caller whose window may never show deletes it (else it would act
// on the next window of that name, and outlive the test).
inline QPointer<QTimer> whenShown(const QString& objectName, std::function<void(QWidget*)> steps) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, objectName, steps] {
        const QList<QWidget*> windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows) {
            if (window->objectName() == objectName && window->isVisible()) {
                timer->stop();
                timer->deleteLater();
                const QPointer<QWidget> shown(window);
                steps(window);
                // A step that failed returned early and left the window open: its modal loop
                // would hold the test until the test runner's timeout. Hidden, it lets the
                // code that opened it go on, and the failure shows at once.
                if (QTest::currentTestFailed() && shown && shown->isVisible())
                    shown->hide();
                return;
            }
        }
    });
    timer->start();
    return timer;
}

// Keys a window sent itself without waiting (a Tab from its Activate, a Shift+Tab from its key
// handler) reach it before the clerk's next key, as a keyboard buffer orders them; a test
// typing with direct key events waits for them first, or under load its key overtakes them.
inline void waitForQueuedKeys() {
    (void)QTest::qWaitFor([] { return !ui::keysQueued(); });
}

// Runs `steps` on the window once it is shown, made the active window, and the keys it queued
// for itself typed: a window fills its boxes in its Activate, which runs once the switch is
// finished. A window may also close itself meanwhile (one that refuses to open): then there is
// nothing left to drive, and waiting on it would touch a deleted window.
inline QPointer<QTimer> whenActive(const char* window, std::function<void(QWidget*)> steps) {
    return whenShown(QString::fromLatin1(window), [steps](QWidget* w) {
        QApplication::setActiveWindow(w);
        const QPointer<QWidget> shown(w);
        (void)QTest::qWaitFor([&shown] { return !shown || shown->isActiveWindow(); });
        QCoreApplication::processEvents();
        waitForQueuedKeys();
        if (shown)
            steps(w);
    });
}

// A key typed into the window's control with the focus (or the window), after the keys the
// program queued.
inline void typeKey(QWidget* window, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    waitForQueuedKeys();
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && window->isAncestorOf(focus) ? focus : window, k, m);
}
