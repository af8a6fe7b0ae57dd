#pragma once

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QRadioButton>
#include <QtTest/QTest>

#include "DialogDriver.h"

// Reaching the note component's windows as a clerk does: by their names, from the keyboard.
namespace pireldadriver {

template <class T>
T* child(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

inline QPointer<QTimer> onShown(const char* window, std::function<void(QWidget*)> steps) {
    return whenActive(window, std::move(steps));
}

inline void key(QWidget* window, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    typeKey(window, k, m);
}

// The print library's printer and paper dialog: the PDF printer on A4 paper, accepted.
inline void acceptPrintDialog(const QString& printer) {
    onShown("Frm_PrintConfig", [printer](QWidget* dialog) {
        auto* list = child<QComboBox>(dialog, "cbx_PrinterList");
        QTest::keyClick(list, Qt::Key_Home);
        while (list->currentText() != printer && list->currentIndex() < list->count() - 1)
            QTest::keyClick(list, Qt::Key_Down);
        auto* carta = child<QRadioButton>(dialog, "Opt_Carta");
        carta->setFocus();
        QTest::keyClick(carta, Qt::Key_Space);
        QTest::keyClick(carta, Qt::Key_Down);  // A4
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
}

}  // namespace pireldadriver
