/*
 * Gives a text box or combo box the program's common editing behaviour: focus colours, arrow and
 * Enter navigation, the keypad decimal key and checks on leaving. Linking a control connects its
 * events to the handlers here, which all work on the linked box. The control's Tag selects the
 * variant: "#F6" for numbers, "#NCM" for codes written with dots, and a "BB" prefix for boxes
 * whose colour is left alone. The decimal separator is read once, at construction.
 */
#include "shell/clsCtrl.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ui/ControlEvents.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/SendKeys.h"
#include "ui/Tag.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Conversions.h"
#include "vb/Locale.h"

namespace {
constexpr quint32 kComboLeft = 0xFFE1C4;
}

clsCtrl::clsCtrl(QObject* parent) : QObject(parent), decimal_(ObtenerDecimal()) {}

QString clsCtrl::ObtenerDecimal() {
    const QChar separator = vb::decimalSeparator();
    if (separator.isNull()) {
        ui::MsgBox(QStringLiteral("No se puedo obtener la información"), ui::vbOKOnly);
        // An empty separator makes keyPress leave the typed dot as it is.
        return QString();
    }
    return QString(separator);
}

void clsCtrl::sLinkText(QWidget* vTextBox) {
    // Must be set before bind, which reads it to decide whether to connect Validate.
    combo_ = false;
    bind(vTextBox);
}

void clsCtrl::sLinkCBoBox(QComboBox* comboBox) {
    combo_ = true;
    bind(comboBox);
}

void clsCtrl::bind(QWidget* control) {
    box_ = control;
    ui::ControlEvents* e = ui::events(control);
    connect(e, &ui::ControlEvents::GotFocus, this, &clsCtrl::gotFocus);
    connect(e, &ui::ControlEvents::LostFocus, this, &clsCtrl::lostFocus);
    connect(e, &ui::ControlEvents::KeyDown, this, &clsCtrl::keyDown);
    connect(e, &ui::ControlEvents::KeyUp, this, &clsCtrl::keyUp);
    connect(e, &ui::ControlEvents::KeyPress, this, &clsCtrl::keyPress);
    // Combo boxes get no check on leaving, so the numeric and code rules apply to text controls
    // only.
    if (!combo_) {
        connect(e, &ui::ControlEvents::Validate, this, &clsCtrl::validate);
    }
}

QString clsCtrl::text() const {
    if (auto* line = qobject_cast<QLineEdit*>(box_)) {
        return line->text();
    }
    if (auto* multi = qobject_cast<ui::MultiLineBox*>(box_)) {
        return multi->Text();
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box_)) {
        return plain->toPlainText();
    }
    if (auto* combo = qobject_cast<QComboBox*>(box_)) {
        return combo->currentText();
    }
    return QString();
}

// Has no branch for combo boxes, whose text stays unchanged. Its caller, validate, is not
// connected for them.
void clsCtrl::setText(const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box_)) {
        line->setText(text);
    } else if (auto* multi = qobject_cast<ui::MultiLineBox*>(box_)) {
        multi->setText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box_)) {
        plain->setPlainText(text);
    }
}

void clsCtrl::gotFocus() {
    if (!box_) {
        return;
    }
    const QString tag = ui::tag(box_);
    // Any Tag ending in "#F6" gets the numeric colour, whereas validate checks only a Tag that is
    // exactly "#F6".
    if (tag.endsWith(QLatin1String("#F6"))) {
        ui::setBackColor(box_, ui::kNumericFocusColor);
    } else if (tag.startsWith(QLatin1String("BB"))) {
        // Leaves before the selection below as well, so these boxes keep their cursor and their
        // colour.
        return;
    } else {
        ui::setBackColor(box_, ui::kFocusColor);
    }
    if (auto* line = qobject_cast<QLineEdit*>(box_)) {
        line->setCursorPosition(0);
        line->selectAll();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box_)) {
        plain->selectAll();
    } else if (auto* combo = qobject_cast<QComboBox*>(box_); combo && combo->lineEdit()) {
        combo->lineEdit()->selectAll();
    }
}

void clsCtrl::lostFocus() {
    if (!box_ || ui::tag(box_).startsWith(QLatin1String("BB"))) {
        return;
    }
    ui::setBackColor(box_, combo_ ? kComboLeft : ui::kWhite);
}

void clsCtrl::keyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    switch (keyCode) {
        // Up and Down move between fields by sending Shift+Tab and Tab, so the form's tab order
        // decides where they lead.
        case ui::vbKeyUp:
            ui::sendKeys(QStringLiteral("+{TAB}"));
            break;
        case ui::vbKeyDown:
            ui::sendKeys(QStringLiteral("{TAB}"));
            break;
        case ui::vbKeyDecimal:
            // KeyPress receives only a character and cannot tell the keypad's dot from the main
            // keyboard's. This flag, set on key down and cleared on key up, carries that
            // difference across.
            keypadDecimal_ = true;
            break;
        default:
            break;
    }
}

void clsCtrl::keyUp(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyDecimal) {
        keypadDecimal_ = false;
    }
}

void clsCtrl::keyPress(int& keyAscii) {
    if (keyAscii == ui::vbKeyReturn) {
        // Clearing the code swallows the Enter, so it acts only as a move to the next field.
        keyAscii = 0;
        ui::sendKeys(QStringLiteral("{TAB}"));
        return;
    }
    // With a comma as separator, the keypad's "." goes in as ",". Code boxes are left out because
    // their dots are part of the code.
    if (keyAscii == '.' && keypadDecimal_ && box_ && ui::tag(box_) != QLatin1String("#NCM") &&
        !decimal_.isEmpty()) {
        keyAscii = decimal_.at(0).unicode();
    }
}

void clsCtrl::validate(bool& cancel) {
    if (!box_) {
        return;
    }
    const QString tag = ui::tag(box_);
    if (tag == QLatin1String("#F6")) {
        const QString value = text();
        // An empty box passes, so callers must be ready for a numeric field without text.
        if (value.isEmpty() || vb::IsNumeric(value)) {
            return;
        }
        // Cancel replaces the text with 0, OK keeps it for correction. Either way the focus stays
        // in the box, and after Cancel the next attempt to leave passes because 0 is numeric.
        if (ui::MsgBox(QStringLiteral("Solo se permiten valores numericos, o coloque 0 "),
                       ui::vbOKCancel | ui::vbInformation,
                       QStringLiteral("Edicion de datos...")) == ui::vbCancel) {
            setText(QStringLiteral("0"));
        }
        cancel = true;
        box_->setFocus();
    } else if (tag == QLatin1String("#NCM")) {
        const QString value = text();
        if (value.contains(u',')) {
            // Every comma is replaced, not just the first: "12,34,56" becomes "12.34.56". The text
            // is set only when a comma was found, which avoids a needless change.
            setText(QString(value).replace(u',', u'.'));
        }
    }
}
