// The import sheet's front (F11) and back (F12), each built as one page of the older print
// library over the picture of the blank form and printed once per copy.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <optional>

#include "automation/CreateObject.h"
#include "formkit/basGlobal.h"
#include "mendrix/FrmHVal.h"
#include "mendrix/Mod_Main.h"
#include "mendrix/Mod_PreImpresion.h"
#include "printing/Printer.h"
#include "ui/Cursor.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "vb/Conversions.h"
#include "vb/Format.h"
#include "vb/TypedNumber.h"
#include "vb/VbError.h"

namespace mendrix {

using automation::Arg;
using automation::Object;

namespace {

// The section name that goes with each field placed on either page, through mp_AgregarCampo and
// mp_AgregarLineas alike.
const QString kImpoPrint = QStringLiteral("IMPO");
const QString kMark = QStringLiteral("X");

// The print library's own failures come back in its out-parameters: one ends the print.
void checkStep(const QString& errorName, bool errorOccurred) {
    // The flag becomes error 5 carrying the library's own text. The catch of the calling print
    // method shows it, and the steps still to come are skipped.
    if (errorOccurred)
        throw vb::Error(5, errorName, QStringLiteral("Quillan.Cls_Main"));
}

// Paper measures are kept as text in section PRINTER of the calibration file; gf_VALORex turns
// them into the number the callers work with.
double readPaper(const QString& key) {
    QVariant value = forms::gf_LeerINI(QStringLiteral("PRINTER"), key, iniCalibracion());
    return forms::gf_VALORex(value, 0);
}

// A new document over the picture: the printable area from INIPath's calibration file.
void startDocument(const QString& picture, const QString& height) {
    // The document lives in module state because printCopies reaches it there too. It has to be
    // started before copies are printed, and both print methods reset it at their end, after a
    // failure as well.
    ModuleState& m = module();
    m.gv_Impresion = automation::CreateObject(QStringLiteral("Quillan.Cls_Main"));
    // Both calls below share these two variables, so the first result is checked before the second
    // call can overwrite it.
    QString errorName;
    bool errorOccurred = false;
    double width = readPaper(QStringLiteral("HOJACARTAX"));
    double areaHeight = readPaper(QStringLiteral("HOJACARTAY"));
    m.gv_Impresion.call(QStringLiteral("SET_AreaImpresion"),
                        {Arg::byRef(width), Arg::byRef(areaHeight), Arg::byRef(errorName),
                         Arg::byRef(errorOccurred)});
    checkStep(errorName, errorOccurred);
    QString path = conBarra(m.INIPath) + picture;
    // The picture starts at 0,0 and is 203 wide on both pages; only the height differs, 269 for
    // the front and the HOJAYOFFSET figure for the back. The measures are texts held in locals
    // because they are passed by reference.
    QString x = QStringLiteral("0"), y = QStringLiteral("0"), w = QStringLiteral("203"), h = height;
    m.gv_Impresion.call(QStringLiteral("SET_AgregarImagen"),
                        {Arg::byRef(path), Arg::byRef(x), Arg::byRef(y), Arg::byRef(w),
                         Arg::byRef(h), Arg::byRef(errorName), Arg::byRef(errorOccurred)});
    checkStep(errorName, errorOccurred);
}

// Each copy on the component's printer; with none given, the current one, kept for later.
void printCopies(int copies) {
    ModuleState& m = module();
    // The whole page is sent again for each copy, with no rebuilding. A count of 0 prints nothing,
    // which is also what a copies text that is no number gives, since toInt then returns 0.
    for (int copy = 1; copy <= copies; ++copy) {
        if (m.Impresora.isEmpty() || m.Impresora == QLatin1String(" "))
            m.Impresora = printing::CurrentPrinter().deviceName();
        // A fresh copy per round: the component gets it by reference, and whatever it writes there
        // must not change the printer kept in the module.
        QString printer = m.Impresora;
        QString errorName;
        bool errorOccurred = false;
        m.gv_Impresion.call(QStringLiteral("SET_Printer"),
                            {Arg::byRef(printer), Arg::byRef(errorName), Arg::byRef(errorOccurred),
                             Arg(qint16(1))});
        m.gv_Impresion.call(QStringLiteral("Imprimir"), {Arg::byRef(printer), Arg::byRef(errorName),
                                                         Arg::byRef(errorOccurred)});
        checkStep(errorName, errorOccurred);
    }
}

// No copies chosen: nothing would come out, so the clerk is told before anything is built.
bool copiesChosen(const QComboBox* copies) {
    // A combo box without a selection has index -1, so the first item, index 0, already counts as
    // chosen.
    if (copies->currentIndex() >= 0)
        return true;
    ui::MsgBox(QStringLiteral("Seleccione el Nro. de Copias a imprimir"), ui::vbExclamation);
    return false;
}

// Shorter texts go through gf_ALINEARex for a field of 11. For example 07.500 has 6 characters and
// is aligned, while 1234567.000 has exactly 11 and is returned as it is.
QString alinear11(const QString& text) {
    // An amount wider than its field prints whole: its last digits are its value.
    return text.size() >= 11 ? text : forms::gf_ALINEARex(text, 11);
}

// Format of amounts: at least two whole digits and three decimals, so 7.5 gives 07.500 (with the
// decimal mark in use).
QString mask3(double value) {
    return vb::formatNumber(value, QStringLiteral("00.000"));
}

// Format of exchange rates, with six decimals: 1.5 gives 01.500000.
QString mask6(double value) {
    return vb::formatNumber(value, QStringLiteral("00.000000"));
}

// The number typed into an amount box, with either decimal mark; a text that is none stops
// the print as a type mismatch.
double amountOf(const QLineEdit* box) {
    // Blank text is sorted out before typedNumber sees it, so an empty box ends in the same error
    // 13 as a word does and is not taken as 0.
    const std::optional<double> n =
        box->text().trimmed().isEmpty() ? std::nullopt : vb::typedNumber(box->text());
    if (!n)
        throw vb::Error::standard(13);
    return *n;
}

// An empty box is no amount: the clerk is asked for at least a 0.
bool isAmount(const QLineEdit* box) {
    // The same test as amountOf without the throw: a box that passes here cannot stop
    // imprimirDorso later.
    return !box->text().trimmed().isEmpty() && vb::typedNumber(box->text()).has_value();
}

}  // namespace

// Prints the front. The document is started, the fields are laid over the picture unless only the
// blank form is wanted, and then the copies go out. A vb::Error from one of these steps skips the
// rest and ends in one message.
void FrmHVal::NEWImprimir_AEx() {
    if (!copiesChosen(CboCopias))
        return;
    ModuleState& m = module();
    ui::setScreenMousePointer(ui::vbHourglass);
    try {
        startDocument(QStringLiteral("forms\\templateimpA.crn"), QStringLiteral("269"));
        if (!Chk_SoloFormulario->isChecked()) {
            // A mark is an X placed under the key of its square; when the condition is false
            // nothing is placed and the square stays blank.
            const auto mark = [](bool when, const char* key) {
                if (when)
                    mp_AgregarCampo(kMark, QString::fromLatin1(key), kImpoPrint);
            };
            const auto text = [](const QString& value, const char* key) {
                mp_AgregarCampo(value, QString::fromLatin1(key), kImpoPrint);
            };
            // An answer has two squares, one for S and one for N. Any other combo text, an empty
            // one included, leaves both blank.
            const auto siNo = [&mark](const QComboBox* combo, const char* si, const char* no) {
                mark(combo->currentText() == QLatin1String("S"), si);
                mark(combo->currentText() == QLatin1String("N"), no);
            };
            text(LbImportador->text(), "SC01A");
            text(LbDomicilio->text(), "SC01F");
            if (OpUsuario->isChecked())
                mark(true, "SC01B");
            else if (OpVendedor->isChecked())
                mark(true, "SC01C");
            else if (OpMayorista->isChecked())
                mark(true, "SC01D");
            else if (OpMinorista->isChecked())
                mark(true, "SC01E");
            text(LbVendedor->text(), "SC02A");
            text(Lb2Domiclio->text(), "SC02E");
            if (OpFabricante->isChecked())
                mark(true, "SC02B");
            else if (OpProductor->isChecked())
                mark(true, "SC02C");
            else if (OpRevendedor->isChecked())
                mark(true, "SC02D");
            // Box 3 is all or nothing: with an invoice number but no date, neither of them is
            // printed, nor is the answer about discounts.
            if (!TxtFactura->text().trimmed().isEmpty() && !TxtFecha->text().trimmed().isEmpty()) {
                text(TxtFactura->text().trimmed(), "SC03A");
                text(TxtFecha->text().trimmed(), "SC03B");
                siNo(ChDescuentos, "SC03C", "SC03D");
            }
            text(TxtNumero->text().trimmed(), "SC04A");
            text(Txt4Fecha->text().trimmed(), "SC04B");
            text(TxtLugar->text().trimmed(), "SC04C");
            siNo(ChPreriv, "SC04D", "SC04E");
            // CIF and FOB have squares of their own; any other condition prints the free text of
            // txtCondV instead of a mark.
            if (cboCONDV->currentText() == QLatin1String("CIF"))
                mark(true, "SC05B");
            else if (cboCONDV->currentText() == QLatin1String("FOB"))
                mark(true, "SC05A");
            else
                text(txtCondV->text().trimmed(), "SC05C");
            siNo(ChClasif, "SC06A", "SC06B");
            text(TxtRes->text().trimmed(), "SC06C");
            text(Txt7Numero->text().trimmed(), "SC07A");
            text(Txt7Fecha->text().trimmed(), "SC07B");
            siNo(ChEmb, "SC07C", "SC07D");
            text(Txt7Disp->text().trimmed(), "SC07E");
            text(TxtDecl->text().trimmed(), "SCIMA");
            text(txtFReg->text(), "SCIMB");
            siNo(Ch8A, "SC08A", "SC08B");
            siNo(Ch8B, "SC08C", "SC08D");
            siNo(Ch8C, "SC08E", "SC08F");
            siNo(Ch9A, "SC09A", "SC09B");
            siNo(Ch9B, "SC09C", "SC09D");
            siNo(Ch10A, "SC10A", "SC10B");
            siNo(Ch10B, "SC10C", "SC10D");
            // Box 11 holds several lines, so it goes through mp_AgregarLineas with the stem SC11L
            // and not through a single field key.
            mp_AgregarLineas(Txt_p11, QStringLiteral("SC11L"), kImpoPrint);
            text(TxtLFecha->text(), "SC12A");
        }
        ui::setScreenMousePointer(ui::vbDefault);
        printCopies(CboCopias->currentText().toInt());
    } catch (const vb::Error& e) {
        // The error may have come before the pointer was put back above, so it is restored here
        // too, ahead of the message.
        ui::setScreenMousePointer(ui::vbDefault);
        ui::MsgBox(QStringLiteral("[HOJAVALORACION.IMPRIMIR_A] Nro.: ") +
                       QString::number(e.number()) + QStringLiteral(" - ") + e.description() +
                       QStringLiteral(" Source ") + e.source(),
                   ui::vbOKOnly);
    }
    // Reached after success and after a caught error, so the next print starts from a new
    // document.
    m.gv_Impresion.reset();
}

// Prints the back. The amounts are checked first, then the document is started, imprimirDorso
// places the figures, and the copies go out.
void FrmHVal::NewImprimir_b() {
    if (!copiesChosen(CboCopias))
        return;
    ModuleState& m = module();
    const bool fieldsToo = !Chk_SoloFormulario->isChecked();
    if (fieldsToo) {
        // The boxes imprimirDorso needs as numbers, each with its own message. The first one that
        // fails ends the method before a document exists, so there is nothing to release. A blank
        // form needs no amounts and skips the check.
        const struct {
            QLineEdit* box;
            const char* message;
        } checks[] = {
            {LbFob, "El valor FOB debe ser numerico"},
            {LbAjInc,
             "El valor Ajuste a Incluir debe ser numerico, por lo menos debe tener un 0 (cero)"},
            {LbAjDed,
             "El valor ajuste a deducir debe ser numerico, por lo menos debe tener un 0 (cero)"},
            {LbFlete, "El valor Flete debe ser numerico, por lo menos debe tener un 0 (cero)"},
            {LbSeguro, "El valor Seguro debe ser numerico, por lo menos debe tener un 0 (cero)"},
            {TxtCambio,
             "El valor de cambio debe ser numerico, por lo menos debe tener un 0 (cero)"}};
        for (const auto& c : checks) {
            if (!isAmount(c.box)) {
                ui::MsgBox(QString::fromLatin1(c.message), ui::vbExclamation);
                return;
            }
        }
    }
    ui::setScreenMousePointer(ui::vbHourglass);
    try {
        const double yOffset = readPaper(QStringLiteral("HOJAYOFFSET"));
        // One adjustment at 19 (d) is enough to choose the other picture. The choice does not
        // depend on fieldsToo, so a blank form follows the combos as well.
        const bool morPicture = CbCod1->currentText() == QLatin1String("19 (d)") ||
                                Cbcod1b->currentText() == QLatin1String("19 (d)");
        startDocument(morPicture ? QStringLiteral("forms\\templateimpBMOR.crn")
                                 : QStringLiteral("forms\\templateimpB.crn"),
                      vb::CStr(yOffset));
        if (fieldsToo)
            imprimirDorso();
        ui::setScreenMousePointer(ui::vbDefault);
        printCopies(CboCopias->currentText().toInt());
    } catch (const vb::Error& e) {
        ui::MsgBox(QStringLiteral("[HojaValoracion.Imprimir_B] Nro:") +
                       QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
                   ui::vbCritical);
    }
    // Serves both ways out: after a caught error the hourglass may still be showing.
    ui::setScreenMousePointer(ui::vbDefault);
    m.gv_Impresion.reset();
}

// Works out and places the figures of the back. With FOB 1000, an adjustment of 50 at 13 (b),
// freight 100, insurance 10, a deduction of 30 and all rates at 2, SC14m is 2000 + 100 = 2100,
// SC20m is 200 + 20 = 220, SC26m is 60 and SC27m is 2100 + 220 - 60 = 2260. An amount that cannot
// be read throws out of here, before any copy is printed.
void FrmHVal::imprimirDorso() {
    const QString fobCode = txtDIVFOB->text();
    const QString freightCode = txtDIVFLE->text().trimmed();
    const QString insuranceCode = txtDIVSEG->text();
    QVariant typed = TxtCambio->text();
    const double fobRate = forms::gf_VALORex(typed, 0);
    typed = TxtFlete->text();
    const double freightRate = forms::gf_VALORex(typed, 0);
    typed = TxtSeguro->text();
    // This rate is rounded to the six decimals it prints with, so the insurance is worked out from
    // the printed rate: 1.23456789 counts as 1.234568. The other two rates are used as gf_VALORex
    // returns them.
    const double insuranceRate = vb::CDbl(mask6(forms::gf_VALORex(typed, 0)));

    const auto place = [](const QString& text, const QString& key) {
        mp_AgregarCampo(text, key, kImpoPrint);
    };
    // One line of the back: its code, foreign amount, rate and local amount; the local amount.
    const auto line = [&place](const QString& stem, const QString& code, double amount, double rate,
                               const QString& rateKey = QString(),
                               const QString& localKey = QString()) {
        // Rounding happens only in the printed text. 10.5 at 1.2345 prints 12.962, but 12.96225 is
        // returned, so totals can differ in the last digit from the sum of the printed lines.
        const double local = amount * rate;
        // The keys are built from the stem: SC13a gives SC13adc for the code, SC13adi for the
        // foreign amount, SC13at for the rate and SC13am for the local amount. The last two can be
        // replaced by the caller.
        place(code, stem + QStringLiteral("dc"));
        place(alinear11(mask3(amount)), stem + QStringLiteral("di"));
        place(alinear11(mask6(rate)), rateKey.isEmpty() ? stem + u't' : rateKey);
        place(alinear11(mask3(local)), localKey.isEmpty() ? stem + u'm' : localKey);
        return local;
    };
    const auto total = [&place](double value, const char* key) {
        place(alinear11(mask3(value)), QString::fromLatin1(key));
    };

    const double fob = amountOf(LbFob);
    const double inc = amountOf(LbAjInc);
    const double inc2 = amountOf(LbAjInc2);
    const QString cod1 = CbCod1->currentText();
    const QString cod1b = Cbcod1b->currentText();
    double subtotal = line(QStringLiteral("SC13a"), fobCode, fob, fobRate);
    // An adjustment counts only above 0, and the item must match to the letter, with the space
    // before the bracket.
    if (inc > 0 && cod1 == QLatin1String("13 (b)"))
        subtotal += line(QStringLiteral("SC13b"), fobCode, inc, fobRate);
    // The second adjustment's own first item counts where the first adjustment's does.
    if (inc2 > 0 && cod1b == QLatin1String("13 (b)"))
        subtotal += line(QStringLiteral("SC13b"), fobCode, inc2, fobRate);
    total(subtotal, "SC14m");

    // The items that differ only in their key stem. 13 (b) is missing because it belongs to the
    // subtotal, 19 (b) and 19 (d) because they are handled below.
    const struct {
        const char* item;
        const char* stem;
    } additions[] = {{"15 (a)", "SC15a"}, {"15 (b)", "SC15b"}, {"15 (c)", "SC15c"},
                     {"16 (a)", "SC16a"}, {"16 (b)", "SC16b"}, {"16 (c)", "SC16c"},
                     {"16 (d)", "SC16d"}, {"17", "SC17"},      {"18", "SC18"}};
    double added = 0;
    for (const auto& a : additions)
        if (inc > 0 && cod1 == QLatin1String(a.item))
            added += line(QString::fromLatin1(a.stem), fobCode, inc, fobRate);
    for (const auto& a : additions)
        if (inc2 > 0 && cod1b == QLatin1String(a.item))
            added += line(QString::fromLatin1(a.stem), fobCode, inc2, fobRate);
    // This item is written without the space the others have. Once it is chosen its amount box
    // must hold a number, or amountOf stops the print.
    if (cboCodOtrosAjustes->currentText() == QLatin1String("15(b)B")) {
        place(txtOtrosAjustes->text(), QStringLiteral("SC15bbdesc"));
        added += line(QStringLiteral("SC15bb"), fobCode, amountOf(txtOtrosAjustesValor), fobRate);
    }
    // Freight, like insurance below, is placed whatever its amount, so a 0 prints as 00.000.
    added += line(QStringLiteral("SC19a"), freightCode, amountOf(LbFlete), freightRate);
    const QString texto19d = module().gv_Texto19d;
    if (inc > 0 && cod1 == QLatin1String("19 (b)"))
        added += line(QStringLiteral("SC19b"), fobCode, inc, fobRate);
    if (inc > 0 && cod1 == QLatin1String("19 (d)")) {
        place(texto19d, QStringLiteral("SC19"));
        added += line(QStringLiteral("SC19d"), fobCode, inc, fobRate);
    }
    if (inc2 > 0 && cod1b == QLatin1String("19 (b)"))
        added += line(QStringLiteral("SC19b"), fobCode, inc2, fobRate);
    if (inc2 > 0 && cod1b == QLatin1String("19 (d)")) {
        place(texto19d, QStringLiteral("SC19"));
        // Here the stem alone would give SC19dt and SC19dm, the keys of the first adjustment; the
        // second has its rate and local amount under SC19ddt and SC19ddm.
        added += line(QStringLiteral("SC19d"), fobCode, inc2, fobRate, QStringLiteral("SC19ddt"),
                      QStringLiteral("SC19ddm"));
    }
    added += line(QStringLiteral("SC19c"), insuranceCode, amountOf(LbSeguro), insuranceRate);
    total(added, "SC20m");

    const double ded = amountOf(LbAjDed);
    double deducted = 0;
    const QString cod2 = CbCod2->currentText();
    // The line only prints the detail. Its return value is left unused because the deduction is
    // worked out once, below, from the same amount and rate.
    for (const char* item : {"21", "22", "23", "24", "25"})
        if (ded > 0 && cod2 == QLatin1String(item))
            line(QStringLiteral("SC") + QString::fromLatin1(item), fobCode, ded, fobRate);
    // With a deduction of 0 or less SC26m stays blank and nothing is taken off the final total.
    if (ded > 0) {
        deducted = ded * fobRate;
        total(deducted, "SC26m");
    }
    total(subtotal + added - deducted, "SC27m");
    place(TxtLImpo->text(), QStringLiteral("SCLIA"));
}

}  // namespace mendrix
