#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>
#include <functional>

#include "DialogDriver.h"

// Reaching the client register's windows as a clerk does: by their names, from the keyboard.
namespace tandrelldriver {

template <class T>
T* child(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

inline void onShown(const char* window, std::function<void(QWidget*)> steps) {
    whenActive(window, std::move(steps));
}

inline void key(QWidget* window, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    typeKey(window, k, m);
}

// Gives a control the focus, its window made the active one again (a modal window over it may
// just have closed).
inline void focusOn(QWidget* control) {
    QApplication::setActiveWindow(control->window());
    (void)QTest::qWaitForWindowActive(control->window());
    control->setFocus();
    QCoreApplication::processEvents();
}

// Replaces a box's text by typing, as the clerk does after entering it (all selected).
inline void type(QWidget* window, const char* box, const QString& text) {
    auto* b = child<QLineEdit>(window, box);
    b->setFocus();
    b->selectAll();
    QTest::keyClick(b, Qt::Key_Backspace);
    QTest::keyClicks(b, text);
}

}  // namespace tandrelldriver
