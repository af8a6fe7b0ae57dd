/*
 * Builds the two-page entry window of a deposit slip and runs it from the keyboard. The
 * constructor creates the boxes by name and the other methods find them again by those names, so a
 * renamed box must be renamed everywhere. Form_Load then links the boxes to their helpers and
 * creates the number-to-words converter. Enter in an amount box leads to CalculaImporte, whose
 * change of the total makes totalCambiado rewrite the words. Customs code and office name are
 * matched against the shared module().gAduanas, and saving goes through CargarDatosADb with the
 * slip's id.
 */
#include "ostrabe/Frm_NotaCredito.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>

#include "formkit/ClCntrl.h"
#include "formkit/Controls.h"
#include "formkit/Design.h"
#include "formkit/ErrorTrap.h"
#include "formkit/RecordFields.h"
#include "formkit/cls_NumSpanishWord.h"
#include "ostrabe/Frm_Config.h"
#include "ostrabe/Frm_NotaCreditoListado.h"
#include "ostrabe/Mod_Main.h"
#include "ostrabe/Version.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/SendKeys.h"
#include "ui/TabStrip.h"
#include "ui/Tag.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Constants.h"
#include "vb/Locale.h"
#include "vb/TypedNumber.h"
#include "vb/VbError.h"

namespace ostrabe {

namespace {

// Client width in twips, shared by the window, its title band and the key line. The key line
// starts at 120 and is 9615 - 240 = 9375 wide, which leaves 120 free on the right as well.
constexpr int kAncho = 9615;
using L = forms::Control;

// The boxes that make up the total. An amount added to the second page needs its name here to be
// summed and right-aligned, and the "#F6" tag in its row there to be formatted on Enter. The total
// box stays out of the list, or it would be added to itself.
const char* const kImportes[] = {"txt_ImporteEfectivo",    "txt_ImporteChequeCert",
                                 "txt_ImporteChequeOGiro", "txt_ImporteLineaBlanca",
                                 "txt_ImporteCheque24hs",  "txt_ImporteCheque48hs",
                                 "txt_ImporteOtros"};

}  // namespace

Frm_NotaCredito::Frm_NotaCredito() {
    setObjectName(QStringLiteral("Frm_NotaCredito"));
    setCaption(QStringLiteral("Boletas de Deposito"));
    setKeyPreview(true);
    setBorderStyle(FixedDialog);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterOwner);
    setClientSizeTwips(kAncho, 8280);
    forms::bandaTitulo(this, kAncho, QStringLiteral("Boletas de Deposito"),
                       QStringLiteral("Carga de datos"));
    forms::etiqueta(this,
                    QStringLiteral("Version: %1.%2.%3")
                        .arg(kVersionMajor)
                        .arg(kVersionMinor)
                        .arg(kVersionRevision),
                    7200, 360, 2200, 240)
        ->setObjectName(QStringLiteral("Lbl_Version"));

    SSTab1 = new ui::TabStrip(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    ui::setGeometryTwips(SSTab1, 195, 1020, 9195, 6375);

    QWidget* p1 = SSTab1->addPage(QStringLiteral("Parte I"));
    // Captions have a null name because nothing looks them up; a box's name is the key that caja,
    // texto and the tab order below use.
    forms::build(
        p1, {{L::Bold, nullptr, "NOTA DE CREDITO PARA LA CUENTA Nº RECAUDACION A EFECTUAR", 45,
              1635, 6900, 255},
             {L::Box, "txt_CuentaNro", nullptr, 7020, 1605, 1620, 315, 15},
             {L::Label, nullptr, "Código", 7200, 2205, 600, 240},
             {L::Box, "txt_Codigo", nullptr, 7815, 2175, 1095, 315, 50},
             {L::Label, nullptr, "Importador / Exportador", 45, 2670, 1935, 240},
             {L::Box, "txt_ImportExport", nullptr, 45, 2910, 1935, 315, 32},
             {L::Label, nullptr, "CUIT Nº", 2085, 2670, 1350, 240},
             {L::Box, "txt_CuitImpExp", nullptr, 2085, 2910, 1350, 315, 13},
             {L::Label, nullptr, "Despachante", 3525, 2685, 3135, 240},
             {L::Box, "txt_Despachante", nullptr, 3525, 2925, 3135, 315, 32},
             {L::Label, nullptr, "CUIT Nº", 6765, 2670, 1980, 240},
             {L::Box, "txt_CuitDespach", nullptr, 6765, 2910, 1980, 315, 13},
             {L::Bold, nullptr, "DOCUMENTO (*)", 4560, 4320, 3000, 240},
             {L::Label, nullptr, "Apellido y Nombre (*)", 180, 4590, 4155, 240},
             {L::Box, "txt_ApellidoYNombre", nullptr, 180, 4830, 4155, 315, 50},
             {L::Label, nullptr, "Tipo", 4560, 4590, 735, 240},
             {L::Box, "txt_DocuTipo", nullptr, 4560, 4830, 735, 315, 5},
             {L::Label, nullptr, "Numero", 5370, 4590, 855, 240},
             {L::Box, "txt_DocuNumero", nullptr, 5370, 4830, 855, 315, 10},
             {L::Label, nullptr, "Pais Emisor", 6315, 4590, 2565, 240},
             {L::Box, "txt_DocuPaisEmisor", nullptr, 6315, 4830, 2565, 315, 25},
             {L::Bold, nullptr, "(*) Integrar solamente si el depositante no tiene Nº de C.U.I.T",
              180, 5265, 8700, 240},
             {L::Label, nullptr, "Descripción:", 45, 555, 1100, 240},
             {L::Box, "txt_Descripcion", nullptr, 1200, 525, 7680, 285, 50},
             {L::Label, nullptr, "Id Operacion:", 45, 885, 1140, 240},
             {L::Box, "txt_IdOperacion", nullptr, 1200, 855, 1305, 285, 13},
             {L::Label, nullptr, "Estado:", 2580, 900, 640, 240},
             {L::Box, "txt_Estado", nullptr, 3240, 870, 1305, 285, 10},
             {L::Label, nullptr, "Nro Destinación:", 5600, 900, 1400, 240},
             {L::Box, "txt_NroDestinacion", nullptr, 7020, 870, 1875, 285, 16}});
    forms::etiqueta(p1, QStringLiteral("Aduana de:"), 45, 2205, 880, 240);
    cbx_Aduanade = new QComboBox(p1);
    cbx_Aduanade->setObjectName(QStringLiteral("cbx_Aduanade"));
    cbx_Aduanade->setEditable(true);
    // Typed text never becomes a list item, so the items keep the positions that oficinaPorCodigo
    // counts on. Being editable also lets the combo show hints, such as the one set next, that are
    // not offices.
    cbx_Aduanade->setInsertPolicy(QComboBox::NoInsert);
    cbx_Aduanade->setEditText(QStringLiteral("(Seleccione de la lista)"));
    ui::setGeometryTwips(cbx_Aduanade, 945, 2175, 5490, 315);
    // The id and the state are shown, not typed: GuardarCambios takes the id from this box to tell
    // which slip to save.
    caja("txt_IdOperacion")->setEnabled(false);
    caja("txt_Estado")->setEnabled(false);
    // The clerk's order: account, code, office, the parties, the depositor, then the heading.
    const char* orden1[] = {"txt_CuentaNro",    "txt_Codigo",          "cbx_Aduanade",
                            "txt_ImportExport", "txt_CuitImpExp",      "txt_Despachante",
                            "txt_CuitDespach",  "txt_ApellidoYNombre", "txt_DocuTipo",
                            "txt_DocuNumero",   "txt_DocuPaisEmisor",  "txt_Descripcion",
                            "txt_IdOperacion",  "txt_Estado",          "txt_NroDestinacion"};
    // Each call ties a control to the one before it, so the loop starts at 1: first txt_CuentaNro
    // to txt_Codigo, and after 14 calls the 15 names form one chain. The lookup is by QWidget
    // because the combo is not a QLineEdit.
    for (size_t i = 1; i < std::size(orden1); ++i)
        setTabOrder(findChild<QWidget*>(QString::fromLatin1(orden1[i - 1])),
                    findChild<QWidget*>(QString::fromLatin1(orden1[i])));

    QWidget* p2 = SSTab1->addPage(QStringLiteral("Parte II"));
    // The "#F6" tag marks the boxes that Form_KeyDown rewrites with two decimals on Enter.
    // txt_ImporteTotal goes without it, since its text comes from CalculaImporte or from the
    // clerk's own typing.
    forms::build(p2, {{L::Heading, nullptr, "DETALLE DEL DEPOSITO EN PESOS", 135, 540, 6600, 255},
                      {L::Heading, nullptr, "IMPORTE", 7020, 540, 1815, 255},
                      {L::Label, nullptr, "Efectivo", 135, 915, 1200, 240},
                      {L::Box, "txt_Efectivo", nullptr, 1395, 885, 5415, 315, 45},
                      {L::Box, "txt_ImporteEfectivo", nullptr, 7020, 870, 1815, 315, 15, "#F6"},
                      {L::Label, nullptr, "Cheque Certificado Nº", 135, 1275, 1700, 240},
                      {L::Box, "txt_ChequeCertNro", nullptr, 1875, 1245, 4920, 315, 30},
                      {L::Box, "txt_ImporteChequeCert", nullptr, 7020, 1230, 1815, 315, 15, "#F6"},
                      {L::Label, nullptr, "Cheque o Giro Nº", 135, 1635, 1700, 240},
                      {L::Box, "txt_ChequeOGiroNro", nullptr, 1875, 1605, 3360, 315, 32},
                      {L::Label, nullptr, "A c/de la casa", 5300, 1635, 1450, 240},
                      {L::Box, "txt_ImporteChequeOGiro", nullptr, 7020, 1590, 1815, 315, 15, "#F6"},
                      {L::Box, "txt_DescLineaBlanca", nullptr, 135, 1965, 6645, 315, 46},
                      {L::Box, "txt_ImporteLineaBlanca", nullptr, 7020, 1950, 1815, 315, 15, "#F6"},
                      {L::Label, nullptr, "Cheque ( 24Hs.) Nº", 135, 2355, 1500, 240},
                      {L::Box, "txt_Cheque24hs", nullptr, 1680, 2325, 5100, 315, 32},
                      {L::Label, nullptr, "Bco", 3600, 2715, 480, 240},
                      {L::Box, "txt_Bco24hs", nullptr, 4110, 2685, 2670, 315, 22},
                      {L::Box, "txt_ImporteCheque24hs", nullptr, 7020, 2670, 1815, 315, 15, "#F6"},
                      {L::Label, nullptr, "Cheque ( 48Hs.) Nº", 135, 3075, 1500, 240},
                      {L::Box, "txt_Cheque48hs", nullptr, 1680, 3045, 5100, 315, 32},
                      {L::Label, nullptr, "Bco", 3600, 3435, 480, 240},
                      {L::Box, "txt_Bco48hs", nullptr, 4110, 3405, 2670, 315, 22},
                      {L::Box, "txt_ImporteCheque48hs", nullptr, 7020, 3390, 1815, 315, 15, "#F6"},
                      {L::Label, nullptr, "Otros", 135, 3795, 560, 240},
                      {L::Box, "txt_Otros", nullptr, 705, 3765, 6075, 315, 40},
                      {L::Box, "txt_ImporteOtros", nullptr, 7020, 3750, 1815, 315, 15, "#F6"},
                      {L::Bold, nullptr, "TOTAL", 5800, 4140, 800, 240},
                      {L::Bold, nullptr, "$", 6700, 4140, 240, 240},
                      {L::Box, "txt_ImporteTotal", nullptr, 7020, 4110, 1815, 315, 15},
                      {L::Label, nullptr, "Importe total depositado (en letras): PESOS", 135, 4380,
                       6000, 240},
                      {L::MultiLine, "txt_ImporteLetras", nullptr, 135, 4620, 8685, 510},
                      {L::Label, nullptr, "Fecha:", 135, 5265, 540, 240},
                      {L::Box, "Txt_Fecha", nullptr, 690, 5235, 1050, 315, 10}});
    for (const char* name : kImportes)
        caja(name)->setAlignment(Qt::AlignRight);
    caja("txt_ImporteTotal")->setAlignment(Qt::AlignRight);
    caja("Txt_Fecha")->setAlignment(Qt::AlignCenter);
    auto* letras = p2->findChild<QWidget*>(QStringLiteral("txt_ImporteLetras"));
    // Read-only stops typing but not setPlainText, so totalCambiado can still fill in the words.
    // Setting it by property name works through the plain QWidget pointer.
    letras->setProperty("readOnly", true);
    Chk_NoPrintCero = new QCheckBox(QStringLiteral("No Imprimir TOTAL si es 0"), p2);
    Chk_NoPrintCero->setObjectName(QStringLiteral("Chk_NoPrintCero"));
    Chk_NoPrintCero->setFont(ui::vbFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    ui::setGeometryTwips(Chk_NoPrintCero, 6150, 5280, 2655, 255);
    // clicked is not emitted by setChecked, so code that sets the box itself must also set the
    // flag.
    connect(Chk_NoPrintCero, &QCheckBox::clicked, this,
            [this] { module().gNoImprimirCero = Chk_NoPrintCero->isChecked(); });
    forms::tabRowOffTheTabChain(SSTab1);

    forms::lineaTeclas(this, QStringLiteral("[F11]  Guardar  -   [F12]  Imprimir  -  [ESC]  Salir"),
                       120, 7890, kAncho - 240, 0xC00000, 300, "lbl_Opciones");

    // textChanged fires for typing and for setText alike, so the words follow a total typed by
    // hand as well as one written by CalculaImporte.
    connect(caja("txt_ImporteTotal"), &QLineEdit::textChanged, this,
            &Frm_NotaCredito::totalCambiado);
    // activated reports the user's choices only; an index set from code does not come through
    // here, which is why oficinaPorCodigo calls the slot itself.
    connect(cbx_Aduanade, qOverload<int>(&QComboBox::activated), this,
            &Frm_NotaCredito::codigoPorOficina);
    // editingFinished comes both on Enter and on losing the focus. While the box still has the
    // focus nothing happens; once the focus has left this last box of the first page, the second
    // page (index 1) is brought up.
    connect(caja("txt_NroDestinacion"), &QLineEdit::editingFinished, this, [this] {
        if (caja("txt_NroDestinacion")->hasFocus())
            return;
        SSTab1->setTab(1);
    });
}

// Defined here and not in the header, where cls_NumSpanishWord is only declared: the unique_ptr
// needs the full type to delete it.
Frm_NotaCredito::~Frm_NotaCredito() = default;

// Gives null for a name that does not exist, differs in case (it is "Txt_Fecha" but
// "txt_Efectivo") or belongs to a control that is not a QLineEdit. Callers use the result
// unchecked, so pass only names of boxes built in the constructor.
QLineEdit* Frm_NotaCredito::caja(const char* name) const {
    return findChild<QLineEdit*>(QString::fromLatin1(name));
}

// The combo and the multi-line box are handled first because caja cannot find them. For the combo
// this is the text on display, which may be a hint or typed text that matches no office.
QString Frm_NotaCredito::texto(const char* control) const {
    const QString name = QString::fromLatin1(control);
    if (name == QLatin1String("cbx_Aduanade"))
        return cbx_Aduanade->currentText();
    if (name == QLatin1String("txt_ImporteLetras"))
        return findChild<ui::MultiLineBox*>(name)->toPlainText();
    return caja(control)->text();
}

// For the combo only the text changes: the selected index stays, and txt_Codigo is not updated.
// Writing a different text to txt_ImporteTotal also rewrites txt_ImporteLetras through
// textChanged, so words that must differ from the computed ones have to be set after the total.
void Frm_NotaCredito::setTexto(const char* control, const QString& value) {
    const QString name = QString::fromLatin1(control);
    if (name == QLatin1String("cbx_Aduanade"))
        cbx_Aduanade->setEditText(value);
    else if (name == QLatin1String("txt_ImporteLetras"))
        findChild<ui::MultiLineBox*>(name)->setPlainText(value);
    else
        caja(control)->setText(value);
}

void Frm_NotaCredito::Form_Load() {
    forms::trapErrors(QStringLiteral(" Frm_NotaCredito [Form_Load] "), [this] {
        // Until this object exists totalCambiado does nothing, so a total set before loading gets
        // no words.
        palabras_ = std::make_unique<forms::cls_NumSpanishWord>(
            module().fmt, forms::cls_NumSpanishWord::SeparatorScope::Shared);
        // A window loaded afresh shows the box unchecked: the flag follows it.
        module().gNoImprimirCero = false;
        // The slip's build of the helper knows no check boxes: only boxes and the combo.
        const QList<QWidget*> controls = findChildren<QWidget*>();
        for (QWidget* control : controls) {
            auto* combo = qobject_cast<QComboBox*>(control);
            // findChildren goes down through every level and also returns the line edit inside the
            // editable combo. Its parent is the combo, so it is left out here; otherwise the combo
            // would be linked twice, once as itself and once as a text box.
            const bool text = (qobject_cast<QLineEdit*>(control) &&
                               !qobject_cast<QComboBox*>(control->parentWidget())) ||
                              qobject_cast<QPlainTextEdit*>(control);
            if (!combo && !text)
                continue;
            // One helper for each control: last() below is the one just added, so the append must
            // come before the link.
            Cntrl << new forms::ClCntrl(forms::ClCntrl::depositSlip(), this);
            if (combo)
                Cntrl.last()->sLinkCBoBox(combo);
            else
                Cntrl.last()->sLinkText(control);
        }
        SSTab1->setTab(0);
        // The window opens with the tab strip focused, so the Tab of the first activation lands
        // on the account number; left unfocused, the window would put the focus on the account
        // number itself and that Tab would carry it on to the code.
        SSTab1->tabBar()->setFocus();
    });
}

void Frm_NotaCredito::Form_Activate() {
    forms::trapErrors(QStringLiteral(" Frm_NotaCredito [Form_Activate] "), [this] {
        // The items must end up in the order of gAduanas, with entry 1 as item 0, for
        // oficinaPorCodigo to select the right one.
        CargaCbxAduana(cbx_Aduanade);
        ui::sendKeys(QStringLiteral("{TAB}"));
    });
}

// Keys handled here have keyCode set to 0 so that the focused control does not act on them too;
// other keys keep their code and reach it as usual. The lambda captures by reference because it
// has to change the caller's keyCode, and a return inside it ends the whole handling.
void Frm_NotaCredito::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    forms::trapErrors(QStringLiteral(" Frm_NotaCredito [Form_KeyDown] "), [&] {
        QWidget* focus = QApplication::focusWidget();
        auto* box = qobject_cast<QLineEdit*>(focus);
        switch (keyCode) {
            case ui::vbKeyEscape:
                keyCode = 0;
                Unload();
                return;
            case ui::vbKeyF11:
                keyCode = 0;
                GuardarCambios();
                return;
            case ui::vbKeyF12:
                keyCode = 0;
                ImprimirBoleta();
                return;
            case ui::vbKeyReturn:
                // The focus may be reported as the combo or as the line edit inside it; in both
                // cases Enter just moves on.
                if (focus == cbx_Aduanade || (box && box->parent() == cbx_Aduanade)) {
                    keyCode = 0;
                    ui::sendKeys(QStringLiteral("{TAB}"));
                    return;
                }
                // Outside a text box, for example on the check box, Enter is left to the control.
                if (!box)
                    return;
                keyCode = 0;
                // Enter is what starts the search by code; leaving the box with Tab or an arrow
                // keeps the office as it was.
                if (box->objectName() == QLatin1String("txt_Codigo"))
                    oficinaPorCodigo();
                // box was taken before this Tab, so the lines below still work on the box being
                // left, whichever control has the focus by then.
                ui::sendKeys(QStringLiteral("{TAB}"), true);
                if (ui::tag(box) == QLatin1String("#F6")) {
                    // An empty box, or one with a single space, stays as it is and does not turn
                    // into 0.00. QString::number writes a point whatever the locale, so the
                    // separator is replaced afterwards: a value read as 1234.5 becomes 1234.50, or
                    // 1234,50 where the comma is the decimal separator.
                    if (!box->text().isEmpty() && box->text() != QLatin1String(" "))
                        box->setText(
                            QString::number(module()
                                                .fmt.call(QStringLiteral("EsNumero"), {box->text()})
                                                .toDouble(),
                                            'f', 2)
                                .replace(u'.', vb::decimalSeparator()));
                    // Runs even when the box was left blank, so that clearing an amount also takes
                    // it out of the total.
                    CalculaImporte();
                }
                return;
            case ui::vbKeyUp:
                // The arrows act as Shift+Tab and Tab in single-line boxes only; the multi-line
                // box keeps them for moving its cursor.
                if (box) {
                    keyCode = 0;
                    ui::sendKeys(QStringLiteral("+{TAB}"));
                }
                return;
            case ui::vbKeyDown:
                if (box) {
                    keyCode = 0;
                    ui::sendKeys(QStringLiteral("{TAB}"));
                }
                return;
            default:
                return;
        }
    });
}

void Frm_NotaCredito::CalculaImporte() {
    forms::trapErrors(QStringLiteral(" Mod_NotaCredito[CalculaImporte] "), [this] {
        double total = 0;
        for (const char* name : kImportes)
            total += module().fmt.call(QStringLiteral("EsNumero"), {caja(name)->text()}).toDouble();
        caja("txt_ImporteTotal")
            ->setText(QString::number(total, 'f', 2).replace(u'.', vb::decimalSeparator()));
    });
}

void Frm_NotaCredito::totalCambiado() {
    forms::trapErrors(QStringLiteral(" Frm_NotaCredito [Txt_ImporteTotal_Change] "), [this] {
        if (!palabras_)
            return;
        const QString text = caja("txt_ImporteTotal")->text().trimmed();
        // Only a missing value clears the words. A total of 0 is still a value and is passed to
        // the converter.
        const std::optional<double> value = text.isEmpty() ? std::nullopt : vb::typedNumber(text);
        // An empty or unreadable total has no words; the clerk is still typing it.
        const QString words =
            value ? palabras_->ConvertCurrencyToSpanish(*value, QStringLiteral("Pesos"), false)
                  : QString();
        setTexto("txt_ImporteLetras", words);
    });
}

// Finds the office for the typed code by exact text, so "1" does not match "001". When none
// matches, the combo shows a warning that contains the code, and txt_Codigo keeps what was typed.
void Frm_NotaCredito::oficinaPorCodigo() {
    forms::trapErrors(QStringLiteral(" Frm_NotaCredito [Cbx_Aduadade_Click] "), [this] {
        const QString code = caja("txt_Codigo")->text();
        const QVector<udtAduana>& list = module().gAduanas;
        // Entry 0 of the list is not used as an office, while the combo counts from 0: a match at
        // entry 3 selects item 2.
        for (int i = 1; i < list.size(); ++i) {
            if (list.at(i).Numero == code) {
                cbx_Aduanade->setCurrentIndex(i - 1);
                // setCurrentIndex does not emit activated, so the reverse lookup has to be called
                // by hand.
                codigoPorOficina();
                return;
            }
        }
        cbx_Aduanade->setEditText(QStringLiteral("(Seleccione una, Código ") + code +
                                  QStringLiteral(" NO valido)"));
    });
}

// The reverse of oficinaPorCodigo: searches by the name on display and not by the combo's index,
// and the first entry with that name gives the code. When no name matches, the code box is
// overwritten with "No Valido", so an earlier code does not remain beside an unknown office.
void Frm_NotaCredito::codigoPorOficina() {
    forms::trapErrors(QStringLiteral(" Frm_NotaCredito [Cbx_Aduadade_Click] "), [this] {
        const QString name = cbx_Aduanade->currentText();
        const QVector<udtAduana>& list = module().gAduanas;
        for (int i = 1; i < list.size(); ++i) {
            if (list.at(i).Nombre == name) {
                caja("txt_Codigo")->setText(list.at(i).Numero);
                return;
            }
        }
        caja("txt_Codigo")->setText(QStringLiteral("No Valido"));
        ui::MsgBox(QStringLiteral("Error | No se encontro elemento | ") + vb::vbCrLf +
                       QStringLiteral(" Frm_NotaCredito [Cbx_Aduadade_Click] "),
                   ui::vbOKOnly);
    });
}

void Frm_NotaCredito::GuardarCambios() {
    forms::trapErrors(QStringLiteral(" Frm_NotaCredito [GuardarCambios] "), [this] {
        // Only the id is passed, not the contents of the boxes. Of the possible outcomes, just
        // Hecho reloads the list of slips; the other two leave it alone, since this window's data
        // was not stored.
        const Guardado outcome = CargarDatosADb(caja("txt_IdOperacion")->text());
        if (outcome == Guardado::OtraEstacion) {
            // What the clerk typed stays on screen, to be compared with the other save.
            forms::warnChangedElsewhere();
        } else if (outcome == Guardado::Hecho) {
            CargarListaRegistro();
            ui::MsgBox(QStringLiteral("La Información ha sido guardada con exito"),
                       ui::vbOKOnly | ui::vbInformation,
                       QStringLiteral("Guardar Boleta de Deposito"));
        } else {
            // No row took the boxes (the slip is gone, or there is no database): the clerk
            // must know the typing was not kept.
            ui::MsgBox(QStringLiteral("La Información no fue guardada"),
                       ui::vbOKOnly | ui::vbExclamation,
                       QStringLiteral("Guardar Boleta de Deposito"));
        }
    });
}

void Frm_NotaCredito::ImprimirBoleta() {
    forms::trapErrors(QStringLiteral(" Frm_NotaCredito [ImprimirBoleta] "), [this] {
        const int answer = ui::MsgBox(
            QStringLiteral("Es necesario guardar los cambios que haya realizado antes de "
                           "imprimir, ") +
                vb::vbCrLf +
                QStringLiteral("si ya lo ha hecho haga click en el boton NO, de lo contrario "
                               "haga click ") +
                vb::vbCrLf + QStringLiteral("en el boton SI"),
            ui::vbYesNo | ui::vbInformation, QStringLiteral("Imprimir"));
        // Yes saves first, and the save shows its own message before the copies dialog opens; No
        // goes straight to that dialog with nothing written.
        if (answer == ui::vbYes)
            GuardarCambios();
        // Shown modally, so this window waits until the copies dialog, and the print status window
        // it opens, are done.
        ui::defaultInstance<Frm_Config>().Show(ui::vbModal);
    });
}

}  // namespace ostrabe
