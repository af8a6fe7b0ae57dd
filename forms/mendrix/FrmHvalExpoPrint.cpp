// The export sheet's front (F11) and back (F12): one page each of the older print library over
// the picture of the blank face, printed once per copy, each copy a job of its own.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "automation/CreateObject.h"
#include "formkit/basGlobal.h"
#include "mendrix/FrmHvalExpo.h"
#include "mendrix/Mod_Main.h"
#include "mendrix/Mod_PreImpresion.h"
#include "printing/Printers.h"
#include "ui/CheckBox.h"
#include "ui/Cursor.h"
#include "ui/MsgBox.h"
#include "vb/Constants.h"
#include "vb/Conversions.h"
#include "vb/Format.h"
#include "vb/VbError.h"

namespace mendrix {

using automation::Arg;

namespace {

// The first text goes with each field as its print section; the mark fills a chosen box, and the
// row of nine X covers a printed word that does not apply.
const QString kExpoPrint = QStringLiteral("EXPO");
const QString kExpoMark = QStringLiteral("X");
const QString kStrikeOut = QStringLiteral("XXXXXXXXX");

// Reads one sheet measure from the PRINTER section of the calibration file and turns its text into
// a number for startExpoPage.
double expoPaper(const QString& key) {
    QVariant value = forms::gf_LeerINI(QStringLiteral("PRINTER"), key, iniCalibracion());
    return forms::gf_VALORex(value, 0);
}

QString defaultPrinterName() {
    return printing::DefaultPrinter().deviceName;
}

// An empty name and a single blank both count as no printer; two blanks would be taken as a name.
bool noPrinterGiven() {
    const QString& name = module().Impresora;
    return name.isEmpty() || name == QLatin1String(" ");
}

// A new page over the face's picture, on the printer the component names (the default one
// when none), with the paper the face asks for first.
void startExpoPage(const QString& picture, qint16 paper) {
    ModuleState& m = module();
    // Each print gets a new component, kept in the module's state so that printExpoCopies later
    // works on the same object. This must therefore run before any field is placed.
    m.gv_Impresion = automation::CreateObject(QStringLiteral("Quillan.Cls_Main"));
    QString errorName;
    bool errorOccurred = false;
    // A local copy, because the call takes it by reference; module().Impresora itself is not
    // changed at this point.
    QString printer = noPrinterGiven() ? defaultPrinterName() : m.Impresora;
    m.gv_Impresion.call(QStringLiteral("SET_Printer"), {Arg::byRef(printer), Arg::byRef(errorName),
                                                        Arg::byRef(errorOccurred), Arg(paper)});
    // The hourglass stays on through the placing and printing; the Imprimir methods restore the
    // pointer after their try block, so a caught error does not leave it behind.
    ui::setScreenMousePointer(ui::vbHourglass);
    const double width = expoPaper(QStringLiteral("HojaCartaX"));
    const double height = expoPaper(QStringLiteral("HojaCartaY"));
    const double pictureHeight = expoPaper(QStringLiteral("HojaYOffset"));
    // Str, as in Visual Basic, puts a blank where the sign would go and uses a decimal point:
    // 279.4 becomes " 279.4".
    QString areaX = vb::Str(width), areaY = vb::Str(height);
    m.gv_Impresion.call(
        QStringLiteral("SET_AreaImpresion"),
        {Arg::byRef(areaX), Arg::byRef(areaY), Arg::byRef(errorName), Arg::byRef(errorOccurred)});
    QString path = conBarra(m.INIPath) + picture;
    // The picture starts at 0, 0 with a fixed width of 203; just its height comes from the
    // calibration, under HojaYOffset.
    QString x = QStringLiteral("0"), y = QStringLiteral("0"), w = QStringLiteral("203"),
            h = vb::CStr(pictureHeight);
    m.gv_Impresion.call(QStringLiteral("SET_AgregarImagen"),
                        {Arg::byRef(path), Arg::byRef(x), Arg::byRef(y), Arg::byRef(w),
                         Arg::byRef(h), Arg::byRef(errorName), Arg::byRef(errorOccurred)});
}

// The copies typed or chosen, read as their leading number and rounded half to even; each is
// printed as a job of its own.
void printExpoCopies(const QComboBox* copies) {
    ModuleState& m = module();
    // "3 copias" gives 3, "2.5" gives 2 and "3.5" gives 4. An empty box or plain words give 0, and
    // the loop then prints nothing.
    const int n = vb::CInt(vb::Val(copies->currentText()));
    for (int copy = 1; copy <= n; ++copy) {
        // Unlike startExpoPage, this stores the default printer's name in the module, so later
        // prints find a printer given and keep using it.
        if (noPrinterGiven())
            m.Impresora = defaultPrinterName();
        QString printer = m.Impresora;
        QString errorName;
        bool errorOccurred = false;
        // The printer is set again before each job, with 1 for either face; the face's own paper
        // number goes just to the call in startExpoPage. The by-reference variables are new for
        // each copy, so nothing carries over from the one before.
        m.gv_Impresion.call(QStringLiteral("SET_Printer"),
                            {Arg::byRef(printer), Arg::byRef(errorName), Arg::byRef(errorOccurred),
                             Arg(qint16(1))});
        m.gv_Impresion.call(QStringLiteral("Imprimir"), {Arg::byRef(printer), Arg::byRef(errorName),
                                                         Arg::byRef(errorOccurred)});
    }
}

// Serves the fields whose key is a fixed text; the back builds its line keys in a loop and calls
// mp_AgregarCampo directly.
void placeExpo(const QString& text, const char* key) {
    mp_AgregarCampo(text, QString::fromLatin1(key), kExpoPrint);
}

// The commissions as the back prints them: a number in the mask "00.00", any other text as
// typed (an empty box stays empty).
QString commissions(const QString& typed) {
    // The test keeps CDbl away from text it cannot convert, such as an empty box or a remark. A
    // typed 5 prints as "05.00" and 1234.5 as "1234.50".
    if (!vb::IsNumeric(typed))
        return typed;
    return vb::formatNumber(vb::CDbl(typed), QStringLiteral("00.00"));
}

}  // namespace

// Starts the page, places the fields and prints last, since the copies repeat the page as it then
// stands. An error raised while placing goes to the one handler below, and no copy is printed.
void FrmHvalExpo::Imprimir_expA() {
    try {
        startExpoPage(QStringLiteral("forms\\templateexpA.crn"), 1);
        placeExpo(LbCliente_1->text(), "SC01Z");
        // The form lists all three levels, so the two that do not apply are struck out: for
        // REVENDEDOR, SC01A and SC01C are covered and SC01B stays readable. With no level chosen,
        // nothing is struck.
        const QString level = CboNivel_1->currentText();
        if (level.startsWith(u'P')) {
            placeExpo(kStrikeOut, "SC01B");
            placeExpo(kStrikeOut, "SC01C");
        } else if (level.startsWith(u'R')) {
            placeExpo(kStrikeOut, "SC01A");
            placeExpo(kStrikeOut, "SC01C");
        } else if (level.startsWith(u'F')) {
            placeExpo(kStrikeOut, "SC01B");
            placeExpo(kStrikeOut, "SC01A");
        }
        placeExpo(LbDomicilio_1->text(), "SC01D");
        placeExpo(TxtNumeroFechaFactura_2->text(), "SC02A");
        // Two separate tests instead of an else, so an unanswered list marks neither box; Cbo_3
        // works the same way.
        if (Cbo_2->currentText().startsWith(u'P'))
            placeExpo(kExpoMark, "SC02B");
        if (Cbo_2->currentText().startsWith(u'C'))
            placeExpo(kExpoMark, "SC02C");
        placeExpo(TxtEmitida_2->text(), "SC02D");
        placeExpo(LbCondicion_3->text(), "SC03A");
        if (Cbo_3->currentText().startsWith(u'S'))
            placeExpo(kExpoMark, "SC04A");
        if (Cbo_3->currentText().startsWith(u'N'))
            placeExpo(kExpoMark, "SC04B");
        placeExpo(TxtResol_4->text(), "SC04C");
        placeExpo(TxtCorresponde->text(), "SCCRA");
        placeExpo(LbVendedor_5->text(), "SC05A");
        placeExpo(LbDomicilio_5->text(), "SC05B");
        placeExpo(TxtNumFechVent_6->text(), "SC06A");
        placeExpo(TxtConfirm_6->text(), "SC06B");
        // Marks one of the two places in every case: a box left unticked prints as an explicit no.
        const auto checked = [](const QCheckBox* box, const char* yes, const char* no) {
            placeExpo(kExpoMark, ui::checkValue(box) == ui::vbChecked ? yes : no);
        };
        checked(ChK_6, "SC06C", "SC06D");
        placeExpo(TxtNroFecha_7->text(), "SC07A");
        checked(Chk01_8, "SC08A", "SC08B");
        checked(Ch02_8, "SC08C", "SC08D");
        placeExpo(TxtDisp_8->text(), "SC08E");
        placeExpo(TxtFechaIni_8->text(), "SC08F");
        placeExpo(TxtFechafinestimada_8->text(), "SC08G");
        // Pairs each list with its yes and no places; the keys run in letter order, so Cbo10d has
        // SC10G for yes and SC10H for no.
        const struct {
            QComboBox* list;
            const char* yes;
            const char* no;
        } answers[] = {
            {Cbo9a, "SC09A", "SC09B"},  {Cbo9b, "SC09C", "SC09D"},  {Cbo10a, "SC10A", "SC10B"},
            {Cbo10b, "SC10C", "SC10D"}, {Cbo10c, "SC10E", "SC10F"}, {Cbo10d, "SC10G", "SC10H"},
            {Cbo10e, "SC10I", "SC10J"}, {Cbo10f, "SC10K", "SC10L"}, {Cbo10g, "SC10M", "SC10N"}};
        // Anything but "S" falls to the no place, so a question left unanswered is printed as no,
        // unlike the lists of boxes 2 and 4.
        for (const auto& a : answers)
            placeExpo(kExpoMark,
                      lf_SiNo(a.list->currentText(), 0) == QLatin1String("S") ? a.yes : a.no);
        placeExpo(TxtLF->text(), "SC12A");
        printExpoCopies(cboCopias);
    } catch (const vb::Error& e) {
        ui::MsgBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description() +
                       vb::vbCrLf + vb::vbCrLf + QStringLiteral("Seccion MendrixxDLL.IMPEXPA"),
                   ui::vbOKOnly);
    }
    ui::setScreenMousePointer(ui::vbDefault);
}

// Prints the back in the same order as the front: page, fields, copies. Its lines come from the
// module's list and not from this window's controls.
void FrmHvalExpo::Imprimir_expB() {
    try {
        startExpoPage(QStringLiteral("forms\\templateexpB.crn"), 5);
        // The commissions appear only for an explicit "S". With 10 - (d) unanswered the box may
        // hold an amount, but it is not printed. The same amount goes to two places on the page.
        if (Cbo10d->currentText() == QLatin1String("S")) {
            placeExpo(QStringLiteral("Comisiones al Ext."), "SCBBA");
            placeExpo(commissions(TxtComExt->text()), "SCBBB");
            placeExpo(commissions(TxtComExt->text()), "SCBBC");
        }
        const QStringList& lines = module().gv_OtrosElementos;
        // Lines are taken from index 1, so entry 0 is not printed. value gives an empty text past
        // the end, so a list shorter than 16 entries needs no check. The number is padded to two
        // digits: LOE01 up to LOE15.
        for (int i = 1; i <= 15; ++i)
            mp_AgregarCampo(lines.value(i), QStringLiteral("LOE%1").arg(i, 2, 10, QChar(u'0')),
                            kExpoPrint);
        printExpoCopies(cboCopias);
    } catch (const vb::Error& e) {
        ui::MsgBox(QString::number(e.number()) + QStringLiteral(" / ") + e.description() +
                       vb::vbCrLf + vb::vbCrLf + QStringLiteral(" Sección: [Imprimir HVAL.EXPO.B]"),
                   ui::vbOKOnly);
    }
    ui::setScreenMousePointer(ui::vbDefault);
}

}  // namespace mendrix
