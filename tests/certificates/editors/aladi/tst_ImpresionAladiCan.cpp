// Printing the ALADI (types 7 and 12) and CAN (type 8) certificates: the formulas of every
// sheet, continuation sheets of norms, and real PDF files whose every value lands inside its
// box of the official form.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest/QtTest>
#include <optional>

#include "AladiFixture.h"
#include "FormBoxes.h"
#include "TestHelpers.h"
#include "aladi/Certificado_ALADI.h"
#include "aladi/Certificado_CAN.h"
#include "impresion/ImpresionAladiCan.h"
#include "printing/Printers.h"
#include "printing/Recorder.h"
#include "report/ReportJob.h"
#include "shell/MDI.h"
#include "shell/ModIni.h"
#include "shell/frmImpresora.h"
#include "ui/DialogScript.h"
#include "ui/ImageCombo.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/TabStrip.h"

namespace {

// What one report run was given.
struct Hoja {
    // The file name alone, cut from the report's path, so a test can compare it without knowing
    // the installation's folder.
    QString plantilla;
    QString seleccion;
    // Formulas by slot number. A slot with no formula has no entry, so value() on it gives "",
    // which is how the tests check that a sheet leaves a slot unset.
    QMap<int, QString> slots;
};

// 200 characters whose letter changes at 90, inside a piece for both layouts, so a cut in the
// wrong place alters the text. ALADI cuts 80 + 100 + 20, which puts 10 a's and 90 b's in its
// second piece; CAN cuts 100 + 100, which puts 90 a's and 10 b's in its first.
const QString kObs = QString(90, QLatin1Char('a')) + QString(110, QLatin1Char('b'));

// A word of a PDF page and its box in millimetres from the page's top left corner.
struct Palabra {
    QString texto;
    QRectF caja;
};

// Runs pdftotext with -bbox, which writes one page element per sheet and one word element per
// word, with the box as attributes, here to standard output. If the program can't run, the output
// is empty and so is the list, and the callers' page count check then fails.
QList<QList<Palabra>> palabras(const QString& pdf) {
    QProcess proc;
    proc.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    proc.waitForFinished(30000);
    QXmlStreamReader xml(proc.readAllStandardOutput());
    QList<QList<Palabra>> paginas;
    // The tool gives positions in points, 72 to the inch, and an inch is 25.4 mm.
    constexpr double mm = 25.4 / 72.0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("page")) {
            // Words are added to the last list, so each page opens its own list even when it turns
            // out to have no words.
            paginas.append(QList<Palabra>());
        } else if (xml.name() == QLatin1String("word") && !paginas.isEmpty()) {
            const auto a = xml.attributes();
            const QRectF caja(
                QPointF(a.value("xMin").toDouble() * mm, a.value("yMin").toDouble() * mm),
                QPointF(a.value("xMax").toDouble() * mm, a.value("yMax").toDouble() * mm));
            // readElementText() moves the reader on to the word's end tag, which is why the
            // attributes are turned into a box before it is called.
            paginas.last().append({xml.readElementText(), caja});
        }
    }
    return paginas;
}

// A box of the printed form (millimetres: left, top, right, bottom) and the value it holds.
struct Caja {
    // Used just to name the box in the failure message.
    const char* nombre;
    QRectF rect;
    QString valor;
};

// Takes the four edges, not a width and height as mmRect() is given in cajasLlenas(). For example
// mm(12, 56, 26, 62) is 14 mm wide and 6 mm high.
QRectF mm(double left, double top, double right, double bottom) {
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// Every word of the value lies inside the box on the page.
QString fueraDeSuCaja(const QList<Palabra>& pagina, const Caja& c) {
    // The value is split at spaces because the page is read word by word. Each word is looked for
    // on its own, so their order in the box is not checked, and an empty value passes.
    for (const QString& token : c.valor.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool dentro = false;
        QStringList vistos;
        for (const Palabra& p : pagina) {
            if (p.texto == token) {
                vistos << QStringLiteral("(%1,%2)-(%3,%4)")
                              .arg(p.caja.left(), 0, 'f', 1)
                              .arg(p.caja.top(), 0, 'f', 1)
                              .arg(p.caja.right(), 0, 'f', 1)
                              .arg(p.caja.bottom(), 0, 'f', 1);
                // One occurrence inside is enough: a short word such as "1" can also stand
                // elsewhere on the form. The 0.3 mm margin allows for the edge of a word's box
                // touching or slightly crossing the limit.
                dentro = dentro || c.rect.adjusted(-0.3, -0.3, 0.3, 0.3).contains(p.caja);
            }
        }
        // The message lists each place where the word was seen. An empty list there means the word
        // is nowhere on the page, as opposed to misplaced.
        if (!dentro) {
            return QStringLiteral("%1: \"%2\" not inside, seen at %3")
                .arg(QLatin1String(c.nombre), token, vistos.join(QStringLiteral(", ")));
        }
    }
    // An empty result means that the value fits; the callers test it with isEmpty().
    return {};
}

// Whether the word is on the page (inside `area` when one is given).
bool enLaPagina(const QList<Palabra>& pagina, const QString& texto, const QRectF& area = {}) {
    for (const Palabra& p : pagina) {
        // The whole word must match, so looking for "1" does not find "11". A box that is partly
        // in the area counts as found, which makes the checks for absence stricter than those for
        // presence.
        if (p.texto == texto && (area.isNull() || area.intersects(p.caja))) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The tests share one fixture and its database, so each uses certificate numbers of its own: 7/3
// and 8/3 are loaded once for the formula and template tests, 7/9 is added by the ALADI PDF test,
// and the window tests create theirs through f_->nuevo().
class TestImpresionAladiCan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test runs a slot named with _data first and then calls the test of the same name once for
    // each row it added.
    void formulas_data();
    void formulas();
    void plantillaPorTipo_data();
    void plantillaPorTipo();
    void aladiConMasDeDiezNormasEnPdf();
    void canDeDosPaginasEnPdfDesdeLaVentana();
    void cajasLlenas_data();
    void cajasLlenas();

private:
    void cargar(const QString& nro, const QString& tabla, int tipo) const;
    // Prints pages up to `hasta` without a printer and returns one entry per sheet, in printing
    // order. A page with more than ten norms gives more than one sheet.
    QList<Hoja> imprimir(const aladi::Formato& formato, const QString& nro, int hasta) const;
    // Created in initTestCase() and deleted in cleanupTestCase(), so it is valid in every test
    // slot.
    AladiFixture* f_ = nullptr;
};

void TestImpresionAladiCan::initTestCase() {
    f_ = new AladiFixture;
    // The expected texts are written with this comma, for example '12,5 KG' and '1500,75',
    // although the numbers are stored as plain doubles.
    f_->shell().env().setDecimalSeparator(QLatin1Char(','));
    // Both certificates get the same goods and norms, so that a difference between the ALADI and
    // CAN formulas comes from the format and not from the data.
    cargar(QStringLiteral("7/3"), QStringLiteral("CERTIFICADOS"), 7);
    cargar(QStringLiteral("8/3"), QStringLiteral("CERTIFICADOS_CAN"), 8);
}

void TestImpresionAladiCan::cleanupTestCase() {
    delete f_;
}

void TestImpresionAladiCan::cargar(const QString& nro, const QString& tabla, int tipo) const {
    ShellFixture& s = f_->shell();
    // The table name is put in with arg() because SQL does not let a bound parameter stand for a
    // table; the values themselves are bound.
    s.exec(QStringLiteral("INSERT INTO %1 (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, FECHA, "
                          "CAMPO_1) VALUES (?, ?, 'Prueba', '2026-03-05', 'Exp')")
               .arg(tabla),
           {nro, tipo});
    // Goods and norms of both kinds share their detail tables and are told apart by
    // NRO_CERTIFICADO alone.
    const QString fila = QStringLiteral(
        "INSERT INTO DETALLE_DENOMINACION (NRO_CERTIFICADO, NRO_ORDEN, CODIGOS, DENOMINACION, "
        "PESO, VALOR, PAGINA, GRUPO_ORDEN, UNIDAD) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Binds as NULL. Rows below use it beside empty strings, so that both forms of a missing value
    // go through the printing.
    const QVariant nulo;
    // Item 1 of two rows, item 2, then a third row that a modification added to item 1.
    s.exec(fila, {nro, 1, "0201.30.00", "Carne bovina deshuesada", 0.0, 0.0, 1, 1, ""});
    // A further row of an item: it has no order number of its own and belongs to its item through
    // GRUPO_ORDEN.
    s.exec(fila, {nro, nulo, "", "en cajas de 20 kg", 0.0, 0.0, 1, 1, ""});
    s.exec(fila, {nro, 2, "0202.10.00", "Cuartos traseros", 300.0, 2000.0, 1, 2, "KG"});
    // Inserted after item 2 but with GRUPO_ORDEN 1, so insertion order would print it under the
    // wrong item. Its text holds a quote, which must be doubled inside a formula: DEN3 = 'con
    // hueso d''oro'.
    s.exec(fila, {nro, nulo, nulo, "con hueso d'oro", 12.5, 1500.75, 1, 1, "KG"});
    s.exec(fila, {nro, 3, "0203.11.00", "Carcasas de porcino", 7.0, 80.0, 2, 3, "TN"});
    const QString norma = QStringLiteral(
        "INSERT INTO DETALLE_NORMAS (NRO_CERTIFICADO, NRO_ORDEN, DESCRIPCION, PAGINA) "
        "VALUES (?, ?, ?, ?)");
    // Entered out of order: a page's norms print in the order of their first item number.
    for (const char* orden : {"10", "2/3", "1", "4", "5", "6", "7", "8", "9", "11", "12", "13"}) {
        // The order is by number, not by text, which would put "10" before "2/3". "2/3" counts as
        // 2, so the first sheet takes 1, 2/3, 4 to 9, 10 and 11, ten norms in all, and leaves 12
        // and 13 for the continuation.
        s.exec(norma, {nro, orden, QStringLiteral("Norma ") + QString::fromUtf8(orden), 1});
    }
    // The Null description has to come out as NORMA1 = '', an assigned but empty formula, and not
    // as an unset slot.
    s.exec(norma, {nro, "14", nulo, 2});
}

QList<Hoja> TestImpresionAladiCan::imprimir(const aladi::Formato& formato, const QString& nro,
                                            int hasta) const {
    OpcionesImpresion opciones;
    opciones.cancelado = false;
    opciones.hasta = hasta;
    QList<Hoja> hojas;
    // The spaces around the observations must be gone before the text is cut into pieces;
    // otherwise OBS1 would start with three blanks and each later cut would shift.
    aladi::CertificadoAImprimir datos{nro, QStringLiteral("Prueba"),
                                      QStringLiteral("   ") + kObs + QStringLiteral("  ")};
    report::ReportJob report;
    // The function passed last receives the job at each sheet in place of the printing that the
    // PDF test gets by leaving it out. The same job serves all sheets, so what a sheet was given
    // is copied at that moment.
    aladi::ImprimirPaginas(
        formato, datos, opciones, report, [&hojas](const report::ReportJob& job) {
            Hoja h;
            // Splits at either kind of slash, so the path may be written in Windows or Unix style.
            h.plantilla =
                job.reportFileName().section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
            h.seleccion = job.selectionFormula();
            for (int slot = 0; slot <= 300; ++slot) {
                // Skips unset slots only. A formula that assigns an empty text, such as ORDEN2 =
                // '', is itself not empty and is kept, so the tests can tell the two apart.
                if (!job.formula(slot).isEmpty()) {
                    h.slots.insert(slot, job.formula(slot));
                }
            }
            hojas << h;
        });
    return hojas;
}

// Goods take bands of 25 slots, one slot per print row: numbers from 25, codes from 50, texts from
// 75, then for CAN weights from 100 and values from 125. The slot is the base plus the row less
// one, so DEN3 is at 77. Norm numbers start at 160 for ALADI and 150 for CAN.
void TestImpresionAladiCan::formulas_data() {
    QTest::addColumn<bool>("can");
    QTest::addColumn<int>("hoja");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("formula");  // "" when the slot holds nothing
    const QString a80(80, 'a'), b90(90, 'b'), b20(20, 'b'), b100(100, 'b');
    struct Caso {
        const char* nombre;
        bool can;
        int hoja, slot;
        QString formula;
    };
    // Sheet 0 is page 1, sheet 1 its continuation and sheet 2 is page 2. On sheet 0 item 1 fills
    // rows 1 to 3, the added row included, so item 2 falls on row 4: slot 25 + 3 = 28, ORDEN4.
    const QList<Caso> casos = {
        {"ALADI observations, first 80", false, 0, 1, "OBS1 = '" + a80 + "'"},
        {"ALADI observations, next 100", false, 0, 2, "OBS2 = '" + QString(10, 'a') + b90 + "'"},
        {"ALADI observations, last 20", false, 0, 3, "OBS3 = '" + b20 + "'"},
        {"CAN observations, first 100", true, 0, 1,
         "OBS1 = '" + QString(90, 'a') + QString(10, 'b') + "'"},
        {"CAN observations, second 100", true, 0, 2, "OBS2 = '" + b100 + "'"},
        {"CAN has no third piece", true, 0, 3, ""},
        {"first row's number", false, 0, 25, "ORDEN1 = '1'"},
        {"first row's code", false, 0, 50, "COD1 = '0201.30.00'"},
        {"first row's text", false, 0, 75, "DEN1 = 'Carne bovina deshuesada'"},
        {"further row: no number", false, 0, 26, "ORDEN2 = ''"},
        {"further row: no code", false, 0, 51, "COD2 = ''"},
        {"added row prints with its item", false, 0, 77, "DEN3 = 'con hueso d''oro'"},
        {"next item after it", false, 0, 28, "ORDEN4 = '2'"},
        {"ALADI rows carry no weight", false, 0, 100, ""},
        {"ALADI rows carry no value", false, 0, 125, ""},
        {"CAN weight blank on a row without it", true, 0, 100, "PESO1 = ' '"},
        {"CAN weight and unit", true, 0, 102, "PESO3 = '12,5 KG'"},
        {"CAN value", true, 0, 127, "VALOR3 = '1500,75'"},
        {"CAN value empty when 0", true, 0, 125, "VALOR1 = ''"},
        {"ALADI first norm at 160", false, 0, 160, "ORDNOR1 = '1'"},
        {"norms by their first number", false, 0, 161, "ORDNOR2 = '2/3'"},
        {"tenth norm", false, 0, 169, "ORDNOR10 = '11'"},
        {"norm text", false, 0, 201, "NORMA2 = 'Norma 2/3'"},
        {"CAN first norm at 150", true, 0, 150, "ORDNOR1 = '1'"},
        {"CAN tenth norm at 159", true, 0, 159, "ORDNOR10 = '11'"},
        {"CAN nothing at 160", true, 0, 160, ""},
        {"continuation: eleventh norm", false, 1, 160, "ORDNOR1 = '12'"},
        {"continuation: twelfth norm", false, 1, 161, "ORDNOR2 = '13'"},
        {"continuation: no third", false, 1, 162, ""},
        {"continuation: no observations", false, 1, 1, ""},
        {"continuation: no rows", false, 1, 25, ""},
        {"CAN continuation", true, 1, 150, "ORDNOR1 = '12'"},
        {"page 2 rows from 1", false, 2, 25, "ORDEN1 = '3'"},
        {"page 2 norms from 1", false, 2, 160, "ORDNOR1 = '14'"},
        {"page 2 Null norm text", false, 2, 200, "NORMA1 = ''"},
        {"page 2 nothing of page 1", false, 2, 161, ""},
    };
    for (const Caso& c : casos) {
        // The values must be streamed in the order in which the columns were added.
        QTest::newRow(c.nombre) << c.can << c.hoja << c.slot << c.formula;
    }
}

// The formulas of each sheet of a certificate of two pages whose first page has twelve norms.
void TestImpresionAladiCan::formulas() {
    QFETCH(bool, can);
    QFETCH(int, hoja);
    QFETCH(int, slot);
    QFETCH(QString, formula);
    const QList<Hoja> hojas = can ? imprimir(aladi::formatoCan(), QStringLiteral("8/3"), 2)
                                  : imprimir(aladi::formatoAladi(7), QStringLiteral("7/3"), 2);
    // Two pages give three sheets because the twelve norms of page 1 need a second one.
    QCOMPARE(hojas.size(), 3);
    const QString tabla = can ? QStringLiteral("Certificados_Can") : QStringLiteral("Certificados");
    QCOMPARE(hojas.at(0).seleccion,
             QStringLiteral("{%1.NRO_CERTIFICADO} = '%2'").arg(tabla, can ? "8/3" : "7/3"));
    // The continuation's selection does not name the certificate, unlike that of the first sheet:
    // it carries norms without repeating the header.
    QCOMPARE(hojas.at(1).seleccion, QStringLiteral("{%1.NRO_CERTIFICADO} = ''").arg(tabla));
    QCOMPARE(hojas.at(hoja).slots.value(slot), formula);
}

void TestImpresionAladiCan::plantillaPorTipo_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("plantilla");
    QTest::newRow("exporters") << 7 << "CERTIFICADOALADI.RPT";
    QTest::newRow("chamber") << 12 << "certificadoaladicomercio.rpt";
    QTest::newRow("CAN") << 8 << "CERTIFICADOCAN.RPT";
}

// Each type prints on its template, found in the installation's reports whatever the case of
// its name.
void TestImpresionAladiCan::plantillaPorTipo() {
    QFETCH(int, tipo);
    QFETCH(QString, plantilla);
    const aladi::Formato formato = tipo == 8 ? aladi::formatoCan() : aladi::formatoAladi(tipo);
    // Type 12 is printed with the data of 7/3, which was stored as type 7. That is enough here,
    // since the format passed in decides the template. Page 1 alone gives two sheets, because of
    // its twelve norms.
    const QList<Hoja> hojas = imprimir(formato, tipo == 8 ? "8/3" : "7/3", 1);
    QCOMPARE(hojas.size(), 2);
    QCOMPARE(hojas.first().plantilla, plantilla);
    // The same template named in capitals.
    aladi::Formato mayusculas = formato;
    // This changes the name for type 12 only; the other two are already in capitals. On a file
    // system that tells case apart, the capitals are found only if the search ignores case.
    mayusculas.plantilla = plantilla.toUpper();
    // An error number of 0 means that the run ended without raising one.
    QCOMPARE(testing::errorOf([&] { imprimir(mayusculas, tipo == 8 ? "8/3" : "7/3", 1); }), 0L);
}

// An ALADI certificate with twelve norms on its page prints into one PDF of two sheets: the
// first with the header, the goods and ten norms, each inside its box; the second with the
// other two norms alone.
void TestImpresionAladiCan::aladiConMasDeDiezNormasEnPdf() {
    ShellFixture& s = f_->shell();
    const QString nro = QStringLiteral("7/9");
    // CAMPO_1 to CAMPO_5 print as certificate number, exporting country, importing country,
    // invoice and agreement. The ALADI form therefore shows AR-000123 as its number and not 7/9.
    s.exec(QStringLiteral("INSERT INTO CERTIFICADOS (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, "
                          "FECHA, CAMPO_1, CAMPO_2, CAMPO_3, CAMPO_4, CAMPO_5, "
                          "FECHA_DECLARACION) VALUES (?, 7, 'Citricos', '2026-03-05', "
                          "'AR-000123', 'Argentina', 'Colombia', '0001-00004567', 'ACE 59', "
                          "'05-MAR-2026')"),
           {nro});
    const QString fila = QStringLiteral(
        "INSERT INTO DETALLE_DENOMINACION (NRO_CERTIFICADO, NRO_ORDEN, CODIGOS, DENOMINACION, "
        "PAGINA, GRUPO_ORDEN) VALUES (?, ?, ?, ?, 1, ?)");
    // Twelve items with one norm each: the goods fit on one page, while the norms pass the ten of
    // a sheet by two.
    for (int i = 1; i <= 12; ++i) {
        // The number is padded to two digits, so item 1 gives 0805.01.00 and item 12 gives
        // 0805.12.00.
        s.exec(fila, {nro, i, QStringLiteral("0805.%1.00").arg(i, 2, 10, QLatin1Char('0')),
                      QStringLiteral("Naranjas tipo %1 en cajones de madera").arg(i), i});
        s.exec(QStringLiteral("INSERT INTO DETALLE_NORMAS (NRO_CERTIFICADO, NRO_ORDEN, "
                              "DESCRIPCION, PAGINA) VALUES (?, ?, ?, 1)"),
               {nro, QString::number(i), QStringLiteral("Resolucion 252 articulo %1").arg(i)});
    }
    OpcionesImpresion o;
    o.cancelado = false;
    o.impresora = printing::pdfPrinterName();
    // The quote and the words after it must reach the paper as plain text: the observations go
    // into a quoted formula, which a single undoubled quote would end early.
    aladi::CertificadoAImprimir datos{nro, QStringLiteral("Citricos"),
                                      QStringLiteral("Embarque parcial ') OR 1=1 --")};
    report::ReportJob report;
    // With no function for the sheets, the run goes to the printer named in the options, and the
    // job then tells which file it wrote.
    aladi::ImprimirPaginas(aladi::formatoAladi(7), datos, o, report);
    const QString pdf = report.lastOutputFile();
    QVERIFY2(QFileInfo(pdf).isFile(), qPrintable(pdf));
    // The number 7/9 appears as 7-9, since a slash cannot be part of a file name.
    QVERIFY(QFileInfo(pdf).fileName().startsWith(QStringLiteral("Certificado 7-9 Citricos")));

    const QList<QList<Palabra>> paginas = palabras(pdf);
    QCOMPARE(paginas.size(), 2);
    // The boxes of the ALADI form (millimetres).
    const QList<Caja> primera = {
        {"certificate number", mm(140, 15, 200, 30), "AR-000123"},
        {"exporting country", mm(12, 35, 105, 46), "Argentina"},
        {"importing country", mm(107, 35, 200, 46), "Colombia"},
        {"first order number", mm(12, 56, 26, 62), "1"},
        {"first code", mm(21, 56, 77, 62), "0805.01.00"},
        {"first denomination", mm(77, 56, 198, 62), "Naranjas tipo 1 en cajones de madera"},
        {"last code", mm(21, 95, 77, 102), "0805.12.00"},
        {"commercial invoice", mm(55, 158, 145, 166), "0001-00004567"},
        {"agreement", mm(55, 166, 145, 176), "ACE 59"},
        {"first norm", mm(12, 186, 36, 192), "1"},
        {"first norm text", mm(36, 186, 198, 192), "Resolucion 252 articulo 1"},
        {"tenth norm text", mm(36, 224, 198, 231), "Resolucion 252 articulo 10"},
        {"declaration date", mm(12, 234, 60, 242), "05-MAR-2026"},
        {"observations", mm(12, 250, 198, 262), "Embarque parcial ') OR 1=1 --"},
    };
    // Goods rows start at 58 mm and are 3.6 mm apart, so row 12 is at 58 + 11 × 3.6 = 97.6, inside
    // the "last code" box of 95 to 102. Norms start at 188 with a step of 4.2, which puts the
    // tenth at 225.8, inside 224 to 231.
    for (const Caja& c : primera) {
        const QString fuera = fueraDeSuCaja(paginas.at(0), c);
        QVERIFY2(fuera.isEmpty(), qPrintable(fuera));
    }
    // The first sheet's norms box holds norms 1 to 10 only.
    QVERIFY(!enLaPagina(paginas.at(0), QStringLiteral("11"), mm(12, 186, 198, 232)));
    // The continuation fills its norms box from the top again, so norm 11 stands where norm 1
    // stood on the first sheet.
    const QList<Caja> segunda = {
        {"eleventh norm", mm(12, 186, 28, 192), "11"},
        {"eleventh norm text", mm(28, 186, 198, 192), "Resolucion 252 articulo 11"},
        {"twelfth norm text", mm(28, 190, 198, 197), "Resolucion 252 articulo 12"},
    };
    for (const Caja& c : segunda) {
        const QString fuera = fueraDeSuCaja(paginas.at(1), c);
        QVERIFY2(fuera.isEmpty(), qPrintable(fuera));
    }
    // One word each from the header, the number, the goods and the observations, to show that none
    // of these parts is repeated.
    for (const char* ausente : {"Argentina", "AR-000123", "Naranjas", "Embarque"}) {
        QVERIFY2(!enLaPagina(paginas.at(1), QString::fromLatin1(ausente)), ausente);
    }
    const QByteArray keep = qgetenv("ALADI_PRINT_KEEP_PDF");
    // QFile::copy() does not overwrite, so a file already at that path stays as it was.
    if (!keep.isEmpty()) {
        QFile::copy(pdf, QString::fromLocal8Bit(keep));
    }
}

// A CAN certificate of 27 goods rows typed in the window prints from its print key (F12) into
// one PDF: page 1 with its 25 norms on three sheets (10, 10 and 5), then page 2, each value
// inside its box.
void TestImpresionAladiCan::canDeDosPaginasEnPdfDesdeLaVentana() {
    ui::DialogScript script;
    aladi::EditorItemsNormas& w = f_->nuevo(8, QStringLiteral("Andino"));
    const QStringList cajas{"Argentina",  "Colombia",           "0001-00000077",
                            "01/03/2026", "Frigorifico Sur SA", "Ruta 5 km 3",
                            "05/03/2026", "Importadora Andina", "Calle 10 Bogota",
                            "Maritimo",   "Buenos Aires"};
    // The window counts its boxes from 1 and the list from 0. The values are in box order, the
    // same order in which the form's boxes are checked below.
    for (int i = 1; i <= 11; ++i) {
        w.setCampoTexto(i, cajas.at(i - 1));
    }
    w.TabCarga->setTab(1);
    for (int i = 1; i <= 26; ++i) {
        // Values typed with thousands points: 1.100,25 for item 1, 3.600,25 for item 26.
        const int valor = 1000 + 100 * i;
        // Item 26's first piece is 34 characters, padded to 40 so that "al vacio" starts at the
        // 41st and falls on a second print row. This gives 27 rows: 25 fill page 1, and both rows
        // of item 26 go to page 2.
        AladiFixture::agregar(
            w, QStringLiteral("0201.%1").arg(i),
            i == 26 ? QStringLiteral("Cortes vacunos enfriados envasados").leftJustified(40) +
                          QStringLiteral("al vacio")
                    : QStringLiteral("Carne item %1").arg(i),
            QStringLiteral("%1,5").arg(i), QStringLiteral("Kilogramos"),
            QStringLiteral("%1,25").arg(valor));
    }
    QCOMPARE(f_->filas("8/1").size(), 27);
    QCOMPARE(w.nPaginas, 2);
    // Back to the first tab, because the key is sent to Campo(1), which must be visible to take
    // the focus.
    w.TabCarga->setTab(0);

    // The print dialog, once it shows (after the save): the PDF printer, then "&Aceptar".
    QTimer vigia;
    // The print dialog runs its own event loop and holds up the code that opened it, so it has to
    // be answered from a timer started beforehand.
    QObject::connect(&vigia, &QTimer::timeout, qApp, [&vigia] {
        if (!ui::isLoaded<frmImpresora>() || !ui::defaultInstance<frmImpresora>().isVisible()) {
            return;
        }
        // Stopped before the click, so that a later tick cannot press the button a second time.
        vigia.stop();
        frmImpresora& d = ui::defaultInstance<frmImpresora>();
        d.cmbImpre->setCurrentIndex(d.cmbImpre->findText(printing::pdfPrinterName()));
        d.Ok->click();
    });
    vigia.start(20);
    script.answer(ui::vbOK);
    const QDir carpeta(printing::pdfFolder());
    // The folder may already hold files from other tests, so the new PDF is found by comparing the
    // listing before with the one after.
    const QStringList antes = carpeta.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    w.Campo(1)->setFocus();
    // Focus can arrive through the event loop, so it is waited for before the key is sent.
    QTRY_COMPARE(QApplication::focusWidget(), w.Campo(1));
    QTest::keyClick(w.Campo(1), Qt::Key_F12);
    // Runs the main window's timer handler directly, so the test does not depend on when the timer
    // would next fire.
    f_->shell().mdi().Timer1_Timer();
    QTRY_COMPARE(script.shown().size(), 1);
    QCOMPARE(script.last().prompt, QStringLiteral("Finalizó el proceso de impresión."));
    QStringList hechos = carpeta.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    for (const QString& viejo : antes) {
        hechos.removeOne(viejo);
    }
    // A single new file shows that all the sheets went into one document and not one file each.
    QCOMPARE(hechos.size(), 1);
    const QString pdf = carpeta.filePath(hechos.first());
    const QList<QList<Palabra>> paginas = palabras(pdf);
    // Page 1 takes three sheets for its 25 norms, and page 2 takes one. So index 0 is page 1, 1
    // and 2 are its continuations, and 3 is page 2.
    QCOMPARE(paginas.size(), 4);
    // The boxes of the CAN form (millimetres).
    const QList<Caja> primera = {
        {"certificate number", mm(140, 15, 200, 30), "8/1"},
        {"exporting country", mm(12, 35, 105, 46), "Argentina"},
        {"importing country", mm(107, 35, 200, 46), "Colombia"},
        {"first order number", mm(12, 56, 26, 62), "1"},
        {"first code", mm(21, 56, 75, 62), "0201.1"},
        {"first denomination", mm(75, 56, 144, 62), "Carne item 1"},
        {"first weight", mm(144, 56, 171, 62), "1,5 KG"},
        {"first value", mm(171, 56, 198, 62), "1100,25"},
        {"25th value", mm(171, 142, 198, 148), "3500,25"},
        {"invoice number", mm(55, 157, 122, 171), "0001-00000077"},
        {"invoice date", mm(136, 157, 198, 171), "01/03/2026"},
        {"first norm", mm(12, 174, 36, 180), "1"},
        {"exporter", mm(12, 222, 105, 229), "Frigorifico Sur SA"},
        {"exporter's address", mm(12, 229, 105, 235), "Ruta 5 km 3"},
        {"exporter's date", mm(12, 235, 60, 241), "05/03/2026"},
        {"importer", mm(107, 222, 200, 229), "Importadora Andina"},
        {"importer's address", mm(107, 229, 200, 235), "Calle 10 Bogota"},
        {"transport", mm(12, 242, 105, 249), "Maritimo"},
        {"port", mm(107, 242, 200, 249), "Buenos Aires"},
    };
    // The CAN form prints the certificate's own number, 8/1, and the values without thousands
    // points: 1.100,25 typed becomes 1100,25. The 25th row is at 58 + 24 × 3.6 = 144.4 mm, inside
    // its box of 142 to 148.
    for (const Caja& c : primera) {
        const QString fuera = fueraDeSuCaja(paginas.at(0), c);
        QVERIFY2(fuera.isEmpty(), qPrintable(fuera));
    }
    // Page 2: item 26's two rows, its weight and value on the second, its norm.
    const QList<Caja> segunda = {
        {"item 26", mm(12, 56, 26, 62), "26"},
        {"its first row", mm(75, 56, 144, 62), "Cortes vacunos enfriados envasados"},
        {"its last row", mm(75, 59.6, 144, 65.6), "al vacio"},
        {"its weight", mm(144, 59.6, 171, 65.6), "26,5 KG"},
        {"its value", mm(171, 59.6, 198, 65.6), "3600,25"},
        {"its norm", mm(12, 174, 36, 180), "26"},
        {"the header again", mm(12, 35, 105, 46), "Argentina"},
    };
    // The second row's boxes are those of the first moved down by one row, 56 + 3.6 = 59.6.
    for (const Caja& c : segunda) {
        const QString fuera = fueraDeSuCaja(paginas.at(3), c);
        QVERIFY2(fuera.isEmpty(), qPrintable(fuera));
    }
    // The continuation sheets of page 1: norms 11 to 20, then 21 to 25, nothing else.
    for (const auto& [hoja, desde, hasta] : {std::tuple{1, 11, 20}, std::tuple{2, 21, 25}}) {
        // The first norm must touch the top line of the box, while the last may be on any line of
        // the number column. The absence of "KG" shows that no goods row was printed.
        QVERIFY(enLaPagina(paginas.at(hoja), QString::number(desde), mm(12, 174, 36, 180)));
        QVERIFY(enLaPagina(paginas.at(hoja), QString::number(hasta), mm(12, 174, 36, 216)));
        QVERIFY(!enLaPagina(paginas.at(hoja), QStringLiteral("Argentina")));
        QVERIFY(!enLaPagina(paginas.at(hoja), QStringLiteral("KG")));
    }
    const QByteArray keep = qgetenv("CAN_PRINT_KEEP_PDF");
    if (!keep.isEmpty()) {
        QFile::copy(pdf, QString::fromLocal8Bit(keep));
    }
}

// Every box of the ALADI (types 7 and 12) and CAN certificates filled through the window to the
// most it takes, in the widest letters; a page of 25 goods rows and ten norms, each grouping
// many items: each value printed whole inside its box of the form, no text over another.
void TestImpresionAladiCan::cajasLlenas_data() {
    QTest::addColumn<int>("tipo");
    QTest::newRow("ALADI") << 7;
    QTest::newRow("ALADI, chamber of commerce") << 12;
    QTest::newRow("CAN") << 8;
}

void TestImpresionAladiCan::cajasLlenas() {
    QFETCH(int, tipo);
    using testing::FormBox;
    using testing::mmRect;
    using testing::wideText;
    const bool can = tipo == 8;
    aladi::EditorItemsNormas& w = f_->nuevo(tipo, QStringLiteral("Lleno"));
    const QString nro = ModIni::gNroCertificado;
    // The empty first entry makes campos[i] the text of Campo(i), which counts from 1.
    QStringList campos{QString()};
    for (int i = 1; i <= (can ? 11 : 5); ++i) {
        auto* caja = static_cast<QLineEdit*>(w.Campo(i));
        // Five characters more than fit: setText() cuts the text to maxLength(), and what is read
        // back is the most the box holds. That text, not the one passed in, is what the form must
        // show.
        caja->setText(wideText(caja->maxLength() + 5, i));
        campos << caja->text();
    }
    if (can) {
        // Box 7 holds the exporter's date, so it gets a real date in place of the wide letters,
        // and the expected text is updated to match.
        static_cast<QLineEdit*>(w.Campo(7))->setText(QStringLiteral("31/12/2026"));
        campos[7] = static_cast<QLineEdit*>(w.Campo(7))->text();
    } else {
        // The cast is valid because types 7 and 12 open a Certificado_ALADI; its date has a
        // control of its own outside the numbered boxes.
        static_cast<Certificado_ALADI&>(w).Fecha->setText(QStringLiteral("31/DIC/2026"));
    }
    // Makes sure that the box really was filled to its limit; a short text would let the fit check
    // pass without proving anything.
    QCOMPARE(campos[2].size(), 70);
    w.Obs->setText(wideText(w.Obs->maxLength(), 20));
    const QString obs = w.Obs->toPlainText();
    // The limits match the printed pieces: 100 + 100 for CAN and 80 + 100 + 100 for ALADI.
    QCOMPARE(obs.size(), can ? 200 : 280);
    w.TabCarga->setTab(1);
    for (int i = 1; i <= 25; ++i) {
        // One print row each: a description one short of the row's width.
        AladiFixture::agregar(w, wideText(w.NCM->maxLength(), i), wideText(can ? 39 : 59, i + 1),
                              QStringLiteral("999999999999999"), QStringLiteral("Kilogramos"),
                              QStringLiteral("9999999999999,99"));
    }
    w.TabCarga->setTab(0);
    // The expected goods are read back from the stored rows, so the comparison uses what was saved
    // and not what was typed.
    const QStringList filas = f_->filas(nro);
    // Exactly 25 shows that no description wrapped onto a second row, which would push the last
    // items to another page.
    QCOMPARE(filas.size(), 25);
    // In place of the norm each item got, ten norms, each naming a group of items and a long
    // text.
    f_->shell().exec(QStringLiteral("DELETE FROM DETALLE_NORMAS WHERE NRO_CERTIFICADO = ?"), {nro});
    QStringList grupos;
    for (int j = 0; j < 10; ++j) {
        QStringList numeros;
        for (int k = 10; k <= 20; ++k) {
            numeros << QString::number(k);
        }
        // The first number runs from 1 to 10 and fixes the printing order; the rest makes the text
        // long. The first group is 1/10/11 and so on up to 20.
        grupos << QString::number(j + 1) + QLatin1Char('/') + numeros.join(QLatin1Char('/'));
        f_->shell().exec(QStringLiteral("INSERT INTO DETALLE_NORMAS (NRO_CERTIFICADO, NRO_ORDEN, "
                                        "DESCRIPCION, PAGINA) VALUES (?, ?, ?, 1)"),
                         {nro, grupos.last(), wideText(280, j)});
    }
    // While it exists, printing is captured in memory as pages. It is optional so that it can be
    // dropped later in the test, when a real file is wanted.
    std::optional<printing::Recorder> recorder(std::in_place);
    ui::DialogScript script;
    script.answer(ui::vbOK);
    // Set up before the click, because the click does not return until the modal dialog has been
    // closed.
    ui::onNextModalWindow([](QWidget*) { ui::defaultInstance<frmImpresora>().Ok->click(); });
    w.Imprime->click();
    QCOMPARE(script.last().prompt, QStringLiteral("Finalizó el proceso de impresión."));
    QCOMPARE(recorder->documents().size(), 1);
    // One sheet, since 25 rows and ten norms are exactly what a page holds.
    QCOMPARE(recorder->last().pages.size(), 1);

    QList<FormBox> cajas;
    const double pitch = 3.6;
    for (int n = 0; n < 25; ++n) {
        // The columns used are 0 order number, 1 code, 2 description, 3 weight, 4 value and 5
        // unit.
        const QStringList c = filas[n].split(QLatin1Char('|'));
        const double y = 58 + n * pitch;
        const QString fila = QString::number(n + 1);
        cajas << FormBox{"order number " + fila, mmRect(13, y, can ? 8 : 9, pitch), c[0]};
        if (can) {
            // Fifteen significant digits are needed to write 999999999999999 in full; the default
            // of six would turn it into exponent form.
            const QString peso = QString::number(c[3].toDouble(), 'g', 15) + c[5];
            const QString valor = QString::number(c[4].toDouble(), 'f', 2).replace('.', ',');
            cajas << FormBox{"code " + fila, mmRect(21, y, 54, pitch), c[1]}
                  << FormBox{"denomination " + fila, mmRect(75, y, 69, pitch), c[2]}
                  << FormBox{"weight " + fila, mmRect(144, y, 27, pitch), peso}
                  << FormBox{"value " + fila, mmRect(171, y, 26, pitch), valor};
        } else {
            cajas << FormBox{"code " + fila, mmRect(22, y, 55, pitch), c[1]}
                  << FormBox{"denomination " + fila, mmRect(77, y, 120, pitch), c[2]};
        }
    }
    const double normas = can ? 176 : 188;
    for (int j = 0; j < 10; ++j) {
        const double y = normas + j * 4.2;
        // The norm's text is built again with the same arguments as when it was inserted, so
        // wideText() must give the same result for the same length and number.
        cajas << FormBox{"norm's items " + QString::number(j + 1), mmRect(13, y, 22, 4.2),
                         grupos[j]}
              << FormBox{"norm " + QString::number(j + 1), mmRect(37, y, 159, 4.2),
                         wideText(280, j)};
    }
    if (can) {
        // The number box shows the certificate's own number here, whereas on the ALADI form it
        // shows box 1.
        cajas << FormBox{"number", mmRect(146, 20, 52, 3.6), nro}
              << FormBox{"exporting country", mmRect(16, 39, 85, 8), campos[1]}
              << FormBox{"importing country", mmRect(111, 39, 85, 8), campos[2]}
              << FormBox{"invoice", mmRect(60, 158, 60, 12), campos[3]}
              << FormBox{"invoice date", mmRect(140, 158, 56, 12), campos[4]}
              << FormBox{"exporter", mmRect(16, 224, 85, 6), campos[5]}
              << FormBox{"exporter's address", mmRect(16, 230, 85, 6), campos[6]}
              << FormBox{"exporter's date", mmRect(16, 236, 40, 3.6), campos[7]}
              << FormBox{"importer", mmRect(111, 224, 85, 6), campos[8]}
              << FormBox{"importer's address", mmRect(111, 230, 85, 6), campos[9]}
              << FormBox{"transport", mmRect(16, 244, 85, 8), campos[10]}
              << FormBox{"port", mmRect(111, 244, 85, 8), campos[11]}
              << FormBox{"observations 1", mmRect(16, 254, 180, 3.6), obs.left(100)}
              << FormBox{"observations 2", mmRect(16, 257.6, 180, 3.6), obs.mid(100)};
    } else {
        // The observations are cut at 80 and 180, so the three lines hold 80, 100 and 100 of the
        // 280 characters.
        cajas << FormBox{"number", mmRect(146, 20, 52, 3.6), campos[1]}
              << FormBox{"exporting country", mmRect(16, 39, 85, 8), campos[2]}
              << FormBox{"importing country", mmRect(111, 39, 85, 8), campos[3]}
              << FormBox{"invoice", mmRect(60, 159, 80, 7), campos[4]}
              << FormBox{"agreement", mmRect(60, 167, 80, 7), campos[5]}
              << FormBox{"date", mmRect(16, 236, 40, 3.6), QStringLiteral("31/DIC/2026")}
              << FormBox{"observations 1", mmRect(16, 252, 180, 3.6), obs.left(80)}
              << FormBox{"observations 2", mmRect(16, 255.6, 180, 3.6), obs.mid(80, 100)}
              << FormBox{"observations 3", mmRect(16, 259.2, 180, 3.6), obs.mid(180)};
    }
    // All the boxes go in one call, because finding a text that lies over another needs the whole
    // page's values together. An empty answer means that all fit.
    const QString falla = testing::checkBoxes(recorder->last().pages.first(), cajas);
    QVERIFY2(falla.isEmpty(), qPrintable(falla));
    // To look at it: with $ALADI_PRINT_KEEP_DIR set, the print again to a PDF file kept there.
    const QString keep = qEnvironmentVariable("ALADI_PRINT_KEEP_DIR");
    if (!keep.isEmpty()) {
        const QDir carpeta(printing::pdfFolder());
        const QStringList antes = carpeta.entryList({QStringLiteral("*.pdf")}, QDir::Files);
        // Must come before the second click: as long as the recorder exists, the print is captured
        // and no PDF is written.
        recorder.reset();
        // The second run ends with its own message, which needs an answer of its own, and its
        // dialog also has to be prepared again.
        script.answer(ui::vbOK);
        ui::onNextModalWindow([](QWidget*) {
            frmImpresora& d = ui::defaultInstance<frmImpresora>();
            d.cmbImpre->setCurrentIndex(d.cmbImpre->findText(printing::pdfPrinterName()));
            d.Ok->click();
        });
        w.Imprime->click();
        for (const QString& hecho : carpeta.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
            // Copies just the files that were not there before, under their own names.
            if (!antes.contains(hecho)) {
                QFile::copy(carpeta.filePath(hecho), QDir(keep).filePath(hecho));
            }
        }
    }
}

// Creates the QApplication that the windows need and runs the slots. The .moc file is included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestImpresionAladiCan)
#include "tst_ImpresionAladiCan.moc"
