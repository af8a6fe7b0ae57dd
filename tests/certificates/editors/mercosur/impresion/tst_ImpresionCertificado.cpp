/*
 * Checks how a certificate on screen becomes printed sheets: which report formulas each sheet is
 * given, how goods and norms are spread over sheets, what the printer dialog changes, and what a
 * real PDF contains. enPantalla builds the certificate's boxes, the goods and norms come from the
 * database, and imprimir runs the print and copies the report job's state into one Hoja per sheet.
 * Three certificates are loaded once for the whole run and shared by the tests. A test that needs
 * other rows inserts them under a number of its own, because nothing is deleted in between.
 */
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QtTest/QtTest>

#include "ShellFixture.h"
#include "TestHelpers.h"
#include "impresion/ImpresionCertificado.h"
#include "printing/Printer.h"
#include "printing/Printers.h"
#include "printing/Recorder.h"
#include "report/ReportJob.h"
#include "shell/ModIni.h"
#include "shell/frmImpresora.h"
#include "ui/DialogScript.h"
#include "ui/ImageCombo.h"
#include "ui/MsgBox.h"

using mercosur::CertificadoEnPantalla;

namespace {

// What one report run was given.
struct Hoja {
    // The field order matters: printButtonRunsTheDialog fills this struct by position.
    QString plantilla;
    QString seleccion;
    QMap<int, QString> slots;
    int copias = 0;
    QString impresora;
    // -1 marks a margin that was never copied from the job, as 0 is a value the tests expect.
    int izquierdo = -1, superior = -1, derecho = -1, inferior = -1;
};

// 150 characters, to be split into parts of 100: the first part is all a, the second is the 50 b,
// and the third stays empty.
const QString kObs = QString(100, QLatin1Char('a')) + QString(50, QLatin1Char('b'));

CertificadoEnPantalla enPantalla(const QString& nro, int tipo) {
    CertificadoEnPantalla d;
    d.nroCertificado = nro;
    d.tipo = tipo;
    for (int f = 0; f < 7; ++f) {
        for (int l = 0; l < 3; ++l) {
            // Each line names its own box and line, so a value in the wrong slot shows where it
            // came from. The indexes count from 0, the texts from 1.
            d.campos[size_t(f)][size_t(l)] =
                QStringLiteral("Caja %1 linea %2").arg(f + 1).arg(l + 1);
        }
    }
    d.campos[0][0] = QStringLiteral("Exportadora SA");
    // The apostrophe must be doubled inside the formula's quoted text.
    d.campos[2][0] = QStringLiteral("O'Higgins 123");
    // The blank at the end has to survive, since box lines are printed as they stand.
    d.campos[6][2] = QStringLiteral("Fact. 0001-00001234 ");
    // The blanks around the observations have to be trimmed before the split; otherwise the first
    // part would start with three blanks and the b would begin in it.
    d.obs = QStringLiteral("   ") + kObs + QStringLiteral("  ");
    d.pais = QStringLiteral("República Argentina");
    d.fecha = QStringLiteral("05/03/2026");
    return d;
}

}  // namespace

class TestImpresionCertificado : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void formulaSlots_data();
    void formulaSlots();
    void sheetsOfEachPage_data();
    void sheetsOfEachPage();
    void pageRangeGivesWholeHeaderOnEveryPage();
    void copiesPrinterAndMargins_data();
    void copiesPrinterAndMargins();
    void printButtonRunsTheDialog();
    void cancelledDialogPrintsNothing();
    void certificateWithoutRows();
    void uncheckedPrintsNothing();
    void failureShowsTheErrorBox();
    void rowsBeyondTheSheetDoNotOverwriteSlots();
    void printsARealPdf();
    void sheetsOfOnePrintMakeOnePdf();
    void boxLines_data();
    void boxLines();
    void longNormsAndTheInvoiceNumberPrintWhole();

private:
    // Goods rows over three pages (the third without norms) and twelve norms on page 1.
    void cargar(const QString& nro, int tipo) const;
    // Prints through ImprimirPaginas without a dialog and returns what the report job held for
    // each sheet, in printing order.
    QList<Hoja> imprimir(const CertificadoEnPantalla& datos, OpcionesImpresion opciones = {},
                         int hasta = 3) const;

    ShellFixture fixture_;
};

void TestImpresionCertificado::initTestCase() {
    // The expected weights and values use a decimal comma, as in 12,5 KG and 1500,75.
    fixture_.env().setDecimalSeparator(QLatin1Char(','));
    QVERIFY(fixture_.start());
    // One certificate for each of the three templates. They differ in number and type but have the
    // same goods and norms, so the tests can compare the types with each other.
    for (const auto& [nro, tipo] : QList<QPair<QString, int>>{{"1/3", 1}, {"2/7", 2}, {"9/4", 9}}) {
        cargar(nro, tipo);
    }
}

void TestImpresionCertificado::cleanupTestCase() {
    fixture_.stop();
}

void TestImpresionCertificado::cargar(const QString& nro, int tipo) const {
    fixture_.exec(
        QStringLiteral("INSERT INTO CERTIFICADOS (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, "
                       "FECHA, CAMPO_1) VALUES (?, ?, 'Prueba', '2026-03-05', 'Exp')"),
        {nro, tipo});
    const QString fila = QStringLiteral(
        "INSERT INTO DETALLE_DENOMINACION (NRO_CERTIFICADO, NRO_ORDEN, CODIGOS, DENOMINACION, "
        "PESO, VALOR, PAGINA, GRUPO_ORDEN, UNIDAD) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // A default QVariant is bound as NULL. Rows that continue an item have no NRO_ORDEN, and one
    // of them has no code either; both columns must print as empty text.
    const QVariant nulo;
    // Item 1 of two rows, item 2, then a third row that a modification added to item 1.
    fixture_.exec(
        fila, {nro, 1, "0201.30.00", "Carne bovina deshuesada congelada en", 0.0, 0.0, 1, 1, ""});
    fixture_.exec(fila, {nro, nulo, "", "cajas de carton de 20 kg", 0.0, 0.0, 1, 1, ""});
    fixture_.exec(fila, {nro, 2, "0202.10.00", "Cuartos traseros", 300.0, 2000.0, 1, 2, "KG"});
    // Entered after item 2 but with GRUPO_ORDEN 1, so it has to print as the third row, before
    // item 2. The apostrophe in its text also has to be doubled.
    fixture_.exec(fila, {nro, nulo, nulo, "con hueso d'oro", 12.5, 1500.75, 1, 1, "KG"});
    fixture_.exec(fila, {nro, 3, "0203.11.00", "Carcasas de porcino", 7.0, 80.0, 2, 3, "TN"});
    fixture_.exec(fila, {nro, 4, "0204.10.00", "Corderos", 1.0, 9.0, 3, 4, "UN"});
    const QString norma = QStringLiteral(
        "INSERT INTO DETALLE_NORMAS (NRO_CERTIFICADO, NRO_ORDEN, DESCRIPCION, PAGINA) "
        "VALUES (?, ?, ?, ?)");
    // Entered out of order: a page's norms print in the order of their first item number.
    for (const char* orden : {"10", "2-4", "1", "14", "5", "6", "7", "8", "9", "11", "12", "13"}) {
        fixture_.exec(
            norma, {nro, orden, QStringLiteral("Norma del item ") + QString::fromUtf8(orden), 1});
    }
    // Gives the third norm a text with apostrophes and a degree sign, to check the quoting in the
    // norm slots too.
    fixture_.exec(QStringLiteral("UPDATE DETALLE_NORMAS SET DESCRIPCION = ? "
                                 "WHERE NRO_CERTIFICADO = ? AND NRO_ORDEN = '5'"),
                  {"Dec. CMC N° 01/04, art. 3 'a'", nro});
    // Page 2 gets one norm and page 3 none. The last case matters because the declaration is
    // printed along with the norms.
    fixture_.exec(norma, {nro, "15", "Norma del item 15", 2});
}

QList<Hoja> TestImpresionCertificado::imprimir(const CertificadoEnPantalla& datos,
                                               OpcionesImpresion opciones, int hasta) const {
    // Cleared here because no dialog is run that would do it. The options are a copy, so the
    // caller's are not changed.
    opciones.cancelado = false;
    // Raises the last page to at least the one asked for and keeps a higher one from the caller.
    if (opciones.hasta < hasta) {
        opciones.hasta = hasta;
    }
    QList<Hoja> hojas;
    report::ReportJob report;
    // The callback is called for each sheet and copies the values at that moment, since the same
    // job is used again for the next sheet.
    mercosur::ImprimirPaginas(datos, opciones, report, [&hojas](const report::ReportJob& job) {
        Hoja h;
        // The report folder may be written with "\" separators, as the program's own settings are.
        h.plantilla =
            job.reportFileName().section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
        h.seleccion = job.selectionFormula();
        // Only filled slots are stored, so the map's keys show which formulas a sheet was given. A
        // formula with an empty value, such as OBS3 = '', is not an empty string and is kept.
        for (int slot = 0; slot <= 300; ++slot) {
            if (!job.formula(slot).isEmpty()) {
                h.slots.insert(slot, job.formula(slot));
            }
        }
        h.copias = job.copiesToPrinter();
        h.impresora = job.printerName();
        h.izquierdo = job.leftMargin();
        h.superior = job.topMargin();
        h.derecho = job.rightMargin();
        h.inferior = job.bottomMargin();
        hojas << h;
    });
    return hojas;
}

void TestImpresionCertificado::formulaSlots_data() {
    QTest::addColumn<QString>("nro");
    QTest::addColumn<int>("tipo");
    // The index of the sheet in the print: 0 is page 1, 1 its continuation sheet, 2 page 2 and 3
    // page 3.
    QTest::addColumn<int>("hoja");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("esperado");  // empty: the slot is left empty

    const auto row = [](const char* name, const char* nro, int tipo, int hoja, int slot,
                        const QString& esperado) {
        QTest::newRow(name) << QString::fromUtf8(nro) << tipo << hoja << slot << esperado;
    };
    row("box 1 line 1", "2/7", 2, 0, 0, "CAMPO1_1 = 'Exportadora SA'");
    row("box 2 line 3", "2/7", 2, 0, 5, "CAMPO2_3 = 'Caja 2 linea 3'");
    row("apostrophe doubled", "2/7", 2, 0, 6, "CAMPO3_1 = 'O''Higgins 123'");
    row("box taken as it stands", "2/7", 2, 0, 20, "CAMPO7_3 = 'Fact. 0001-00001234 '");
    row("observations 1-100", "2/7", 2, 0, 21, "OBS1 = '" + QString(100, 'a') + "'");
    row("observations 101-200", "2/7", 2, 0, 22, "OBS2 = '" + QString(50, 'b') + "'");
    row("observations 201-300 empty", "2/7", 2, 0, 23, "OBS3 = ''");
    // The goods columns have 25 slots each: item numbers from 25, codes from 50, descriptions from
    // 75, weights from 100 and values from 125. Row 4 thus has its number in 28 and its code in
    // 53.
    row("first row's item", "2/7", 2, 0, 25, "ORDEN1 = '1'");
    row("continuation row has no number", "2/7", 2, 0, 26, "ORDEN2 = ''");
    row("modified item's row with its item", "2/7", 2, 0, 77, "DEN3 = 'con hueso d''oro'");
    row("later item after it", "2/7", 2, 0, 28, "ORDEN4 = '2'");
    row("later item's code", "2/7", 2, 0, 53, "COD4 = '0202.10.00'");
    // A weight of 0 without a unit prints as one blank, while a value of 0 prints as empty text,
    // as the case for VALOR2 shows.
    row("weight 0 and no unit", "2/7", 2, 0, 101, "PESO2 = ' '");
    row("weight and unit", "2/7", 2, 0, 102, "PESO3 = '12,5 KG'");
    row("value 0 is empty", "2/7", 2, 0, 126, "VALOR2 = ''");
    row("value", "2/7", 2, 0, 127, "VALOR3 = '1500,75'");
    // Page 1 has four rows. A row that does not exist leaves its slots unset, instead of giving
    // them an empty value.
    row("no fifth row", "2/7", 2, 0, 29, "");
    // Norm numbers start at slot 150 and norm texts at 200, ten of each on a sheet.
    row("norms by first number", "2/7", 2, 0, 150, "ORDNOR1 = '1'");
    row("grouped norm", "2/7", 2, 0, 151, "ORDNOR2 = '2-4'");
    row("tenth norm", "2/7", 2, 0, 159, "ORDNOR10 = '12'");
    row("norm text with apostrophes", "2/7", 2, 0, 202,
        "NORMA3 = 'Dec. CMC N° 01/04, art. 3 ''a'''");
    // For type 2 the declaration belongs on the last sheet of a page's norms. Page 1 needs two
    // sheets, so the first one leaves slots 212 and 213 unset.
    row("no declaration before the last sheet", "2/7", 2, 0, 212, "");
    row("continuation: no header", "2/7", 2, 1, 0, "");
    row("continuation: no observations", "2/7", 2, 1, 21, "");
    row("continuation: no rows", "2/7", 2, 1, 25, "");
    // The slots are numbered from 1 again on the continuation sheet: the eleventh norm, number 13,
    // is in slot 150.
    row("continuation: next norm first", "2/7", 2, 1, 150, "ORDNOR1 = '13'");
    row("continuation: its text", "2/7", 2, 1, 201, "NORMA2 = 'Norma del item 14'");
    // The first sheet filled this slot, so this fails if the formulas are not cleared between
    // sheets.
    row("continuation: nothing of the first sheet", "2/7", 2, 1, 202, "");
    row("declaration country on the last sheet", "2/7", 2, 1, 212,
        "PaisDeclaracion = 'República Argentina'");
    row("declaration date on the last sheet", "2/7", 2, 1, 213, "FechaDeclaracion = '05/03/2026'");
    row("page 2 has the header again", "2/7", 2, 2, 0, "CAMPO1_1 = 'Exportadora SA'");
    row("page 2 rows from 1", "2/7", 2, 2, 25, "ORDEN1 = '3'");
    row("page 2 weight", "2/7", 2, 2, 100, "PESO1 = '7 TN'");
    row("page 2 norm", "2/7", 2, 2, 150, "ORDNOR1 = '15'");
    row("page 2 nothing of page 1", "2/7", 2, 2, 151, "");
    row("page 2 declaration", "2/7", 2, 2, 212, "PaisDeclaracion = 'República Argentina'");
    // Page 3 has no norms and gets no declaration either, even for type 2.
    row("page without norms: no declaration", "2/7", 2, 3, 212, "");
    row("page without norms: no norm", "2/7", 2, 3, 150, "");
    // Types 1 and 9 print the norms in the same way but carry no declaration on any of the sheets
    // checked.
    row("Mercosur: no declaration", "1/3", 1, 1, 212, "");
    row("Mercosur: no declaration date", "1/3", 1, 2, 213, "");
    row("Mercosur: norms", "1/3", 1, 1, 150, "ORDNOR1 = '13'");
    row("chamber: header", "9/4", 9, 0, 0, "CAMPO1_1 = 'Exportadora SA'");
    row("chamber: rows in item order", "9/4", 9, 0, 28, "ORDEN4 = '2'");
    row("chamber: no declaration", "9/4", 9, 1, 212, "");
    row("chamber: no declaration date", "9/4", 9, 2, 213, "");
}

void TestImpresionCertificado::formulaSlots() {
    QFETCH(QString, nro);
    QFETCH(int, tipo);
    QFETCH(int, hoja);
    QFETCH(int, slot);
    QFETCH(QString, esperado);
    printing::Recorder recorder;
    const QList<Hoja> hojas = imprimir(enPantalla(nro, tipo));
    QCOMPARE(hojas.size(), 4);
    // value gives an empty string for a slot that is not in the map, which equals the empty
    // expectation of the rows for unset slots.
    QCOMPARE(hojas.at(hoja).slots.value(slot), esperado);
}

void TestImpresionCertificado::sheetsOfEachPage_data() {
    QTest::addColumn<QString>("nro");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("plantilla");
    QTest::newRow("Mercosur") << "1/3" << 1 << "CERTIFICADOMERCOSUR.RPT";
    QTest::newRow("Bolivia") << "2/7" << 2 << "CERTIFICADO.RPT";
    QTest::newRow("chamber of commerce") << "9/4" << 9 << "CERTIFICADOCOMERCIO.RPT";
}

void TestImpresionCertificado::sheetsOfEachPage() {
    QFETCH(QString, nro);
    QFETCH(int, tipo);
    QFETCH(QString, plantilla);
    printing::Recorder recorder;
    const QList<Hoja> hojas = imprimir(enPantalla(nro, tipo));
    const QString propia = "{Certificados.NRO_CERTIFICADO} = '" + nro + "'";
    // A certificate number that is empty selects no record, which keeps the certificate's own data
    // off the continuation sheet.
    const QString ninguna = "{Certificados.NRO_CERTIFICADO} = ''";
    QCOMPARE(hojas.size(), 4);
    QCOMPARE(hojas.at(0).seleccion, propia);
    QCOMPARE(hojas.at(1).seleccion, ninguna);
    QCOMPARE(hojas.at(2).seleccion, propia);
    QCOMPARE(hojas.at(3).seleccion, propia);
    for (const Hoja& h : hojas) {
        QCOMPARE(h.plantilla, plantilla);
    }
    // A continuation sheet carries its norms and, on types 2 and 3, the declaration only.
    QList<int> continuacion = {150, 151, 200, 201};
    if (tipo == 2) {
        continuacion << 212 << 213;
    }
    // keys returns the slots in ascending order, so the expected list has to be ascending as well.
    QCOMPARE(hojas.at(1).slots.keys(), continuacion);

    // Each run printed one sheet through the template: the certificate's record on the sheets
    // that select it, nothing of it on the continuation sheet.
    QCOMPARE(recorder.documents().size(), 4);
    const auto textos = [&recorder](int i) {
        return printing::Recorder::texts(recorder.documents().at(i).pages.at(0));
    };
    QCOMPARE(recorder.documents().at(0).pages.size(), 1);
    QVERIFY(textos(0).contains(nro));
    QVERIFY(textos(0).contains(QStringLiteral("Carne bovina deshuesada congelada en")));
    QVERIFY(!textos(1).contains(nro));
    QVERIFY(textos(1).contains(QStringLiteral("Norma del item 14")));
    QVERIFY(!textos(1).contains(QStringLiteral("Exportadora SA")));
    // Checked in both directions: the country has to be there for type 2 and must be missing for
    // types 1 and 9.
    QCOMPARE(textos(1).contains(QStringLiteral("República Argentina")), tipo == 2);
    QVERIFY(textos(3).contains(QStringLiteral("Corderos")));
}

void TestImpresionCertificado::pageRangeGivesWholeHeaderOnEveryPage() {
    printing::Recorder recorder;
    OpcionesImpresion o;
    o.desde = 2;
    o.hasta = 3;
    // Starting at page 2 must not cost the header, which is otherwise first filled for page 1.
    // Neither page needs a continuation sheet, so there are two sheets.
    const QList<Hoja> hojas = imprimir(enPantalla("2/7", 2), o, 3);
    QCOMPARE(hojas.size(), 2);
    for (const Hoja& h : hojas) {
        QCOMPARE(h.slots.value(0), QStringLiteral("CAMPO1_1 = 'Exportadora SA'"));
        QCOMPARE(h.slots.value(21), "OBS1 = '" + QString(100, 'a') + "'");
    }
    QCOMPARE(hojas.at(0).slots.value(25), QStringLiteral("ORDEN1 = '3'"));
    QCOMPARE(hojas.at(1).slots.value(25), QStringLiteral("ORDEN1 = '4'"));
}

void TestImpresionCertificado::copiesPrinterAndMargins_data() {
    QTest::addColumn<int>("izq");
    QTest::addColumn<int>("sup");
    QTest::addColumn<int>("der");
    QTest::addColumn<int>("inf");
    QTest::addColumn<QList<int>>("margenes");  // left, top, right, bottom in twips
    // With the left margin at its lowest setting the other three are ignored; 5, 6 and 7 would
    // otherwise give 400, 500 and 600.
    QTest::newRow("left at 1 clears all") << 1 << 5 << 6 << 7 << QList<int>{0, 0, 0, 0};
    // A setting of n gives (n - 1) * 100 twips: 3 becomes 200, 1 becomes 0, 2 becomes 100 and 10
    // becomes 900.
    QTest::newRow("left 3, top 1") << 3 << 1 << 2 << 10 << QList<int>{200, 0, 100, 900};
}

void TestImpresionCertificado::copiesPrinterAndMargins() {
    QFETCH(int, izq);
    QFETCH(int, sup);
    QFETCH(int, der);
    QFETCH(int, inf);
    QFETCH(QList<int>, margenes);
    printing::Recorder recorder;
    OpcionesImpresion o;
    o.impresora = printing::pdfPrinterName();
    o.copias = 3;
    o.izquierdo = izq;
    o.superior = sup;
    o.derecho = der;
    o.inferior = inf;
    const QList<Hoja> hojas = imprimir(enPantalla("2/7", 2), o, 1);
    QCOMPARE(hojas.size(), 2);
    for (const Hoja& h : hojas) {
        QCOMPARE(h.copias, 3);
        QCOMPARE(h.impresora, printing::pdfPrinterName());
        QCOMPARE((QList<int>{h.izquierdo, h.superior, h.derecho, h.inferior}), margenes);
    }
    // Three copies of the first sheet, then three of the continuation sheet.
    QCOMPARE(recorder.documents().size(), 2);
    QCOMPARE(recorder.documents().at(0).copies, 3);
    QCOMPARE(recorder.documents().at(1).copies, 3);
    QCOMPARE(recorder.documents().at(0).deviceName, printing::pdfPrinterName());
    // The chosen printer is still the program's current one after the print.
    QCOMPARE(printing::CurrentPrinter().deviceName(), printing::pdfPrinterName());
}

void TestImpresionCertificado::printButtonRunsTheDialog() {
    printing::Recorder recorder;
    ui::DialogScript script;
    script.answer(ui::vbOK);
    int ultima = 0;
    testing::onNextModal([&ultima](QWidget*) {
        frmImpresora& d = ui::defaultInstance<frmImpresora>();
        // Read before anything is changed: the dialog has to offer the certificate's last page, 3,
        // as the end of the range.
        ultima = d.PagHasta->text().toInt();
        // With the range from 3 to 3 a single sheet is left, as page 3 has no norms to continue.
        d.PagDesde->setText(QStringLiteral("3"));
        d.sldCopias->setValue(2);
        d.cmbImpre->setCurrentIndex(d.cmbImpre->count() - 1);
        d.Ok->click();
    });
    QList<Hoja> hojas;
    mercosur::ImprimirCertificado(
        enPantalla("2/7", 2), true, [&hojas](const report::ReportJob& job) {
            // Filled by position: template, selection, slots, copies. The margins and the printer
            // keep their defaults, as this test does not look at them here.
            hojas << Hoja{{}, job.selectionFormula(), {}, job.copiesToPrinter()};
        });
    QCOMPARE(ultima, 3);
    QCOMPARE(hojas.size(), 1);
    QCOMPARE(hojas.at(0).copias, 2);
    QCOMPARE(recorder.documents().size(), 1);
    QCOMPARE(script.shown().size(), 1);
    QCOMPARE(script.last().prompt, QStringLiteral("Finalizó el proceso de impresión."));
    QCOMPARE(script.last().title, QStringLiteral("Control de Impresión"));
    QCOMPARE(script.last().icon, int(ui::vbInformation));
    QVERIFY(!ui::isLoaded<frmImpresora>());
}

void TestImpresionCertificado::cancelledDialogPrintsNothing() {
    printing::Recorder recorder;
    ui::DialogScript script;
    // A cancelled dialog shows its own message and then the closing one, so two answers are
    // needed.
    script.answer(ui::vbOK).answer(ui::vbOK);
    testing::onNextModal([](QWidget*) { ui::defaultInstance<frmImpresora>().Cancela->click(); });
    mercosur::ImprimirCertificado(enPantalla("2/7", 2));
    QVERIFY(recorder.documents().isEmpty());
    QCOMPARE(script.shown().size(), 2);
    QCOMPARE(script.shown().at(0).prompt, QStringLiteral("Impreción Cancelada."));
    QCOMPARE(script.shown().at(1).prompt, QStringLiteral("Finalizó el proceso de impresión."));
}

void TestImpresionCertificado::certificateWithoutRows() {
    printing::Recorder recorder;
    ui::DialogScript script;
    script.answer(ui::vbOK).answer(ui::vbOK);
    // No goods are stored under this number. Other tests must not use it, or the certificate would
    // no longer be incomplete. The warning comes before the printer dialog, so no handler is set
    // up for one.
    mercosur::ImprimirCertificado(enPantalla("3/99", 3));
    QVERIFY(recorder.documents().isEmpty());
    QCOMPARE(script.shown().size(), 2);
    QCOMPARE(script.shown().at(0).prompt,
             QStringLiteral("El certificado esta incompleto, Verifique!"));
    QCOMPARE(script.shown().at(0).icon, int(ui::vbExclamation));
    QCOMPARE(script.shown().at(1).prompt, QStringLiteral("Finalizó el proceso de impresión."));
    QVERIFY(!ui::isLoaded<frmImpresora>());
}

void TestImpresionCertificado::uncheckedPrintsNothing() {
    printing::Recorder recorder;
    ui::DialogScript script;
    script.answer(ui::vbOK);
    // With false nothing is printed and no dialog is run, but the closing message still appears.
    mercosur::ImprimirCertificado(enPantalla("2/7", 2), false);
    QVERIFY(recorder.documents().isEmpty());
    QCOMPARE(script.shown().size(), 1);
    QCOMPARE(script.last().prompt, QStringLiteral("Finalizó el proceso de impresión."));
}

void TestImpresionCertificado::failureShowsTheErrorBox() {
    // A report folder whose template cannot be read: the error box, then the closing message.
    const QString carpeta = fixture_.env().path(QStringLiteral("rotos/"));
    TestEnv::writeFile(carpeta + QStringLiteral("CERTIFICADO.RPT"), "page A4 portrait\nnonsense\n");
    // The folder is a global, so it is kept and put back right after the call. The checks come
    // later because a failing one returns at once and would leave the broken folder to the
    // following tests.
    const QString ruta = ModIni::gRutaBase;
    ModIni::gRutaBase = carpeta;
    printing::Recorder recorder;
    ui::DialogScript script;
    script.answer(ui::vbOK).answer(ui::vbOK);
    testing::onNextModal([](QWidget*) { ui::defaultInstance<frmImpresora>().Ok->click(); });
    mercosur::ImprimirCertificado(enPantalla("2/7", 2));
    ModIni::gRutaBase = ruta;
    QVERIFY(recorder.documents().isEmpty());
    QCOMPARE(script.shown().size(), 2);
    QVERIFY2(script.shown().at(0).prompt.contains(
                 QStringLiteral("in procedure ImprimeCertificado of Formulario Certificados")),
             qPrintable(script.shown().at(0).prompt));
    QCOMPARE(script.shown().at(0).icon, int(ui::vbExclamation));
    QCOMPARE(script.shown().at(1).prompt, QStringLiteral("Finalizó el proceso de impresión."));
}

void TestImpresionCertificado::rowsBeyondTheSheetDoNotOverwriteSlots() {
    const QString nro = QStringLiteral("3/27");
    // A sheet has 25 row slots in each column. Without a limit, the item number of row 26 would go
    // into slot 25 + 25 = 50, which belongs to the first code, and the code of row 26 into slot
    // 75, the first description.
    for (int i = 1; i <= 27; ++i) {
        fixture_.exec(
            QStringLiteral("INSERT INTO DETALLE_DENOMINACION (NRO_CERTIFICADO, NRO_ORDEN, "
                           "CODIGOS, DENOMINACION, PESO, VALOR, PAGINA, GRUPO_ORDEN, "
                           "UNIDAD) VALUES (?, ?, ?, 'x', 1.0, 1.0, 1, ?, 'KG')"),
            {nro, i, QStringLiteral("C%1").arg(i), i});
    }
    printing::Recorder recorder;
    const QList<Hoja> hojas = imprimir(enPantalla(nro, 3), {}, 1);
    // The rows past the twenty-fifth do not start another sheet.
    QCOMPARE(hojas.size(), 1);
    QCOMPARE(hojas.at(0).slots.value(49), QStringLiteral("ORDEN25 = '25'"));
    QCOMPARE(hojas.at(0).slots.value(50), QStringLiteral("COD1 = 'C1'"));
    QCOMPARE(hojas.at(0).slots.value(75), QStringLiteral("DEN1 = 'x'"));
}

void TestImpresionCertificado::printsARealPdf() {
    // One page, three norms: one sheet, printed through the default template into a PDF file.
    const QString nro = QStringLiteral("3/9");
    fixture_.exec(QStringLiteral("INSERT INTO CERTIFICADOS (NRO_CERTIFICADO, COD_TIPO, FECHA) "
                                 "VALUES (?, 3, '2026-03-05')"),
                  {nro});
    const QString fila = QStringLiteral(
        "INSERT INTO DETALLE_DENOMINACION (NRO_CERTIFICADO, NRO_ORDEN, CODIGOS, DENOMINACION, "
        "PESO, VALOR, PAGINA, GRUPO_ORDEN, UNIDAD) VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?)");
    fixture_.exec(fila, {nro, 1, "0805.10.00", "Naranjas frescas", 0.0, 0.0, 1, ""});
    fixture_.exec(fila, {nro, 2, "0805.50.00", "Limones frescos", 900.0, 450.0, 2, "KG"});
    // Stored last but in group 1, so it must be printed between the oranges and the lemons.
    fixture_.exec(fila, {nro, QVariant(), "", "en cajones de madera", 1000.0, 500.0, 1, "KG"});
    const QString norma = QStringLiteral(
        "INSERT INTO DETALLE_NORMAS (NRO_CERTIFICADO, NRO_ORDEN, "
        "DESCRIPCION, PAGINA) VALUES (?, ?, ?, 1)");
    // The norms are stored in reverse order, to be put right by their item number.
    fixture_.exec(norma, {nro, "2", "Art. 3 inciso a) Resolucion 78/87"});
    fixture_.exec(norma, {nro, "1", "Art. 2 inciso b) Decision 01/04"});

    OpcionesImpresion o;
    o.cancelado = false;
    o.impresora = printing::pdfPrinterName();
    // Type 3 is used because it prints the declaration, whose country is looked for below.
    CertificadoEnPantalla datos = enPantalla(nro, 3);
    datos.obs = QStringLiteral("Mercaderia embarcada en el puerto de Buenos Aires");
    report::ReportJob report;
    mercosur::ImprimirPaginas(datos, o, report);
    const QString pdf = report.lastOutputFile();
    // An empty path is not a file either, so this also catches a print that produced nothing.
    QVERIFY2(QFileInfo(pdf).isFile(), qPrintable(pdf));

    QProcess text;
    // pdftotext has to be installed and on the path. -layout keeps the text in its place on the
    // page, which the order checks rely on, and the final dash sends it to standard output.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(content.contains(nro), qPrintable(content));
    const qsizetype naranjas = content.indexOf(QStringLiteral("Naranjas frescas"));
    const qsizetype cajones = content.indexOf(QStringLiteral("en cajones de madera"));
    const qsizetype limones = content.indexOf(QStringLiteral("Limones frescos"));
    // indexOf gives -1 for a text that is missing. With the first position checked against 0, the
    // chain of comparisons also proves that the other texts were found.
    QVERIFY(naranjas >= 0 && cajones > naranjas && limones > cajones);
    const qsizetype norma1 = content.indexOf(QStringLiteral("Art. 2 inciso b) Decision 01/04"));
    const qsizetype norma2 = content.indexOf(QStringLiteral("Art. 3 inciso a) Resolucion 78/87"));
    QVERIFY(norma1 > limones && norma2 > norma1);
    QVERIFY(content.contains(QStringLiteral("1000 KG")));
    QVERIFY(content.contains(QStringLiteral("República Argentina")));
    QVERIFY(content.contains(QStringLiteral("Mercaderia embarcada")));
    const QByteArray keep = qgetenv("MERCOSUR_PRINT_KEEP_PDF");
    // If the variable is set, the PDF is copied to that path for a look by eye. QFile::copy does
    // not replace an existing file, so an older copy stays.
    if (!keep.isEmpty()) {
        QFile::copy(pdf, QString::fromLocal8Bit(keep));
    }
}

namespace {
// Gives the text of a single page, counted from 1. A tool that does not start or finish within 30
// seconds gives an empty string, the same as a page without text.
QString pdfText(const QString& pdf, int page) {
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    return text.waitForFinished(30000) ? QString::fromUtf8(text.readAllStandardOutput())
                                       : QString();
}
}  // namespace

// Three pages of goods, the first with a continuation sheet of norms: four sheets, printed as
// one command, make one file named after the certificate, its sheets in order.
void TestImpresionCertificado::sheetsOfOnePrintMakeOnePdf() {
    const QDir folder(printing::pdfFolder());
    // The folder may already hold PDFs from other tests, so the new file is found by comparing the
    // listings from before and after.
    const QStringList before = folder.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    OpcionesImpresion o;
    o.cancelado = false;
    o.impresora = printing::pdfPrinterName();
    o.hasta = 3;
    CertificadoEnPantalla datos = enPantalla(QStringLiteral("1/3"), 1);
    datos.nombre = QStringLiteral("Frigorífico Núñez");
    report::ReportJob report;
    mercosur::ImprimirPaginas(datos, o, report);

    QStringList made = folder.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    for (const QString& old : before) {
        made.removeOne(old);
    }
    QCOMPARE(made.size(), 1);
    // The slash of the number cannot be part of a file name and becomes a dash. Only the start is
    // compared, which leaves room for whatever follows the name.
    QVERIFY2(made.first().startsWith(QStringLiteral("Certificado 1-3 Frigorífico Núñez")),
             qPrintable(made.first()));
    const QString pdf = folder.filePath(made.first());
    QCOMPARE(report.lastOutputFile(), pdf);

    // One text for each sheet in order: the goods of page 1, its continuation sheet of norms, page
    // 2 and page 3.
    const QStringList expected{QStringLiteral("Carne bovina"), QStringLiteral("Norma del item 13"),
                               QStringLiteral("Carcasas de porcino"), QStringLiteral("Corderos")};
    for (int page = 1; page <= expected.size(); ++page) {
        const QString content = pdfText(pdf, page);
        QVERIFY2(content.contains(expected.at(page - 1)),
                 qPrintable(QStringLiteral("page %1: %2").arg(page).arg(content)));
    }
    // A page past the end has no text, so an empty result shows there is no fifth sheet. The loop
    // above has already proved that pdftotext works.
    QVERIFY(pdfText(pdf, expected.size() + 1).trimmed().isEmpty());
}

void TestImpresionCertificado::boxLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("cut");
    const QString blank16(16, QLatin1Char(' '));
    QTest::newRow("three lines as typed")
        << "Uno\r\nDos\r\nTres" << QStringList{"Uno", "Dos", "Tres"} << false;
    // Three lines fit the box, so the empty one keeps its place; empty lines are dropped only when
    // there are more than three.
    QTest::newRow("empty lines kept when all fits")
        << "Uno\r\n\r\nTres" << QStringList{"Uno", "", "Tres"} << false;
    QTest::newRow("new invoice box, nothing typed")
        << "\r\n\r\n\r\nNumero:" + blank16 + "Fecha:"
        << QStringList{"Numero:" + blank16 + "Fecha:", "", ""} << false;
    // The text is 21 + 16 + 17 = 54 characters, more than the 45 of a line. The break falls at the
    // blank after Fecha:, at 43 characters, so the date moves whole to the second line.
    QTest::newRow("new invoice box, number typed: the date is not split")
        << "\r\n\r\n\r\nNumero: 0001-00012345" + blank16 + "Fecha: 12/03/2026"
        << QStringList{"Numero: 0001-00012345" + blank16 + "Fecha:", "12/03/2026", ""} << false;
    // The final line break makes a fifth, empty line. Without the three empty ones, two lines are
    // left, and the third is filled up as empty.
    QTest::newRow("chamber invoice box, trailing break")
        << "A\r\n\r\n\r\nNumero: 7" + QString(17, QLatin1Char(' ')) + "Fecha:\r\n"
        << QStringList{"A", "Numero: 7" + QString(17, QLatin1Char(' ')) + "Fecha:", ""} << false;
    // There is no empty line to drop, so the fourth line is lost and the cut is reported.
    QTest::newRow("four lines of text") << "1\r\n2\r\n3\r\n4" << QStringList{"1", "2", "3"} << true;
    // A text without blanks is broken at 45 characters. Three lines take 135, and the 5 left over
    // count as cut.
    QTest::newRow("past the box's 135 characters")
        << QString(140, QLatin1Char('x'))
        << QStringList{QString(45, 'x'), QString(45, 'x'), QString(45, 'x')} << true;
}

// Text a clerk typed reaches the printed box: empty lines make way for it, and what can
// still not be printed is told.
void TestImpresionCertificado::boxLines() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QFETCH(bool, cut);
    const mercosur::LineasDeCuadro printed = mercosur::lineasDeCuadro(text);
    QCOMPARE(QStringList(printed.lineas.begin(), printed.lineas.end()), lines);
    QCOMPARE(printed.cortado, cut);
}

void TestImpresionCertificado::longNormsAndTheInvoiceNumberPrintWhole() {
    const QString nro = QStringLiteral("1/8");
    fixture_.exec(QStringLiteral("INSERT INTO CERTIFICADOS (NRO_CERTIFICADO, COD_TIPO, FECHA) "
                                 "VALUES (?, 1, '2026-03-05')"),
                  {nro});
    fixture_.exec(QStringLiteral("INSERT INTO DETALLE_DENOMINACION (NRO_CERTIFICADO, NRO_ORDEN, "
                                 "CODIGOS, DENOMINACION, PESO, VALOR, PAGINA, GRUPO_ORDEN, "
                                 "UNIDAD) VALUES (?, 1, '0805.10.00', 'Naranjas', 10, 5, 1, 1, "
                                 "'KG')"),
                  {nro});
    // The library's longest text, on every norm line of the sheet.
    const QString longest = fixture_
                                .scalar(QStringLiteral("SELECT DESCRIPCION FROM DESCRIPCION_NORMAS "
                                                       "ORDER BY LENGTH(DESCRIPCION) DESC"))
                                .toString();
    // Makes sure the library still has a text long enough to wrap; with short texts the test would
    // pass without proving anything.
    QVERIFY(longest.size() > 140);
    // Ten norms fill the sheet without starting a continuation sheet. Each text begins with its
    // own number, while the part searched for later is the same in all ten.
    for (int n = 1; n <= 10; ++n) {
        fixture_.exec(QStringLiteral("INSERT INTO DETALLE_NORMAS (NRO_CERTIFICADO, NRO_ORDEN, "
                                     "DESCRIPCION, PAGINA) VALUES (?, ?, ?, 1)"),
                      {nro, QString::number(n), QStringLiteral("%1 %2").arg(n).arg(longest)});
    }
    OpcionesImpresion o;
    o.cancelado = false;
    o.impresora = printing::pdfPrinterName();
    CertificadoEnPantalla datos = enPantalla(nro, 1);
    const QString invoice = QStringLiteral("\r\n\r\n\r\nNumero: 0001-00012345") +
                            QString(16, QLatin1Char(' ')) + QStringLiteral("Fecha: 12/03/2026");
    // The invoice box goes through the same split as in boxLines, so this checks its result on
    // paper as well.
    datos.campos[6] = mercosur::lineasDeCuadro(invoice).lineas;
    report::ReportJob report;
    mercosur::ImprimirPaginas(datos, o, report);
    const QString pdf = report.lastOutputFile();
    QVERIFY2(QFileInfo(pdf).isFile(), qPrintable(pdf));
    QProcess text;
    // Without -layout here, so that the wrapped lines of a norm follow each other instead of being
    // mixed with the text beside them.
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    QString content = QString::fromUtf8(text.readAllStandardOutput());
    // Wrapping puts line breaks at places that depend on the font, so all white space is removed
    // from both texts before they are compared.
    content.remove(QRegularExpression(QStringLiteral("\\s")));
    QString wanted = longest;
    wanted.remove(QRegularExpression(QStringLiteral("\\s")));
    // A norm cut short by even one character would not be counted, so ten matches mean that all
    // ten were printed whole.
    QCOMPARE(content.count(wanted), 10);
    QVERIFY2(content.contains(QStringLiteral("Numero:0001-00012345")), qPrintable(content));
    const QByteArray keep = qgetenv("MERCOSUR_PRINT_KEEP_NORMS_PDF");
    if (!keep.isEmpty()) {
        QFile::copy(pdf, QString::fromLocal8Bit(keep));
    }
}

QTEST_MAIN(TestImpresionCertificado)
#include "tst_ImpresionCertificado.moc"
