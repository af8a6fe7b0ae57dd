#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>
#include <functional>

#include "ui/SendKeys.h"

// Runs `steps` on the top-level window named `objectName` as soon as it is shown (modal
// windows included: the steps run inside its event loop). Once only.
inline void whenShown(const QString& objectName, std::function<void(QWidget*)> steps) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, objectName, steps] {
        const QList<QWidget*> windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows) {
            if (window->objectName() == objectName && window->isVisible()) {
                timer->stop();
                timer->deleteLater();
                steps(window);
                return;
            }
        }
    });
    timer->start();
}

// Keys a window sent itself without waiting (a Tab from its Activate, a Shift+Tab from its key
// handler) reach it before the clerk's next key, as a keyboard buffer orders them; a test
// typing with direct key events waits for them first, or under load its key overtakes them.
inline void waitForQueuedKeys() {
    (void)QTest::qWaitFor([] { return !ui::keysQueued(); });
}

// A key typed into the window's control with the focus (or the window), after the keys the
// program queued.
inline void typeKey(QWidget* window, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    waitForQueuedKeys();
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && window->isAncestorOf(focus) ? focus : window, k, m);
}
