#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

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
