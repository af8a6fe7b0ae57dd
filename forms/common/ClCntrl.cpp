/*
 * Handles focus, key and validation events for at most one linked text box, combo box and check
 * box per helper, and the tooltips of one list. Each link call drops what the earlier control of
 * that kind had attached, stores the new control and attaches to it, as far as the Options allow.
 * Handlers then act on the stored control and read its Tag afresh. The keypad's decimal key spans
 * two events: the key-down sets a flag, and the key press reads it to put in the locale's
 * separator. Controls are held by guarded pointers, so handlers test them before use.
 */
#include "formkit/ClCntrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QToolTip>

#include "ui/ComboSearch.h"
#include "ui/ControlEvents.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/SendKeys.h"
#include "ui/Tag.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Conversions.h"
#include "vb/Locale.h"
#include "vb/VbError.h"

namespace forms {

namespace {

// The first two marks are tested both as part of the Tag and as the whole of it. "A#F6" takes the
// numeric colour on entry, but textValidate ignores it because the Tag is not exactly "#F6".
const QString kNumeric = QStringLiteral("#F6");
const QString kUnpainted = QStringLiteral("BB");
const QString kNextTab = QStringLiteral("NTab");

// Any other kind of widget answers an empty text, which textValidate accepts.
QString boxText(const QWidget* box) {
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (auto* multi = qobject_cast<const ui::MultiLineBox*>(box))
        return multi->Text();
    return QString();
}

void setBoxText(QWidget* box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else if (auto* multi = qobject_cast<ui::MultiLineBox*>(box))
        multi->setText(text);
}

// A combo box without a line edit has no text to select and is left alone.
void selectAll(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setCursorPosition(0);
        line->selectAll();
    } else if (auto* multi = qobject_cast<ui::MultiLineBox*>(box)) {
        multi->setSelStart(0);
        multi->setSelLength(int(multi->Text().size()));
    } else if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit()) {
        combo->lineEdit()->selectAll();
    }
}

// The colour on entry by the Tag: false when the box stays as it is ("BB"). "#F6" is looked
// at first, so "BB#F6" is painted.
bool paintOnEntry(QWidget* box) {
    const QString tag = ui::tag(box);
    if (tag.endsWith(kNumeric)) {
        ui::setBackColor(box, ui::kNumericFocusColor);
    } else if (tag.startsWith(kUnpainted)) {
        // The callers also skip the full selection on false, so the box keeps its cursor where it
        // was.
        return false;
    } else {
        ui::setBackColor(box, ui::kFocusColor);
    }
    return true;
}

// White is fixed, not the colour found on entry: a box designed in another colour turns white
// after its first visit.
void paintOnLeaving(QWidget* box) {
    if (!ui::tag(box).startsWith(kUnpainted))
        ui::setBackColor(box, ui::kWhite);
}

// The link and search methods call this before they change any state, so a refused call leaves the
// helper as it was.
[[noreturn]] void notInThisBuild(const char* member) {
    throw vb::Error(438, QStringLiteral("Object doesn't support this property or method"),
                    QStringLiteral("ClCntrl.") + QLatin1String(member));
}

}  // namespace

// The defaults of Options already switch on everything except the list box. The callback may be
// empty: Enter in an "NTab" box then only sends the Tab.
ClCntrl::Options ClCntrl::full(std::function<bool()> nextTab) {
    Options o;
    o.nextTab = std::move(nextTab);
    return o;
}

// textKeys keeps its default of true. With tagKeys off a "BB" Tag no longer holds back Enter or
// the arrows, though it still keeps the box unpainted.
ClCntrl::Options ClCntrl::older(bool withListBox) {
    Options o;
    o.checkBoxes = false;
    o.comboEvents = false;
    o.tagKeys = false;
    o.validation = false;
    o.listBox = withListBox;
    return o;
}

// Starting from older() leaves the check box and list box members refused with 438. With textKeys
// off the key-down and key-up still track the keypad's decimal key.
ClCntrl::Options ClCntrl::depositSlip() {
    Options o = older();
    o.comboEvents = true;
    o.validation = true;
    o.textKeys = false;
    return o;
}

// The separator is read once here, before any box can be linked, so each new helper may show the
// message of ObtenerDecimal.
ClCntrl::ClCntrl(Options options, QObject* parent) : QObject(parent), options_(std::move(options)) {
    ObtenerDecimal();
}

void ClCntrl::ObtenerDecimal() {
    const QChar separator = vb::decimalSeparator();
    if (separator.isNull()) {
        // Clearing drops a separator read earlier, so the keypad key types nothing instead of an
        // outdated character.
        separator_.clear();
        ui::MsgBox(QStringLiteral("No se puedo obtener la información"), ui::vbOKOnly);
        return;
    }
    separator_ = QString(separator);
}

QString ClCntrl::Separador_Decimal() {
    ObtenerDecimal();
    return separator_;
}

// Disconnecting by stored handle leaves connections that others made to the same control in place.
void ClCntrl::drop(QList<QMetaObject::Connection>& links) {
    for (const QMetaObject::Connection& c : links)
        QObject::disconnect(c);
    links.clear();
}

void ClCntrl::sLinkText(QWidget* textBox) {
    // Without this, events of the earlier box would still arrive and act on the new one. A null
    // box therefore simply unlinks.
    drop(textLinks_);
    text_ = textBox;
    if (!textBox)
        return;
    ui::ControlEvents* e = ui::events(textBox);
    textLinks_ << connect(e, &ui::ControlEvents::GotFocus, this, &ClCntrl::vTextCtrl_GotFocus)
               << connect(e, &ui::ControlEvents::LostFocus, this, &ClCntrl::vTextCtrl_LostFocus)
               << connect(e, &ui::ControlEvents::KeyDown, this, &ClCntrl::vTextCtrl_KeyDown)
               << connect(e, &ui::ControlEvents::KeyUp, this, &ClCntrl::textKeyUp)
               << connect(e, &ui::ControlEvents::KeyPress, this, &ClCntrl::vTextCtrl_KeyPress);
    if (options_.validation)
        textLinks_ << connect(e, &ui::ControlEvents::Validate, this, &ClCntrl::textValidate);
}

void ClCntrl::sLinkCheckBox(QCheckBox* checkBox) {
    // The build is checked before the pointer, so even a null check box raises the error in a
    // build without them.
    if (!options_.checkBoxes)
        notInThisBuild("sLinkCheckBox");
    drop(checkLinks_);
    check_ = checkBox;
    if (!checkBox)
        return;
    ui::ControlEvents* e = ui::events(checkBox);
    checkLinks_ << connect(e, &ui::ControlEvents::GotFocus, this, &ClCntrl::checkGotFocus)
                << connect(e, &ui::ControlEvents::LostFocus, this, &ClCntrl::checkLostFocus)
                << connect(e, &ui::ControlEvents::KeyPress, this, &ClCntrl::enterMovesOn);
}

void ClCntrl::sLinkCBoBox(QComboBox* comboBox) {
    drop(comboLinks_);
    // The combo is stored even when its events are off, because BuscarCBO needs it in every build.
    combo_ = comboBox;
    if (!comboBox || !options_.comboEvents)
        return;
    ui::ControlEvents* e = ui::events(comboBox);
    comboLinks_ << connect(e, &ui::ControlEvents::GotFocus, this, &ClCntrl::comboGotFocus)
                << connect(e, &ui::ControlEvents::LostFocus, this, &ClCntrl::comboLostFocus)
                << connect(e, &ui::ControlEvents::KeyPress, this, &ClCntrl::enterMovesOn);
}

void ClCntrl::BuscarCBO(const QString& valor) {
    if (!combo_)
        return;
    // An empty text chooses nothing, as the list's own search answers for it.
    if (valor.isEmpty())
        combo_->setCurrentIndex(-1);
    else
        ui::selectByPrefix(combo_, valor);
}

void ClCntrl::sLinkListBox(QListWidget* listBox) {
    if (!options_.listBox)
        notInThisBuild("sLinkListBox");
    // The filter sits on the viewport, which receives the list's tooltip events. It must come off
    // the old list first, or that list would keep calling this helper.
    if (list_)
        list_->viewport()->removeEventFilter(this);
    list_ = listBox;
    if (listBox) {
        listBox->setMouseTracking(true);
        listBox->viewport()->installEventFilter(this);
    }
}

int ClCntrl::LstBuscarStr(const QString& valor) {
    if (!options_.listBox)
        notInThisBuild("LstBuscarStr");
    if (!list_)
        return -1;
    // The first match wins and case is ignored: with "Lana" and "Lino", "li" selects and answers
    // row 1. An empty text matches row 0 of a filled list, unlike BuscarCBO, which then chooses
    // nothing.
    for (int i = 0; i < list_->count(); ++i) {
        if (list_->item(i)->text().startsWith(valor, Qt::CaseInsensitive)) {
            list_->setCurrentRow(i);
            return i;
        }
    }
    list_->setCurrentRow(-1);
    return -1;
}

void ClCntrl::VaciarTxt(QWidget* window) {
    if (!window)
        return;
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        // The line edit inside an editable combo box is skipped, so the combo keeps its text. The
        // search covers nested children, so boxes inside frames and tab pages are emptied too.
        if (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget()))
            setBoxText(w, QString());
        else if (qobject_cast<ui::MultiLineBox*>(w))
            setBoxText(w, QString());
    }
}

bool ClCntrl::eventFilter(QObject* watched, QEvent* event) {
    // The item under the pointer becomes the list's tooltip, so long items can be read.
    if (list_ && watched == list_->viewport() && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QListWidgetItem* item = list_->itemAt(help->pos());
        list_->setToolTip(item ? item->text() : QString());
        if (item)
            QToolTip::showText(help->globalPos(), item->text(), list_);
        else
            QToolTip::hideText();
        // Answering true stops the default tooltip handling, which would otherwise follow this
        // one.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ClCntrl::vTextCtrl_GotFocus() {
    if (text_ && paintOnEntry(text_))
        selectAll(text_);
}

void ClCntrl::vTextCtrl_LostFocus() {
    if (text_)
        paintOnLeaving(text_);
}

void ClCntrl::vTextCtrl_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (!text_)
        return;
    // Example: a "BB" box keeps its arrows when tagKeys is on, while a "BB#F6" box does not, since
    // the whole Tag must match.
    const bool moves = options_.textKeys && !(options_.tagKeys && ui::tag(text_) == kUnpainted);
    if (moves && keyCode == ui::vbKeyUp)
        ui::sendKeys(QStringLiteral("+{TAB}"));
    else if (moves && keyCode == ui::vbKeyDown)
        ui::sendKeys(QStringLiteral("{TAB}"));
    // Noted whatever the options say, because the key press that follows only sees a character and
    // cannot tell the keypad from the main keys.
    if (keyCode == ui::vbKeyDecimal)
        keypadDecimal_ = true;
}

void ClCntrl::textKeyUp(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyDecimal)
        keypadDecimal_ = false;
}

void ClCntrl::vTextCtrl_KeyPress(int& keyAscii) {
    if (!text_ || !options_.textKeys)
        return;
    const QString tag = ui::tag(text_);
    if (keyAscii == ui::vbKeyReturn) {
        if (!(options_.tagKeys && tag == kUnpainted)) {
            // The Tab goes out before nextTab is asked to change the page; a zero keyAscii then
            // keeps the box from handling the Enter itself.
            ui::sendKeys(QStringLiteral("{TAB}"), true);
            keyAscii = 0;
        }
        // The tab control already on its last tab: the Enter is swallowed and the tab stays.
        if (options_.tagKeys && tag == kNextTab && (!options_.nextTab || !options_.nextTab()))
            keyAscii = 0;
        return;
    }
    // With "," as separator, a "." from the keypad becomes ",", while a "." from the main keys
    // stays as typed because the flag is down.
    if (keyAscii == '.' && keypadDecimal_) {
        // No separator known: the key types nothing.
        keyAscii = separator_.isEmpty() ? 0 : separator_.at(0).unicode();
    }
}

void ClCntrl::textValidate(bool& cancel) {
    if (!text_ || ui::tag(text_) != kNumeric)
        return;
    const QString value = boxText(text_);
    if (value.isEmpty() || vb::IsNumeric(value))
        return;
    // Both answers keep the user in the box. For "12a", OK leaves the text to be corrected and
    // Cancel replaces it with "0", which passes the next check.
    cancel = true;
    if (ui::MsgBox(QStringLiteral("Solo se permiten valores numericos, o coloque 0 "),
                   ui::vbOKCancel | ui::vbInformation,
                   QStringLiteral("Edicion de datos...")) == ui::vbCancel)
        setBoxText(text_, QStringLiteral("0"));
    text_->setFocus();
}

void ClCntrl::comboGotFocus() {
    if (combo_ && paintOnEntry(combo_))
        selectAll(combo_);
}

void ClCntrl::comboLostFocus() {
    if (combo_)
        paintOnLeaving(combo_);
}

// Shared by combo and check boxes. Neither the Tag nor tagKeys is consulted, so "BB" and "NTab"
// have no effect on Enter here.
void ClCntrl::enterMovesOn(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn)
        return;
    ui::sendKeys(QStringLiteral("{TAB}"), true);
    keyAscii = 0;
}

void ClCntrl::checkGotFocus() {
    if (check_)
        ui::setBackColor(check_, ui::kCheckFocusColor);
}

// A check box goes back to the button face colour, not to the white used for text and combo boxes.
void ClCntrl::checkLostFocus() {
    if (check_)
        ui::setBackColor(check_, ui::kButtonFace);
}

}  // namespace forms
