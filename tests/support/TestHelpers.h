#pragma once

#include <QTest>
#include <QWidget>
#include <functional>
#include <utility>

#include "vb/VbError.h"

// Helpers shared by the test folders.
namespace testing {

// Runs `act` on the next modal window (a form shown with vbModal, a file dialog, a real message
// box) once it is shown, is the active window and its focus has settled inside it, from inside
// its own modal loop, so that the test can type into it and close it while the code that showed
// it waits. Acting any earlier races the window's own start-up (a dialog still moving the focus
// into its name box ignores a name set from outside).
//
// When no modal window has taken the focus within `timeoutMs`, the test program stops with a
// message naming the test that waited: a test must never hang on a window that did not come.
//
//     testing::onNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
//     clSistema().ObtenerDirectorio(0, title);
void onNextModal(std::function<void(QWidget*)> act, int timeoutMs = 60000);

// The same for one kind of window; a modal window of another class fails the test.
template <class Window>
void onNextModal(std::function<void(Window*)> act, int timeoutMs = 60000) {
    onNextModal(
        [act](QWidget* w) {
            auto* window = qobject_cast<Window*>(w);
            QVERIFY2(window,
                     qPrintable(QStringLiteral("the modal window is a %1")
                                    .arg(QString::fromLatin1(w->metaObject()->className()))));
            act(window);
        },
        timeoutMs);
}

// Shows a top-level window and waits until it is the active window.
bool showActive(QWidget& window);

// Screenshots for looking at, written only when COMEX_SCREENSHOTS is set, into the
// "screenshots" folder of the build tree. Saves the window's picture as <name>.png there and
// gives its path; an empty path (and nothing written) when not asked for.
QString saveScreenshot(QWidget* window, const QString& name);

// The vb::Error that `f` raises; number 0 when it raises none.
template <class F>
vb::Error raised(F&& f) {
    try {
        f();
    } catch (const vb::Error& e) {
        return e;
    }
    return vb::Error(0, QStringLiteral("nothing raised"));
}

// The number of the vb::Error that `f` raises (0 for none), and its description.
template <class F>
long errorOf(F&& f, QString* description = nullptr) {
    const vb::Error e = raised(std::forward<F>(f));
    if (description)
        *description = e.description();
    return e.number();
}

}  // namespace testing
