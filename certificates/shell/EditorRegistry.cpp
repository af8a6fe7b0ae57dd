/*
 * Keeps a process-wide table from window name to access functions, and reads or writes a control's
 * text whatever its widget class. A caller fetches the window through its access, finds the
 * control by object name and passes it to the text functions, which try each supported class in
 * turn.
 */
#include "shell/EditorRegistry.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ui/MultiLineBox.h"

namespace shell {

namespace {

// The table is built on the first call, so registration works even during static initialisation.
QHash<QString, AccesoEditor>& registrados() {
    static QHash<QString, AccesoEditor> editors;
    return editors;
}

}  // namespace

void registrarEditor(const QString& ventana, const AccesoEditor& acceso) {
    registrados().insert(ventana, acceso);
}

// An unknown name yields empty functions; calling one throws std::bad_function_call, so test it
// first.
AccesoEditor accesoEditor(const QString& ventana) {
    return registrados().value(ventana);
}

QWidget* controlDe(ui::Form* ventana, const QString& nombre) {
    return ventana ? ventana->findChild<QWidget*>(nombre) : nullptr;
}

// A null box or another widget class gives an empty string.
QString textoDe(const QWidget* box) {
    if (auto* line = qobject_cast<const QLineEdit*>(box)) {
        return line->text();
    }
    if (auto* multi = qobject_cast<const ui::MultiLineBox*>(box)) {
        return multi->Text();
    }
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(box)) {
        return plain->toPlainText();
    }
    if (auto* label = qobject_cast<const QLabel*>(box)) {
        return label->text();
    }
    return QString();
}

void setTextoDe(QWidget* box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setText(text);
        // A text longer than the box shows its beginning, as a box just filled does.
        line->setCursorPosition(0);
    } else if (auto* multi = qobject_cast<ui::MultiLineBox*>(box)) {
        multi->setText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        plain->setPlainText(text);
    } else if (auto* label = qobject_cast<QLabel*>(box)) {
        label->setText(text);
    }
}

}  // namespace shell
