/*
 * Runs report jobs from template to printed sheet and checks what comes out. A typical test writes
 * a small template, gives a ReportJob its formulas, selection or recordset, prints, and reads
 * texts and positions from the Recorder that was alive during the print. Tests without a Recorder
 * get a real PDF file, and two of them read it back with pdftotext. Every test starts from a new
 * environment and a newly filled SQLite database, so the changes a test makes to its tables do not
 * reach the next one.
 */
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest/QTest>

#include "TestEnv.h"
#include "TestHelpers.h"
#include "db/Recordset.h"
#include "printing/Backend.h"
#include "printing/Printer.h"
#include "printing/Recorder.h"
#include "report/Formula.h"
#include "report/ReportErrors.h"
#include "report/ReportJob.h"
#include "report/Template.h"

using namespace report;
using printing::PrintedItem;
using printing::PrintedPage;
using printing::Recorder;

namespace {

// Millimetres in a twip, which is 1/1440 inch: a margin of 200 twips is about 3.53 mm.
constexpr double kTwip = 25.4 / 1440;

using testing::errorOf;

// A certificates database with one certificate and its Form B items.
QString makeDatabase(const QString& path) {
    {
        // The inner block ends db and q before removeDatabase is called below. Qt warns about a
        // connection removed while still in use, and its queries stop working.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        // SQLite creates the file when it is opened but not its folder, which init has to make
        // first.
        db.setDatabaseName(path);
        if (!db.open())
            return db.lastError().text();
        QSqlQuery q(db);
        const QStringList statements{
            "CREATE TABLE CERTIFICADOS (NRO_CERTIFICADO TEXT, COD_TIPO INTEGER, DESCRIPCION TEXT, "
            "FECHA DATE, CAMPO_1 TEXT, CAMPO_2 TEXT, OBSERVACIONES TEXT, PAIS_DECLARACION TEXT, "
            "FECHA_DECLARACION TEXT, VALOR REAL)",
            "CREATE TABLE FORMULARIOB_DETALLE (INGRESO INTEGER PRIMARY KEY AUTOINCREMENT, "
            "NRO_CERTIFICADO TEXT, NRO_ORDEN INTEGER, DESCRIPCION TEXT, PESO REAL)",
        };
        for (const QString& s : statements)
            if (!q.exec(s))
                return q.lastError().text();
        q.prepare(QStringLiteral("INSERT INTO CERTIFICADOS VALUES (?,?,?,?,?,?,?,?,?,?)"));
        // The values follow the column order of CREATE TABLE, as the INSERT names no columns. The
        // address holds CR LF breaks, OBSERVACIONES is empty and VALOR has a fraction, so that one
        // record covers several ways of printing a column.
        const QVariantList row{"1/125",
                               1,
                               "Prueba",
                               QDate(2026, 12, 17),
                               "EXPORTADORA O'HIGGINS SA\r\nAv. Siempreviva 742\r\nArgentina",
                               "IMPORTADORA LTDA",
                               "",
                               "Argentina",
                               "17/12/2026",
                               1234.5};
        for (const QVariant& v : row)
            q.addBindValue(v);
        if (!q.exec())
            return q.lastError().text();
        q.prepare(
            QStringLiteral("INSERT INTO FORMULARIOB_DETALLE (NRO_CERTIFICADO, NRO_ORDEN, "
                           "DESCRIPCION, PESO) VALUES (?,?,?,?)"));
        // INGRESO numbers these rows 1 to 5 as they are inserted. The second has a Null NRO_ORDEN,
        // which a condition such as "> 0" leaves out, and the row of 5/4 stands among those of 5/3
        // to show that it is not picked up.
        const QList<QVariantList> items{{"5/3", 1, "Primero", 10.5},
                                        {"5/3", QVariant(), "continuacion", 0},
                                        {"5/3", 2, "Segundo", 3},
                                        {"5/4", 1, "Otro certificado", 1},
                                        {"5/3", 3, "Tercero", 7}};
        for (const QVariantList& item : items) {
            // Values are bound by position and the count starts again after each exec, so every
            // row must supply all four.
            for (const QVariant& v : item)
                q.addBindValue(v);
            if (!q.exec())
                return q.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    return {};
}

// Returns what the program wrote to its standard output, after waiting at most 30 seconds. A
// program that cannot start yields an empty string, which then fails the caller's comparison of
// texts.
QString run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The tests dereference the result unchecked, so they compare the texts of the page first and ask
// for positions afterwards.
const PrintedItem* findText(const PrintedPage& page, const QString& text) {
    return Recorder::find(page, text);
}

}  // namespace

// Qt Test runs the private slots as tests, with init and cleanup around each test and each of its
// data rows. A slot ending in _data fills the table for the test of the same name, so the two must
// be renamed together.
class ReportJobTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void formulasAndLiteralsAtTheirPlaces();
    void alignmentAndWidth_data();
    void alignmentAndWidth();
    void marginsMoveThePrint();
    void recordColumnsFromTheSelection();
    void continuationSheetNeedsNoRecord();
    void selectionValuesAreBoundNotWritten();
    void selectionErrorsNameTheTemplate_data();
    void selectionErrorsNameTheTemplate();
    void detailBandOverTheSelectedRows();
    void detailBandPagesWhenRowsOverflow();
    void groupedBandPrintsEachItemWhole();
    void dataSourceRowsInTheirOrder();
    void reportHeaderOnceAbovePageHeader();
    void layOutKeepsTheSheetsFromThePrinter();
    void printerChoice();
    void copies();
    void missingOrBrokenTemplate();
    void malformedFormulaSlot();
    void defaultTemplateToPdf();
    void sheetsOfOnePrintCommandInOrder();

private:
    QString writeTemplate(const QString& name, const QString& text);
    std::unique_ptr<TestEnv> env_;
    // Path of the SQLite file inside env_; it is valid only between init and cleanup.
    QString database_;
};

// The folder is made before the database, and env_ before both, since it supplies the path.
// makeDatabase answers with the SQL error text, so comparing it with an empty string shows the
// cause in the test log. When init fails, Qt Test skips the test itself.
void ReportJobTest::init() {
    env_ = std::make_unique<TestEnv>(QLatin1Char(','));
    database_ = env_->path(QStringLiteral("db/certificados.db"));
    QDir().mkpath(QFileInfo(database_).absolutePath());
    QCOMPARE(makeDatabase(database_), QString());
}

// Ends the old environment before the next init builds another. Assigning a new one over it would
// construct the new while the old was still alive.
void ReportJobTest::cleanup() {
    env_.reset();
}

// Stores the text as UTF-8, so accented captions survive, and returns the full path that
// setReportFileName takes.
QString ReportJobTest::writeTemplate(const QString& name, const QString& text) {
    const QString path = env_->path(QStringLiteral("rpt/") + name);
    TestEnv::writeFile(path, text.toUtf8());
    return path;
}

// Formulas find their fields by name and not by slot number, and a caption's own font and size
// override the ones set for the page.
void ReportJobTest::formulasAndLiteralsAtTheirPlaces() {
    const QString path = writeTemplate(QStringLiteral("A.RPT"),
                                       "page A4\n"
                                       "font \"Courier New\" 9\n"
                                       "text 10 12 \"TITULO\" font=\"Arial\" size=14 bold\n"
                                       "field 20 30 @CAMPO1_1\n"
                                       "field 20 34 @CAMPO1_2\n"
                                       "field 20 38 @NOT_SET\n"
                                       "field 20 60 @MULTI\n");
    Recorder recorder;
    ReportJob job;
    job.setReportFileName(path);
    // The value contains a quote, which formulaText must carry through the quoted formula so that
    // it prints unchanged.
    job.setFormula(0, formulaText(QStringLiteral("CAMPO1_1"), QStringLiteral("O'Higgins")));
    job.setFormula(1, QStringLiteral("CAMPO1_2 = 'temporal'"));
    // The name is in lower case and still fills @CAMPO1_2.
    job.setFormula(2, QStringLiteral("campo1_2 = 'the later slot wins'"));
    job.setFormula(3, QStringLiteral("MULTI = 'one\r\ntwo'"));
    job.setFormula(1, QString());  // an emptied slot passes nothing
    job.printReport();
    QCOMPARE(recorder.documents().size(), 1);
    // The document takes its name from the template file, without folder or extension.
    QCOMPARE(recorder.last().name, QStringLiteral("A"));
    const PrintedPage& page = recorder.last().pages.first();
    // @NOT_SET has no formula and prints nothing, without an error. MULTI breaks at its CR LF into
    // two items.
    QCOMPARE(Recorder::texts(page),
             (QStringList{"TITULO", "O'Higgins", "the later slot wins", "one", "two"}));
    const PrintedItem* title = findText(page, QStringLiteral("TITULO"));
    QCOMPARE(title->rect.topLeft(), QPointF(10, 12));
    QCOMPARE(title->fontFamily, QStringLiteral("Liberation Sans"));
    QCOMPARE(title->fontSize, 14.0);
    QVERIFY(title->bold);
    const PrintedItem* value = findText(page, QStringLiteral("O'Higgins"));
    QCOMPARE(value->rect.topLeft(), QPointF(20, 30));
    QCOMPARE(value->fontName, QStringLiteral("Courier New"));
    QCOMPARE(value->fontSize, 9.0);
    const PrintedItem* second = findText(page, QStringLiteral("two"));
    QCOMPARE(second->rect.x(), 20.0);
    // The second line starts one line height under the first, at 60 mm plus that height. The
    // height can be read from O'Higgins because both fields use the page's 9-point font.
    QVERIFY(qAbs(second->rect.y() - (60 + value->rect.height())) < 1e-9);
}

// Each row's options are appended to a field placed at x = 50, y = 20 mm in 10-point Courier New.
// firstX is the expected left edge of the first printed line.
void ReportJobTest::alignmentAndWidth_data() {
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<double>("firstX");  // -1: not checked
    // Courier New 10 pt: 6 * 25.4 / 72 = 2.1167 mm a character.
    const double ch = 6 * 25.4 / 72;
    QTest::newRow("left") << ""
                          << "1234" << QStringList{"1234"} << 50.0;
    // Without a width, X is the right edge: four characters take 8.47 mm, so the text starts at
    // 41.53.
    QTest::newRow("right ends at X") << "align=right"
                                     << "1234" << QStringList{"1234"} << 50 - 4 * ch;
    // With a width, the right edge is 50 + 30 = 80 mm. Seven characters take 14.82 mm, which puts
    // the start at 65.18.
    QTest::newRow("right inside the width") << "align=right width=30"
                                            << "12,5 KG" << QStringList{"12,5 KG"} << 80 - 7 * ch;
    // The middle of the box is at 60 mm and half of two characters is one character, so the text
    // starts at 57.88.
    QTest::newRow("centred inside the width") << "align=center width=20"
                                              << "ab" << QStringList{"ab"} << 60 - ch;
    // Seven characters need 14.82 mm and the box has 10, so the font must shrink to about two
    // thirds. The text stays on one line from the same left edge.
    QTest::newRow("made smaller to fit its width") << "width=10"
                                                   << "ABCDEFG" << QStringList{"ABCDEFG"} << 50.0;
    // Nine characters fit into 20 mm. "uno dos tres" has twelve and "tres cuatro" eleven, so each
    // breaks at its blank and three lines result.
    QTest::newRow("wrapped at blanks")
        << "width=20 lines=3"
        << "uno dos tres cuatro" << QStringList{"uno dos", "tres", "cuatro"} << 50.0;
    // The row above shows that this text needs three lines at 10 points. With only two allowed,
    // the font shrinks until the eleven characters of "tres cuatro", 23.28 mm at full size, fit
    // into 20.
    QTest::newRow("more lines than the box: smaller, nothing dropped")
        << "width=20 wrap lines=2"
        << "uno dos tres cuatro" << QStringList{"uno dos", "tres cuatro"} << 50.0;
    // Four characters, 8.47 mm, are the most that fit into 10 mm, and there is no blank to break
    // at, so the word is cut every four.
    QTest::newRow("long word broken") << "width=10 lines=3"
                                      << "ABCDEFGHIJ" << QStringList{"ABCD", "EFGH", "IJ"} << 50.0;
    // "10/11/12/" has exactly the nine characters that fit, and the slash stays at the end of its
    // line.
    QTest::newRow("long group broken after a slash")
        << "width=20 lines=2"
        << "10/11/12/13/14" << QStringList{"10/11/12/", "13/14"} << 50.0;
    // Three typed lines must share the height of two, 8 mm, so they print smaller and none is
    // dropped.
    QTest::newRow("line breaks beyond the box's lines")
        << "lines=2"
        << "a\r\nb\r\nc" << QStringList{"a", "b", "c"} << 50.0;
    // CR LF counts as one break, and a lone CR or LF as one too, so each becomes a single blank.
    QTest::newRow("a line break in a one-line box is a blank")
        << "width=40"
        << "a\r\nb\rc\nd" << QStringList{"a b c d"} << 50.0;
    // A blank value expects no lines at all, which makes the test return before it looks at
    // firstX.
    QTest::newRow("blank value prints nothing") << ""
                                                << " " << QStringList{} << -1.0;
}

void ReportJobTest::alignmentAndWidth() {
    QFETCH(QString, options);
    QFETCH(QString, value);
    QFETCH(QStringList, lines);
    QFETCH(double, firstX);
    // The template is built anew for each row, with the options at the end of the field line.
    const QString path = writeTemplate(
        QStringLiteral("B.RPT"),
        QStringLiteral("page A4\nfont \"Courier New\" 10\nfield 50 20 @V %1\n").arg(options));
    Recorder recorder;
    ReportJob job;
    job.setReportFileName(path);
    job.setFormula(0, formulaText(QStringLiteral("V"), value));
    job.printReport();
    // Either outcome is accepted for a blank value: no document at all, or a page without texts.
    if (lines.isEmpty()) {
        QVERIFY(recorder.documents().isEmpty() ||
                Recorder::texts(recorder.last().pages.first()).isEmpty());
        return;
    }
    const PrintedPage& page = recorder.last().pages.first();
    QCOMPARE(Recorder::texts(page), lines);
    QVERIFY2(qAbs(page.items.first().rect.x() - firstX) < 0.05,
             qPrintable(QString::number(page.items.first().rect.x())));
    // A box's lines stay inside it: its width, and its lines of the 10-point font (4 mm).
    static const QRegularExpression width(QStringLiteral("width=(\\d+)"));
    static const QRegularExpression count(QStringLiteral("lines=(\\d+)"));
    const QRegularExpressionMatch w = width.match(options);
    const QRegularExpressionMatch l = count.match(options);
    // With neither a width nor a number of lines there is no box to stay inside.
    if (!w.hasMatch() && !l.hasMatch())
        return;
    // An absent width becomes 1000 mm, in effect no limit, and an absent line count means one
    // line. "width=20 lines=3" gives a box of 20 by 12 mm.
    const QRectF box(50, 20, w.hasMatch() ? w.captured(1).toDouble() : 1000,
                     (l.hasMatch() ? l.captured(1).toDouble() : 1) * 4.0);
    // Every line is checked and not just the first, since a value that wraps or shrinks could
    // leave the box further down. The 0.05 mm allows for rounding in the measured widths.
    for (const PrintedItem& item : page.items)
        QVERIFY2(box.adjusted(-0.05, -0.05, 0.05, 0.05).contains(item.rect), qPrintable(item.text));
}

// Left and top margins are added to the template's positions: 200 twips move x from 20 to 23.53 mm
// and 900 twips move y from 30 to 45.875. The right and bottom margins are set as well to show
// that they shift nothing.
void ReportJobTest::marginsMoveThePrint() {
    const QString path = writeTemplate(QStringLiteral("C.RPT"), "page A4\nfield 20 30 @V\n");
    Recorder recorder;
    ReportJob job;
    job.setReportFileName(path);
    job.setFormula(0, QStringLiteral("V = 'x'"));
    job.setLeftMargin(200);
    job.setTopMargin(900);
    job.setRightMargin(300);
    job.setBottomMargin(100);
    job.printReport();
    const PrintedItem& item = recorder.last().pages.first().items.first();
    QVERIFY(qAbs(item.rect.x() - (20 + 200 * kTwip)) < 1e-9);
    QVERIFY(qAbs(item.rect.y() - (30 + 900 * kTwip)) < 1e-9);
}

void ReportJobTest::recordColumnsFromTheSelection() {
    const QString path = writeTemplate(QStringLiteral("D.RPT"),
                                       "page A4\n"
                                       "field 10 10 {CERTIFICADOS.NRO_CERTIFICADO}\n"
                                       "field 10 20 {Certificados.Campo_1} lines=3\n"
                                       "field 10 40 {CERTIFICADOS.FECHA}\n"
                                       "field 10 50 {CERTIFICADOS.VALOR}\n"
                                       "field 10 60 {CERTIFICADOS.OBSERVACIONES}\n"
                                       "field 10 70 {CERTIFICADOS.NO_SUCH_COLUMN}\n"
                                       "field 10 80 {OTRA_TABLA.X}\n");
    Recorder recorder;
    ReportJob job;
    job.setDatabase(database_);
    job.setReportFileName(path);
    // Table and column names are matched to the database's without regard to case.
    job.setSelectionFormula(QStringLiteral("{certificados.Nro_Certificado} = '1/125'"));
    job.printReport();
    // The empty OBSERVACIONES, the unknown column and the table outside the selection print
    // nothing and raise no error. CAMPO_1 gives three items, one for each of its lines, the date
    // prints as day/month/year and the number with a decimal comma.
    QCOMPARE(Recorder::texts(recorder.last().pages.first()),
             (QStringList{"1/125", "EXPORTADORA O'HIGGINS SA", "Av. Siempreviva 742", "Argentina",
                          "17/12/2026", "1234,5"}));
}

void ReportJobTest::continuationSheetNeedsNoRecord() {
    const QString path = writeTemplate(QStringLiteral("E.RPT"),
                                       "page A4\n"
                                       "field 10 10 {CERTIFICADOS.NRO_CERTIFICADO}\n"
                                       "field 10 20 @ORDNOR1\n");
    Recorder recorder;
    ReportJob job;  // no database at all: "= ''" selects nothing without asking one
    job.setReportFileName(path);
    job.setSelectionFormula(QStringLiteral("{Certificados.NRO_CERTIFICADO} = ''"));
    // Slots may be sparse: this one is used while all those below it are empty.
    job.setFormula(150, QStringLiteral("ORDNOR1 = '11'"));
    job.printReport();
    // The record field stays blank because no record was selected, but the sheet still prints with
    // its formula.
    QCOMPARE(Recorder::texts(recorder.last().pages.first()), QStringList{"11"});
}

void ReportJobTest::selectionValuesAreBoundNotWritten() {
    const QString path = writeTemplate(QStringLiteral("F.RPT"),
                                       "page A4\ntext 5 5 \"x\"\n"
                                       "field 10 10 {CERTIFICADOS.NRO_CERTIFICADO}\n");
    Recorder recorder;
    ReportJob job;
    job.setDatabase(database_);
    job.setReportFileName(path);
    // A doubled quote stands for one quote, so the value is the whole text 1/125' OR '1'='1.
    // Written into the SQL as it is, it would make the condition true for every row; bound as a
    // value, it matches no certificate.
    job.setSelectionFormula(
        QStringLiteral("{CERTIFICADOS.NRO_CERTIFICADO} = '1/125'' OR ''1''=''1'"));
    job.printReport();
    // A selection that matches nothing still prints the sheet, here with its caption alone.
    QCOMPARE(Recorder::texts(recorder.last().pages.first()), QStringList{"x"});
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
    db.setDatabaseName(database_);
    QVERIFY(db.open());
    // COUNT(*) gives a row whenever the table can be read, so this proves that the table is still
    // there and not how many rows it has.
    QVERIFY(QSqlQuery(QStringLiteral("SELECT COUNT(*) FROM CERTIFICADOS"), db).next());
    db.close();
    // The handle must let go of the connection before removeDatabase, so it is overwritten with an
    // empty one.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

// The error column is a long to match what errorOf returns, as Qt Test needs the same type in the
// column, the row and QFETCH. That is why the constants are cast in each row.
void ReportJobTest::selectionErrorsNameTheTemplate_data() {
    QTest::addColumn<QString>("selection");
    QTest::addColumn<long>("error");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("not understood")
        << "{Certificados.NRO_CERTIFICADO} LIKE '1%'" << long(kSelectionInvalid) << "LIKE";
    // Unknown names are errors in a selection, although a template field with an unknown table or
    // column just prints nothing.
    QTest::newRow("unknown table")
        << "{Certificadoz.NRO_CERTIFICADO} = '1/125'" << long(kSelectionInvalid) << "Certificadoz";
    QTest::newRow("unknown column")
        << "{Certificados.NUMERO} = '1/125'" << long(kSelectionInvalid) << "NUMERO";
}

void ReportJobTest::selectionErrorsNameTheTemplate() {
    QFETCH(QString, selection);
    QFETCH(long, error);
    QFETCH(QString, mentions);
    const QString path = writeTemplate(QStringLiteral("G.RPT"),
                                       "page A4\nfield 10 10 {CERTIFICADOS.NRO_CERTIFICADO}\n");
    Recorder recorder;
    ReportJob job;
    job.setDatabase(database_);
    job.setReportFileName(path);
    job.setSelectionFormula(selection);
    QString why;
    // errorOf runs the call and returns the number of the error it raised, leaving the message in
    // why. The message must name both the offending part and the template, so that a user can tell
    // which report failed.
    QCOMPARE(errorOf([&] { job.printReport(); }, &why), error);
    QVERIFY2(why.contains(mentions) && why.contains(QStringLiteral("G.RPT")), qPrintable(why));
    // The selection is checked before anything reaches the printer, so a failure leaves no
    // half-printed document.
    QVERIFY(recorder.documents().isEmpty());
}

void ReportJobTest::detailBandOverTheSelectedRows() {
    const QString path =
        writeTemplate(QStringLiteral("FORMULARIOBSCN.RPT"),
                      "page A4\n"
                      "field 10 10 {FormularioB_Detalle.NRO_CERTIFICADO}\n"
                      "detail FORMULARIOB_DETALLE top=50 height=5 rows=10 order=INGRESO\n"
                      "  column 10 {FORMULARIOB_DETALLE.NRO_ORDEN} align=right width=8\n"
                      "  column 25 {FORMULARIOB_DETALLE.DESCRIPCION}\n"
                      "  column 80 {FORMULARIOB_DETALLE.PESO}\n"
                      "end\n");
    Recorder recorder;
    ReportJob job;
    // setDatabase also accepts a whole OLE DB connection string and takes the path from its Data
    // Source. The provider named in it has no effect on the SQLite file.
    job.setDatabase(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + database_);
    job.setReportFileName(path);
    // The Null NRO_ORDEN of "continuacion" is not greater than 0 and 5/4 is another certificate,
    // so three of the five rows remain.
    job.setSelectionFormula(QStringLiteral(
        "{FormularioB_Detalle.NRO_CERTIFICADO} = '5/3'  AND {FormularioB_Detalle.NRO_ORDEN} > 0"));
    job.printReport();
    QCOMPARE(recorder.last().pages.size(), 1);
    const PrintedPage& page = recorder.last().pages.first();
    // The page field comes first, then the band row by row and column by column. Whole numbers
    // print without decimals.
    QCOMPARE(Recorder::texts(page), (QStringList{"5/3", "1", "Primero", "10,5", "2", "Segundo", "3",
                                                 "3", "Tercero", "7"}));
    // Row n, counted from 0, starts at top + n * height: "Segundo" at 55 mm and "Tercero" at 60.
    QCOMPARE(findText(page, QStringLiteral("Segundo"))->rect.topLeft(), QPointF(25, 55));
    QCOMPARE(findText(page, QStringLiteral("Tercero"))->rect.y(), 60.0);
}

void ReportJobTest::detailBandPagesWhenRowsOverflow() {
    // The selection names only CERTIFICADOS; link=NRO_CERTIFICADO picks the detail rows whose
    // value equals that of the selected record. With rows=2 a page takes two of them.
    const QString path = writeTemplate(QStringLiteral("H.RPT"),
                                       "page A4\n"
                                       "text 10 10 \"CABECERA\"\n"
                                       "field 10 20 {CERTIFICADOS.NRO_CERTIFICADO}\n"
                                       "detail FORMULARIOB_DETALLE top=50 height=5 rows=2 "
                                       "link=NRO_CERTIFICADO order=INGRESO\n"
                                       "  column 25 {FORMULARIOB_DETALLE.DESCRIPCION}\n"
                                       "end\n");
    // Link the detail rows to the selected header through a shared column.
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("edit"));
        db.setDatabaseName(database_);
        QVERIFY(db.open());
        // Moves the four rows of 5/3 to the selected certificate. isActive is true only if the
        // statement ran, and the temporary query is gone before the connection closes.
        QVERIFY(QSqlQuery(QStringLiteral("UPDATE FORMULARIOB_DETALLE SET NRO_CERTIFICADO = '1/125' "
                                         "WHERE NRO_CERTIFICADO = '5/3'"),
                          db)
                    .isActive());
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("edit"));
    Recorder recorder;
    ReportJob job;
    job.setDatabase(database_);
    job.setReportFileName(path);
    job.setSelectionFormula(QStringLiteral("{CERTIFICADOS.NRO_CERTIFICADO} = '1/125'"));
    job.printReport();
    const QList<PrintedPage>& pages = recorder.last().pages;
    QCOMPARE(pages.size(), 2);
    // "continuacion" prints here because nothing in this selection asks for an NRO_ORDEN. The
    // caption and the header field are repeated on the second page.
    QCOMPARE(Recorder::texts(pages[0]),
             (QStringList{"CABECERA", "1/125", "Primero", "continuacion"}));
    QCOMPARE(Recorder::texts(pages[1]), (QStringList{"CABECERA", "1/125", "Segundo", "Tercero"}));
    // The band starts again at its own top on each page.
    QCOMPARE(findText(pages[1], QStringLiteral("Segundo"))->rect.y(), 50.0);
}

// An item stored as several rows prints as one entry: its texts joined, its numbers added,
// rows of another certificate left out; the entry grows to its lines and the next one starts
// below them, on a new page when the band is full.
void ReportJobTest::groupedBandPrintsEachItemWhole() {
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("edit"));
        db.setDatabaseName(database_);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("ALTER TABLE FORMULARIOB_DETALLE ADD GRUPO_ORDEN INTEGER")));
        // "Primero" and "continuacion" get group 1 and so become one item. "Otro certificado" gets
        // 1 too, which shows that the group also depends on NRO_CERTIFICADO.
        QVERIFY(
            q.exec(QStringLiteral("UPDATE FORMULARIOB_DETALLE SET GRUPO_ORDEN = CASE "
                                  "DESCRIPCION WHEN 'Segundo' THEN 2 WHEN 'Tercero' THEN 3 "
                                  "ELSE 1 END")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("edit"));
    // order arranges the items and grouporder the rows within an item, which decides how the
    // joined text reads. The columns marked sum add up: 1 and Null give 1, 10.5 and 0 give 10,5.
    const QString path =
        writeTemplate(QStringLiteral("FORMULARIOBSCN.RPT"),
                      "page A4\n"
                      "detail FORMULARIOB_DETALLE top=50 height=5 rows=3 order=NRO_ORDEN "
                      "group=NRO_CERTIFICADO,GRUPO_ORDEN grouporder=INGRESO\n"
                      "  column 10 {FORMULARIOB_DETALLE.NRO_ORDEN} width=8 sum\n"
                      "  column 25 {FORMULARIOB_DETALLE.DESCRIPCION} width=20\n"
                      "  column 80 {FORMULARIOB_DETALLE.PESO} sum\n"
                      "end\n");
    Recorder recorder;
    ReportJob job;
    job.setDatabase(database_);
    job.setReportFileName(path);
    // "continuacion" fails the condition on NRO_ORDEN by itself, yet it must print: a row that
    // meets the selection brings in the whole of its group.
    job.setSelectionFormula(QStringLiteral(
        "{FormularioB_Detalle.NRO_CERTIFICADO} = '5/3'  AND {FormularioB_Detalle.NRO_ORDEN} > 0"));
    job.printReport();
    const QList<PrintedPage>& pages = recorder.last().pages;
    // The band has 3 * 5 = 15 mm. The first item needs two lines, more than 5 mm, and "Segundo"
    // takes another 5, so too little is left for "Tercero" and it moves to the second page.
    QCOMPARE(pages.size(), 2);
    // Courier New 9: ten characters in 20 mm.
    QCOMPARE(Recorder::texts(pages[0]),
             (QStringList{"1", "Primerocon", "10,5", "tinuacion", "2", "Segundo", "3"}));
    // The texts join without a blank into "Primerocontinuacion", which is cut after its tenth
    // character. Items are recorded line by line, so the weight of the first line comes before
    // "tinuacion".
    QCOMPARE(Recorder::texts(pages[1]), (QStringList{"3", "Tercero", "7"}));
    const PrintedItem* first = findText(pages[0], QStringLiteral("Primerocon"));
    const PrintedItem* second = findText(pages[0], QStringLiteral("tinuacion"));
    QCOMPARE(second->rect.top(), first->rect.bottom());
    // Only a lower bound is checked, as the next item may start anywhere from the end of the
    // previous one.
    QVERIFY(findText(pages[0], QStringLiteral("Segundo"))->rect.top() >= second->rect.bottom());
    QCOMPARE(findText(pages[1], QStringLiteral("Tercero"))->rect.top(), 50.0);
}

// A recordset handed over as the data: its rows in its own order (the band's order is not
// applied), its fields by name whatever their letter case, a Null or a missing field as
// nothing; no selection or database is read.
void ReportJobTest::dataSourceRowsInTheirOrder() {
    // order=nombre would put "Alfa" first, so the expected order of the texts proves that it is
    // ignored. The field names differ from those of the recordset in letter case, and Falta is not
    // in it.
    const QString path = writeTemplate(QStringLiteral("L.RPT"),
                                       "page A4\n"
                                       "detail clientes top=30 height=5 bottom=280 order=nombre\n"
                                       "  column 10 {clientes.NOMBRE}\n"
                                       "  column 80 {clientes.cuit}\n"
                                       "  column 120 {clientes.Falta}\n"
                                       "end\n");
    // The values are one flat list, two to a row: zeta with 30, Alfa with Null, and medio with the
    // number 20.
    db::Recordset rows(db::Recordset::Kind::Static, {"Nombre", "Cuit"},
                       {QVariant("zeta"), QVariant("30"), QVariant("Alfa"), QVariant(),
                        QVariant("medio"), QVariant(qlonglong(20))});
    // The caller read it to its end: the report still starts from the first row.
    while (!rows.eof())
        rows.moveNext();
    Recorder recorder;
    ReportJob job;
    job.setReportFileName(path);
    // The selection and the path that does not exist are there to be ignored: touching either
    // would fail the print.
    job.setSelectionFormula(QStringLiteral("{CERTIFICADOS.NRO_CERTIFICADO} = '1/125'"));
    job.setDatabase(env_->path(QStringLiteral("no/such.db")));
    job.setDataSource(rows);
    QVERIFY(job.hasDataSource());
    job.printReport();
    const PrintedPage& page = recorder.last().pages.first();
    // The Null of "Alfa" and the unknown Falta add no items, so "medio" follows "Alfa" directly.
    QCOMPARE(Recorder::texts(page), (QStringList{"zeta", "30", "Alfa", "medio", "20"}));
    QCOMPARE(findText(page, QStringLiteral("zeta"))->rect.y(), 30.0);
    QCOMPARE(findText(page, QStringLiteral("Alfa"))->rect.y(), 35.0);
    QCOMPARE(findText(page, QStringLiteral("20"))->rect.x(), 80.0);

    // Taken away, the job reads its selection again (and its database is missing).
    job.setDataSource(db::Recordset());
    // A default-constructed recordset counts as having no data source.
    QVERIFY(!job.hasDataSource());
    QCOMPARE(errorOf([&] { job.printReport(); }), long(kDatabaseFailed));
}

// The report header prints once, on the first page, and pushes that page's captions and rows
// down by its height; later pages start at the template's own positions.
void ReportJobTest::reportHeaderOnceAbovePageHeader() {
    // Positions in the header are those of the page, and its height of 10 mm is added to
    // everything else on the first page: the caption goes from 15 to 25 and the band from 21 to
    // 31.
    const QString path = writeTemplate(QStringLiteral("H.RPT"),
                                       "page A4\n"
                                       "header height=10\n"
                                       "  text 15 15 \"TITULO\" size=14\n"
                                       "end\n"
                                       "text 15 15 \"Nombre\"\n"
                                       "detail clientes top=21 height=100 bottom=230\n"
                                       "  column 15 {clientes.nombre}\n"
                                       "end\n");
    // With a single field, each value in the flat list is a row of its own.
    std::vector<QVariant> names;
    for (const char* name : {"uno", "dos", "tres", "cuatro"})
        names.emplace_back(QString::fromLatin1(name));
    Recorder recorder;
    ReportJob job;
    job.setReportFileName(path);
    job.setDataSource(db::Recordset(db::Recordset::Kind::Static, {"nombre"}, names));
    job.printReport();
    // On the first page a third entry would start at 31 + 200 = 231 mm, past the band's bottom of
    // 230, so it goes to the second.
    const QList<PrintedPage>& pages = recorder.last().pages;
    // 100 mm an entry: two on the first page (from 31), two on the second (from 21).
    QCOMPARE(pages.size(), 2);
    QCOMPARE(Recorder::texts(pages[0]), (QStringList{"TITULO", "Nombre", "uno", "dos"}));
    QCOMPARE(Recorder::texts(pages[1]), (QStringList{"Nombre", "tres", "cuatro"}));
    QCOMPARE(findText(pages[0], QStringLiteral("TITULO"))->rect.y(), 15.0);
    QCOMPARE(findText(pages[0], QStringLiteral("Nombre"))->rect.y(), 25.0);
    QCOMPARE(findText(pages[0], QStringLiteral("uno"))->rect.y(), 31.0);
    QCOMPARE(findText(pages[1], QStringLiteral("Nombre"))->rect.y(), 15.0);
    QCOMPARE(findText(pages[1], QStringLiteral("tres"))->rect.y(), 21.0);
    // Only fields written with @ count as formulas; captions and record columns do not.
    QCOMPARE(Template::load(path).formulaNames(), QStringList());
}

// The sheets of a preview: what printReport would print, but kept, and the last job's file
// left as it was.
void ReportJobTest::layOutKeepsTheSheetsFromThePrinter() {
    // There is no Recorder here, so that printReport writes a real file whose name and number can
    // be compared after layOut.
    const QString path = writeTemplate(QStringLiteral("P.RPT"),
                                       "page A4\n"
                                       "text 10 10 \"HOJA\"\n"
                                       "field 10 20 @VALOR\n");
    ReportJob job;
    job.setReportFileName(path);
    job.setFormula(0, QStringLiteral("VALOR = 'uno'"));
    // 1440 twips are one inch, 25.4 mm, so the caption at 10 mm is expected at 35.4. This shows
    // that layOut applies the margins as well.
    job.setLeftMargin(1440);
    job.printReport();
    const QString printed = job.lastOutputFile();
    QVERIFY(QFileInfo(printed).isFile());
    const printing::PrintedDocument sheets = job.layOut();
    QCOMPARE(sheets.pages.size(), 1);
    QCOMPARE(Recorder::texts(sheets.pages.first()), (QStringList{"HOJA", "uno"}));
    QVERIFY(qAbs(Recorder::find(sheets.pages.first(), QStringLiteral("HOJA"))->rect.x() - 35.4) <
            1e-9);
    // Neither the remembered name nor the number of files in the PDF folder may change through
    // layOut.
    QCOMPARE(job.lastOutputFile(), printed);
    QCOMPARE(QDir(env_->pdfDir()).entryList(QDir::Files).size(), 1);
}

// A printer name that the system does not know is no error: the job falls back on the current
// printer, which is set first so that the outcome is known.
void ReportJobTest::printerChoice() {
    const QString path = writeTemplate(QStringLiteral("I.RPT"), "page A4\ntext 1 1 \"x\"\n");
    Recorder recorder;
    ReportJob job;
    job.setReportFileName(path);
    QVERIFY(printing::SetCurrentPrinter(printing::pdfPrinterName()));
    job.setPrinterDriver(QStringLiteral("winspool"));
    job.setPrinterName(QStringLiteral("HP LaserJet en otra oficina"));
    job.setPrinterPort(QStringLiteral("LPT1:"));
    job.printReport();  // no such printer: the program's current printer
    QCOMPARE(recorder.last().deviceName, printing::pdfPrinterName());
    const QList<printing::PrinterInfo> printers = printing::Printers();
    // A name from the list of printers is honoured, even though the driver and port set above are
    // still those of the other one.
    job.setPrinterName(printers.first().deviceName);
    job.printReport();
    QCOMPARE(recorder.last().deviceName, printers.first().deviceName);
}

void ReportJobTest::copies() {
    const QString path = writeTemplate(QStringLiteral("J.RPT"), "page A4\ntext 1 1 \"x\"\n");
    Recorder recorder;
    ReportJob job;
    job.setReportFileName(path);
    job.setCopiesToPrinter(3);
    // setAction(1) prints at once, just as printReport does.
    job.setAction(1);
    QCOMPARE(recorder.documents().size(), 1);  // one job of three copies
    QCOMPARE(recorder.last().copies, 3);
    QCOMPARE(recorder.last().pages.size(), 1);
    // The setter itself refuses zero copies, before any print is asked for.
    QCOMPARE(errorOf([&] { job.setCopiesToPrinter(0); }), 380L);
}

// The same job is used for both failures: after the first error it accepts another template and
// reports on that one.
void ReportJobTest::missingOrBrokenTemplate() {
    Recorder recorder;
    ReportJob job;
    QString why;
    job.setReportFileName(env_->path(QStringLiteral("rpt/NO_EXISTE.RPT")));
    QCOMPARE(errorOf([&] { job.printReport(); }, &why), long(kTemplateNotFound));
    QVERIFY2(why.contains(QStringLiteral("NO_EXISTE.RPT")), qPrintable(why));
    const QString broken = writeTemplate(QStringLiteral("ROTO.RPT"), "page A4\nfield 1 2\n");
    job.setReportFileName(broken);
    QCOMPARE(errorOf([&] { job.printReport(); }, &why), long(kTemplateInvalid));
    QVERIFY2(why.contains(broken) && why.contains(QStringLiteral("line 2")), qPrintable(why));
    QVERIFY(recorder.documents().isEmpty());
}

void ReportJobTest::malformedFormulaSlot() {
    const QString path = writeTemplate(QStringLiteral("K.RPT"), "page A4\nfield 1 1 @A\n");
    Recorder recorder;
    ReportJob job;
    job.setReportFileName(path);
    // The value has no quotes. setFormula takes it without complaint, and the error comes only at
    // printReport, where the message must give the slot number and the template.
    job.setFormula(7, QStringLiteral("A = sin comillas"));
    QString why;
    QCOMPARE(errorOf([&] { job.printReport(); }, &why), long(kFormulaInvalid));
    QVERIFY2(why.contains(QStringLiteral("Formula 7")) && why.contains(QStringLiteral("K.RPT")),
             qPrintable(why));
}

// Takes a full-size template with nearly all of its formulas through to a real PDF file, so that
// the record, the formulas and the file name are checked together.
void ReportJobTest::defaultTemplateToPdf() {
    // The report folder holds the template under another letter case; the caller writes the
    // path the Windows way.
    const QString folder = env_->path(QStringLiteral("Certificados"));
    QDir().mkpath(folder);
    // On a file system that minds letter case, the job can open this copy only by searching the
    // folder without regard to case. COMEX_TEST_DATA_DIR must be a string literal, since it is
    // joined to the one after it.
    QVERIFY(QFile::copy(QStringLiteral(COMEX_TEST_DATA_DIR "/reports/CERTIFICADOMERCOSUR.RPT"),
                        folder + QStringLiteral("/certificadomercosur.rpt")));
    ReportJob job;
    job.setDatabase(database_);
    job.setReportFileName(QString(folder).replace('/', '\\') +
                          QStringLiteral("\\CERTIFICADOMERCOSUR.RPT"));
    job.setSelectionFormula(QStringLiteral("{Certificados.NRO_CERTIFICADO} = '1/125'"));
    // Seven blocks of three lines, 21 values; an empty string keeps the place of a line not used.
    // Adding or removing an entry shifts all those after it.
    const QStringList header{"EXPORTADORA O'HIGGINS SA",
                             "Av. Siempreviva 742",
                             "Argentina",
                             "IMPORTADORA LTDA",
                             "Rua Augusta 100",
                             "Sao Paulo - Brasil",
                             "A LA ORDEN",
                             "",
                             "Brasil",
                             "Buenos Aires",
                             "",
                             "",
                             "Brasil",
                             "",
                             "",
                             "Camion",
                             "",
                             "",
                             "Factura A-0001-00001234",
                             "Fecha 15/12/2026",
                             ""};
    // slot runs along with both loops and equals (f - 1) * 3 + l - 1: CAMPO7_1 has slot 18 and
    // takes the invoice text.
    int slot = 0;
    for (int f = 1; f <= 7; ++f)
        for (int l = 1; l <= 3; ++l, ++slot)
            job.setFormula(slot,
                           formulaText(QStringLiteral("CAMPO%1_%2").arg(f).arg(l), header[slot]));
    job.setFormula(21, formulaText(QStringLiteral("OBS1"), QStringLiteral("Sin observaciones")));
    // Five runs of 25 slots follow one another: ORDEN from 25, COD from 50, DEN from 75, PESO from
    // 100 and VALOR from 125 to 149. A run that reached into the next would have its last values
    // overwritten.
    for (int k = 1; k <= 25; ++k) {
        job.setFormula(24 + k, formulaText(QStringLiteral("ORDEN%1").arg(k), QString::number(k)));
        job.setFormula(49 + k,
                       formulaText(QStringLiteral("COD%1").arg(k), QStringLiteral("8418.10.00")));
        job.setFormula(74 + k, formulaText(QStringLiteral("DEN%1").arg(k),
                                           QStringLiteral("HELADERA CON FREEZER FILA %1").arg(k)));
        job.setFormula(99 + k,
                       formulaText(QStringLiteral("PESO%1").arg(k), QStringLiteral("12,5 KG")));
        job.setFormula(124 + k,
                       formulaText(QStringLiteral("VALOR%1").arg(k), QStringLiteral("1500,75")));
    }
    // ORDNOR takes slots 150 to 159 and NORMA 200 to 209; the slots between them stay empty.
    for (int n = 1; n <= 10; ++n) {
        job.setFormula(149 + n, formulaText(QStringLiteral("ORDNOR%1").arg(n), QString::number(n)));
        job.setFormula(
            199 + n,
            formulaText(QStringLiteral("NORMA%1").arg(n),
                        QStringLiteral("Art. 3 inc. a) Anexo I ACE 18 - norma %1").arg(n)));
    }
    job.printReport();
    const QString pdf = job.lastOutputFile();
    QVERIFY2(QFileInfo(pdf).isFile(), qPrintable(pdf));
    QCOMPARE(QFileInfo(pdf).absolutePath(), QDir(env_->pdfDir()).absolutePath());
    // The PDF is named after the template file as found on disk, in lower case, and not after the
    // path that was asked for.
    QVERIFY(QFileInfo(pdf).fileName().startsWith(QStringLiteral("certificadomercosur-")));
    // The "-" sends the text to standard output, where run reads it, and -layout keeps the words
    // of a table row on one line. The pdftotext program must be installed for this test.
    const QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // The samples come from the record as well as from the formulas, and include the last table
    // row and the last norm, so a table cut short would show.
    for (const QString& expected :
         {QStringLiteral("1/125"), QStringLiteral("EXPORTADORA O'HIGGINS SA"),
          QStringLiteral("IMPORTADORA LTDA"), QStringLiteral("Factura A-0001-00001234"),
          QStringLiteral("HELADERA CON FREEZER FILA 25"), QStringLiteral("12,5 KG"),
          QStringLiteral("norma 10"), QStringLiteral("Sin observaciones"),
          QStringLiteral("Argentina"), QStringLiteral("17/12/2026")})
        QVERIFY2(text.contains(expected), qPrintable(expected + "\n" + text));
    // The variable holds the path to copy the PDF to, for looking at it by eye. QFile::copy does
    // not replace a file that already exists there.
    if (!qEnvironmentVariableIsEmpty("COMEX_KEEP_REPORT_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("COMEX_KEEP_REPORT_PDF"));
}

// Twenty sheets of one print command make one file of twenty pages, in the order printed, each
// with its own values fitted and aligned as on the first sheet, whatever was measured before.
void ReportJobTest::sheetsOfOnePrintCommandInOrder() {
    constexpr int kSheets = 20;
    const QString path = writeTemplate(
        QStringLiteral("H.RPT"),
        QStringLiteral("page A4\nfont \"Courier New\" 10\nfield 20 20 @TITULO width=40\n"
                       "field 20 30 @HOJA align=right width=60\n"
                       "field 20 40 {CERTIFICADOS.NRO_CERTIFICADO} size=12 bold\n"));
    ReportJob job;
    job.setReportFileName(path);
    job.setPrinterName(printing::pdfPrinterName());
    job.setDatabase(database_);
    job.setSelectionFormula(QStringLiteral("{Certificados.NRO_CERTIFICADO} = '1/125'"));
    QString output;
    {
        // While this object lives, each printReport adds its sheets to one common document instead
        // of making a file of its own.
        printing::PrintCommand command(QStringLiteral("Certificado 1-125"));
        for (int sheet = 1; sheet <= kSheets; ++sheet) {
            // Odd and even sheets get titles of different length, so a size or position kept from
            // the previous sheet would show.
            job.setFormula(0, formulaText(QStringLiteral("TITULO"),
                                          QStringLiteral("Núñez y Peña Exportadora S.A. %1")
                                              .arg(sheet % 2 ? QStringLiteral("impar")
                                                             : QStringLiteral("par"))));
            job.setFormula(1, formulaText(QStringLiteral("HOJA"),
                                          QStringLiteral("Hoja %1 de %2").arg(sheet).arg(kSheets)));
            job.printReport();
        }
        // The file is complete only after finish. Its name is copied to a variable outside the
        // block because command ends here.
        command.finish();
        output = command.outputFile();
    }
    QVERIFY2(QFileInfo(output).isFile(), qPrintable(output));
    // Each page's words with their right edges, in points.
    const QString boxes =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), output, QStringLiteral("-")});
    QList<QList<std::pair<QString, double>>> pages;
    // Matches either the start of a page or one word, in the order of the file. For a word, group
    // 1 is its right edge and group 2 its text.
    static const QRegularExpression tag(QStringLiteral(
        "<page |<word xMin=\"[\\d.]+\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\"[^>]*>([^<]*)<"));
    // Each page tag opens a new list and each word goes to the latest one, so the words stay with
    // the page they were printed on.
    for (auto it = tag.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page")))
            pages.append(QList<std::pair<QString, double>>());
        else if (!pages.isEmpty())
            pages.last().append(std::make_pair(m.captured(2), m.captured(1).toDouble()));
    }
    QCOMPARE(pages.size(), kSheets);
    // The title, too long for 40 mm at 10 points, prints whole in a smaller size; the sheet
    // number ends at 80 mm.
    const double rightEdge = 80 / 25.4 * 72;
    for (int i = 0; i < kSheets; ++i) {
        QStringList words;
        for (const auto& [word, xMax] : pages[i])
            words << word;
        // Index 0 is sheet 1, an odd one, so "par" and "impar" change places compared with the
        // loop that printed them.
        QCOMPARE(words.join(' '),
                 QStringLiteral("Núñez y Peña Exportadora S.A. %1 Hoja %2 de %3 1/125")
                     .arg(i % 2 ? QStringLiteral("par") : QStringLiteral("impar"))
                     .arg(i + 1)
                     .arg(kSheets));
        // The title has six words, 0 to 5, and "Hoja n de 20" takes 6 to 9, so word 9 ends the
        // right-aligned field. Its edge is 20 + 60 = 80 mm, or 226.77 points. The comparison above
        // has already made sure that the word exists.
        const double numberEnd = pages[i].at(9).second;
        QVERIFY2(qAbs(numberEnd - rightEdge) < 0.5,
                 qPrintable(QStringLiteral("page %1: %2").arg(i + 1).arg(numberEnd)));
    }
}

// Supplies main and runs the slots. The .moc file has to be included after the class, because a
// Q_OBJECT class declared in a .cpp file gets its meta-object code from there.
QTEST_MAIN(ReportJobTest)
#include "tst_ReportJob.moc"
