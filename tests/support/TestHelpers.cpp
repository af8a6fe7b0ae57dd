#include "TestHelpers.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTimer>

#include "ui/DialogScript.h"

namespace testing {

namespace {

// Whether the window has settled: active, and the focus (when it has a focusable control)
// inside it.
bool settled(QWidget* window) {
    if (!window->isVisible() || !window->isActiveWindow() ||
        QApplication::activeModalWidget() != window)
        return false;
    // The focus moves in with the activation; a window without a control that takes it has
    // none.
    QWidget* focus = QApplication::focusWidget();
    return !focus || focus->window() == window;
}

}  // namespace

void onNextModal(std::function<void(QWidget*)> act, int timeoutMs) {
    const QByteArray test = QTest::currentTestFunction() ? QTest::currentTestFunction() : "?";
    // Fires only when the window never came or never took the focus.
    auto* deadline = new QTimer(qApp);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, deadline, [test, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        qFatal("%s: no modal window was shown and took the focus within %d ms%s", test.constData(),
               timeoutMs,
               modal ? qPrintable(QStringLiteral(" (a %1 titled \"%2\" is up without it)")
                                      .arg(QString::fromLatin1(modal->metaObject()->className()),
                                           modal->windowTitle()))
                     : "");
    });
    deadline->start(timeoutMs);
    QPointer<QTimer> guard(deadline);
    ui::onNextModalWindow([act = std::move(act), guard](QWidget* shown) {
        QPointer<QWidget> window(shown);
        auto* poll = new QTimer(shown);
        QObject::connect(poll, &QTimer::timeout, shown, [act, guard, window, poll] {
            if (!window || !settled(window))
                return;
            poll->stop();
            poll->deleteLater();
            if (guard)
                guard->deleteLater();
            act(window);
        });
        poll->start(5);
    });
}

QString saveScreenshot(QWidget* window, const QString& name) {
    if (qEnvironmentVariableIsEmpty("COMEX_SCREENSHOTS"))
        return {};
    const QString folder = QStringLiteral(COMEX_TEST_SCREENSHOT_DIR);
    if (!QDir().mkpath(folder))
        return {};
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    return window->grab().save(path) ? path : QString();
}

bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

}  // namespace testing
