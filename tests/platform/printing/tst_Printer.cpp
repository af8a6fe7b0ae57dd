/*
 * Exercises the printing library in two ways: jobs caught in memory by a Recorder, and jobs
 * written as real PDF files and read back with pdfinfo, pdftotext and pdfimages. A Recorder has to
 * exist before the first print of a job; the job then turns up in it once endDoc closes it, as a
 * document of pages holding items measured in millimetres. Without one, the output goes to a file
 * whose path the printer reports through lastOutputFile(). The helpers at the top run the tools,
 * set a common starting font and unit, and turn a thrown vb::Error into its number. One last test
 * sends a job through a CUPS queue, and is skipped where there is none.
 */
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "TestEnv.h"
#include "printing/Backend.h"
#include "printing/FontMap.h"
#include "printing/PaperSize.h"
#include "printing/Printer.h"
#include "printing/Printers.h"
#include "printing/Recorder.h"
#include "vb/VbError.h"

using namespace printing;

namespace {

// Only standard output comes back; the exit code is not looked at. A tool that prints nothing
// therefore shows up in the callers as a pattern that fails to match.
QString run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    // False both when the program could not be started and when it runs longer than 30 seconds, so
    // either case gives an empty string.
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Reads the count from pdfinfo's "Pages:" line. With no such line the result is -1, which no
// expected page count can equal, so a missing file or tool cannot pass for an empty document.
int pdfPages(const QString& file) {
    const QString info = run(QStringLiteral("pdfinfo"), {file});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The closing "-" makes pdftotext write to standard output, where run() picks it up. Each page's
// text ends in a form feed, which the print command test uses to tell the pages apart.
QString pdfText(const QString& file) {
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
}

// Bare file names sorted by name, without subfolders. A folder that does not exist gives an empty
// list too.
QStringList pdfFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

// The common starting point: at 10 points a Courier New character advances 0.6 em, that is 6
// points or about 2.117 mm, so the tests can work out widths by hand. The pointer returned is to
// the caller's own printer; nothing is allocated.
Printer* mmPrinter(Printer& p) {
    p.setScaleMode(Printer::Millimetres);
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(10);
    return &p;
}

// Gives 0 when the action returns normally, so comparing with 0 asserts that nothing was refused.
// Exceptions of other types are not caught here and go on to the caller.
long errorNumber(const std::function<void()>& action) {
    try {
        action();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

}  // namespace

// Qt Test runs the private slots as tests; one ending in _data is not a test but fills the table
// for its namesake, which is then called afresh for each row. The class has no fields, so a test
// has to set up its own printer, recorder and environment.
class PrinterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fontSubstitution_data();
    void fontSubstitution();
    void textWidthFollowsTheWindowsFontMetrics();
    void widthsFollowEveryFontChange_data();
    void widthsFollowEveryFontChange();
    void placement_data();
    void placement();
    void fontIsRecordedWithEveryText();
    void pageBreaks_data();
    void pageBreaks();
    void paperSizes_data();
    void paperSizes();
    void pictureOfAnyFormatUnderCrnName();
    void backgroundOfEveryPageIsReadAndEmbeddedOnce();
    void pictureFailures();
    void refusedValues();
    void killDocLeavesNoFile();
    void newPageThenEndDocGivesNoBlankSheetInPdf();
    void pdfJobsNeverOverwriteEachOther();
    void pageSizesReachThePdf();
    void copiesAreWrittenToPdf();
    void printCommandJoinsItsJobsInOnePdf_data();
    void printCommandJoinsItsJobsInOnePdf();
    void textLandsWhereItIsPlacedInPdf();
    void printersCollection();
    void printToCupsQueue();
};

// Pairs the family a program asks for with the one expected in its place. The lower-case "courier
// new" row holds the lookup to ignoring case.
void PrinterTest::fontSubstitution_data() {
    QTest::addColumn<QString>("windows");
    QTest::addColumn<QString>("installed");
    QTest::newRow("Arial") << "Arial"
                           << "Liberation Sans";
    QTest::newRow("case ignored") << "courier new"
                                  << "Liberation Mono";
    QTest::newRow("Times New Roman") << "Times New Roman"
                                     << "Liberation Serif";
    QTest::newRow("Tahoma") << "Tahoma"
                            << "Liberation Sans";
    QTest::newRow("Verdana") << "Verdana"
                             << "DejaVu Sans";
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "Liberation Sans";
    QTest::newRow("Arial Narrow") << "Arial Narrow"
                                  << "Liberation Sans Narrow";
    QTest::newRow("Courier") << "Courier"
                             << "Liberation Mono";
    QTest::newRow("Lucida Console") << "Lucida Console"
                                    << "Liberation Mono";
    // The launcher's menu: its look-alike where the machine has it, a serif face it always has
    // otherwise; never a family left for fontconfig to search for.
    QTest::newRow("Bookman Old Style")
        << "Bookman Old Style"
        << (QFontDatabase::hasFamily(QStringLiteral("URW Bookman")) ? "URW Bookman"
                                                                    : "Liberation Serif");
}

void PrinterTest::fontSubstitution() {
    QFETCH(QString, windows);
    QFETCH(QString, installed);
    // This checks the name mapping alone; the comparison after it asks Qt which family the font
    // really resolves to.
    QCOMPARE(substituteFontFamily(windows), installed);
    // The family must really be there, or text would silently change width.
    // (A family that two foundries ship is named with its foundry: "URW Bookman [urw]".)
    QCOMPARE(QFontInfo(makeFont(windows, 10)).family().section(QStringLiteral(" ["), 0, 0),
             installed);
}

void PrinterTest::textWidthFollowsTheWindowsFontMetrics() {
    Printer p(PrinterInfo{QStringLiteral("x"), {}, {}, true});
    // The expected width is 60 points * 25.4 / 72, about 21.17 mm.
    mmPrinter(p);
    // Courier New advances 0.6 em a character: ten characters at 10 points are 60 points.
    QVERIFY(qAbs(p.textWidth(QStringLiteral("ABCDEFGHIJ")) - 60 * 25.4 / 72) < 0.05);
    // Changing the name leaves the size at 10 points, so the W should take 9.44 points, about 3.33
    // mm.
    p.setFontName(QStringLiteral("Arial"));
    // Arial's "W" is 0.944 em wide.
    QVERIFY(qAbs(p.textWidth(QStringLiteral("W")) - 9.44 * 25.4 / 72) < 0.05);
    // Ten points are 3.53 mm, so a line must be about as tall as the type size or a little more,
    // and stay under 4.5 mm.
    const double heightMm = p.textHeight();
    QVERIFY(heightMm > 3.5 && heightMm < 4.5);
    // The carriage return and line feed together make one break, hence two lines; counted
    // separately they would give three.
    QVERIFY(qAbs(p.textHeight(QStringLiteral("a\r\nb")) - 2 * heightMm) < 1e-9);
    // A new scale mode only converts the result: with 1440 twips to the inch, a height of 4 mm
    // would read as about 226.8.
    p.setScaleMode(Printer::Twips);
    QVERIFY(qAbs(p.textHeight() - heightMm * 1440 / 25.4) < 1e-6);
}

// Each row has to end in a width different from that of Courier New at 10 points. The bold and
// italic rows also leave that family, because it is fixed-pitch and its styles keep the same
// advance.
void PrinterTest::widthsFollowEveryFontChange_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("name") << "Arial" << 10.0 << false << false;
    QTest::newRow("size") << "Courier New" << 14.0 << false << false;
    QTest::newRow("bold") << "Arial" << 10.0 << true << false;
    QTest::newRow("italic") << "Times New Roman" << 10.0 << false << true;
}

// Widths are remembered per font: after any change of the font the same text is measured in
// the new font, as a printer set up afresh measures it, and what is drawn takes that width.
void PrinterTest::widthsFollowEveryFontChange() {
    QFETCH(QString, name);
    QFETCH(double, size);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    // Narrow and wide letters together make the width depend on the family, and the accented ones
    // take the measure beyond ASCII.
    const QString text = QStringLiteral("Mimi Núñez");
    Printer p(PrinterInfo{QStringLiteral("x"), {}, {}, true});
    mmPrinter(p);
    const double before = p.textWidth(text);
    // Measuring another text in between shows that a remembered width belongs to its own text and
    // is not just the last one measured.
    p.textWidth(QStringLiteral("otro texto"));
    QCOMPARE(p.textWidth(text), before);
    // One property at a time, each followed by a measure, as a report sets them.
    p.setFontName(name);
    p.textWidth(text);
    p.setFontSize(size);
    p.textWidth(text);
    p.setFontBold(bold);
    p.textWidth(text);
    p.setFontItalic(italic);
    // This printer has measured nothing yet, so it has no earlier width to hand back and can serve
    // as the reference.
    Printer fresh(PrinterInfo{QStringLiteral("x"), {}, {}, true});
    fresh.setScaleMode(Printer::Millimetres);
    fresh.setFontName(name);
    fresh.setFontSize(size);
    fresh.setFontBold(bold);
    fresh.setFontItalic(italic);
    const double after = p.textWidth(text);
    QCOMPARE(after, fresh.textWidth(text));
    // Without this check, the comparison above would also hold if the setters had no effect on
    // either printer. The change must exceed 0.1 mm.
    QVERIFY2(qAbs(after - before) > 0.1,
             qPrintable(QStringLiteral("%1 %2").arg(before).arg(after)));
    // Created after the printer but before its first print, which is early enough for the job to
    // be caught.
    Recorder recorder;
    // With false the position stays at the end of the text instead of going to the next line.
    // Printing began at X 0, so the current X is then the width itself.
    p.print(text, false);
    QCOMPARE(p.currentX(), after);
    p.endDoc();
    QCOMPARE(recorder.last().pages.first().items.first().rect.width(), after);
}

// The scenario number picks the case in placement(), and the other columns are what must come out
// of it. Positions are in millimetres whatever unit the scenario prints in.
void PrinterTest::placement_data() {
    QTest::addColumn<int>("scenario");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("x");  // where the last text landed, mm
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("afterX");       // the current position afterwards, mm
    QTest::addColumn<double>("afterYLines");  // lines below the text's Y
    // Courier New 10 pt: 6 * 25.4 / 72 mm a character.
    const double ch = 6 * 25.4 / 72;
    // After a print that ends its line, X is back at 0 and not at the 20 mm the text started from,
    // and Y is one line lower.
    QTest::newRow("print at the current position") << 0 << "AB" << 20.0 << 30.0 << 0.0 << 1.0;
    QTest::newRow("no new line continues on the line")
        << 1 << "C" << 20.0 + 2 * ch << 30.0 << 0.0 << 1.0;
    // Only the part after the break is looked up: "X" is printed at 20 mm, "D" below it at the
    // left edge.
    QTest::newRow("line break starts again at X 0") << 2 << "D" << 0.0 << 30.0 << 0.0 << 1.0;
    // The scenario sets 1440 and 720 twips, one inch and half an inch, hence 25.4 and 12.7 mm.
    QTest::newRow("twips") << 3 << "E" << 25.4 << 12.7 << 0.0 << 1.0;
    QTest::newRow("centimetres") << 4 << "F" << 15.0 << 25.0 << 0.0 << 1.0;
    QTest::newRow("second Print goes one line down") << 5 << "H" << 0.0 << 31.0 << 0.0 << 1.0;
}

// Runs one scenario, then checks both where the last text was recorded and where the printer
// stands afterwards. The recorded rectangles are in millimetres, while the printer answers in its
// own scale mode and has to be converted.
void PrinterTest::placement() {
    QFETCH(int, scenario);
    QFETCH(QString, text);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, afterX);
    QFETCH(double, afterYLines);
    Recorder recorder;
    Printer p(DefaultPrinter());
    mmPrinter(p);
    // Taken before the scenario runs, because textHeight() answers in the current scale mode and
    // some scenarios change it.
    const double line = p.textHeight();
    double textY = y;
    switch (scenario) {
        case 0:
            p.setCurrentX(20);
            p.setCurrentY(30);
            p.print(text);
            break;
        case 1:
            p.setCurrentX(20);
            p.setCurrentY(30);
            // "AB" keeps the line open, so the next text starts two characters on: 20 + 2 * 2.117,
            // about 24.23 mm.
            p.print(QStringLiteral("AB"), false);
            p.print(text);
            break;
        case 2:
            p.setCurrentX(20);
            // Starting one line higher puts the second line, the one under test, at exactly 30 mm.
            p.setCurrentY(30 - line);
            p.print(QStringLiteral("X\r\n") + text);
            textY = 30;
            break;
        case 3:
            p.setScaleMode(Printer::Twips);
            p.setCurrentX(1440);
            p.setCurrentY(720);
            p.print(text);
            break;
        case 4:
            p.setScaleMode(Printer::Centimetres);
            p.setCurrentX(1.5);
            p.setCurrentY(2.5);
            p.print(text);
            break;
        case 5:
            // X is left at its initial 0. "G" starts one line above 31 mm and ends its line, which
            // brings "H" to 31 mm.
            p.setCurrentY(31 - line);
            p.print(QStringLiteral("G"));
            p.print(text);
            textY = 31;
            break;
    }
    // Brings the position back to millimetres: twips are multiplied by 25.4 / 1440, centimetres by
    // 10, and millimetres pass through both factors unchanged.
    const double afterXmm = p.currentX() * (p.scaleMode() == Printer::Twips ? 25.4 / 1440 : 1) *
                            (p.scaleMode() == Printer::Centimetres ? 10 : 1);
    const double afterYmm = p.currentY() * (p.scaleMode() == Printer::Twips ? 25.4 / 1440 : 1) *
                            (p.scaleMode() == Printer::Centimetres ? 10 : 1);
    p.endDoc();
    QCOMPARE(recorder.documents().size(), 1);
    const PrintedItem* item = Recorder::find(recorder.last().pages.first(), text);
    QVERIFY(item);
    // X is allowed 0.02 mm because one expected value is built from the nominal 0.6 em advance; Y
    // comes from the printer's own line height and must agree far more closely.
    QVERIFY2(qAbs(item->rect.x() - x) < 0.02, qPrintable(QString::number(item->rect.x())));
    QVERIFY2(qAbs(item->rect.y() - textY) < 1e-6, qPrintable(QString::number(item->rect.y())));
    QVERIFY(qAbs(afterXmm - afterX) < 1e-6);
    QVERIFY2(qAbs(afterYmm - (textY + afterYLines * line)) < 1e-6,
             qPrintable(QString::number(afterYmm)));
}

// Changes each font property between two texts of one job, so the first item must have kept the
// font it was printed with. An item holds both the name asked for and the family that replaced it.
void PrinterTest::fontIsRecordedWithEveryText() {
    Recorder recorder;
    Printer p;
    p.setScaleMode(Printer::Millimetres);
    p.setFontName(QStringLiteral("Times New Roman"));
    p.setFontSize(14);
    p.setFontBold(true);
    p.setFontItalic(true);
    p.print(QStringLiteral("Titulo"));
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(9);
    p.setFontBold(false);
    p.setFontItalic(false);
    p.setFontTransparent(false);
    p.print(QStringLiteral("cuerpo"));
    p.endDoc();
    const PrintedPage& page = recorder.last().pages.first();
    const PrintedItem* title = Recorder::find(page, QStringLiteral("Titulo"));
    const PrintedItem* body = Recorder::find(page, QStringLiteral("cuerpo"));
    QVERIFY(title && body);
    QCOMPARE(title->fontName, QStringLiteral("Times New Roman"));
    QCOMPARE(title->fontFamily, QStringLiteral("Liberation Serif"));
    QCOMPARE(title->fontSize, 14.0);
    // Transparency was not set before the title was printed, so this also fixes its default as
    // true.
    QVERIFY(title->bold && title->italic && title->transparent);
    QCOMPARE(body->fontFamily, QStringLiteral("Liberation Mono"));
    QCOMPARE(body->fontSize, 9.0);
    QVERIFY(!body->bold && !body->italic && !body->transparent);
    QVERIFY(body->rect.y() > title->rect.y() + 4);  // a 14-point line is taller than 4 mm
}

// Each script is a small program of print, page and end calls. For "TTNE" the N opens a second
// page, the E finds it empty and drops it, and one page of two lines is left.
void PrinterTest::pageBreaks_data() {
    QTest::addColumn<QString>("script");  // T prints a line, N starts a page, E ends the job
    QTest::addColumn<QList<int>>("linesPerPage");  // empty: no job at all
    QTest::newRow("one page") << "TTE" << QList<int>{2};
    QTest::newRow("two pages") << "TNTTE" << QList<int>{1, 2};
    QTest::newRow("new page then end: no blank sheet") << "TTNE" << QList<int>{2};
    // Only a blank page at the end is dropped; one with a printed page after it is kept, with zero
    // items.
    QTest::newRow("a page left blank in the middle stays") << "TNNTE" << QList<int>{1, 0, 1};
    QTest::newRow("nothing printed: no job") << "E" << QList<int>{};
    // The check looks at the last job only: the first has one line, the second the two expected
    // here.
    QTest::newRow("jobs follow each other") << "TETTE" << QList<int>{2};
}

// Plays the script one letter at a time on a single printer, then compares the pages and the items
// on each with the list.
void PrinterTest::pageBreaks() {
    QFETCH(QString, script);
    QFETCH(QList<int>, linesPerPage);
    Recorder recorder;
    Printer p;
    mmPrinter(p);
    for (QChar c : script) {
        if (c == QLatin1Char('T'))
            p.print(QStringLiteral("linea"));
        else if (c == QLatin1Char('N'))
            p.newPage();
        else
            p.endDoc();
    }
    // With no document recorded there is no last() to look at, so the test ends here.
    if (linesPerPage.isEmpty()) {
        QVERIFY(recorder.documents().isEmpty());
        return;
    }
    const PrintedDocument& doc = recorder.last();
    QCOMPARE(doc.pages.size(), linesPerPage.size());
    for (int i = 0; i < linesPerPage.size(); ++i) {
        QCOMPARE(doc.pages[i].items.size(), linesPerPage[i]);
        if (!doc.pages[i].items.isEmpty())  // every page starts at the top
            QCOMPARE(doc.pages[i].items.first().rect.y(), 0.0);
    }
}

// Sizes are given as the sheet lies: in the landscape row the 148 x 210 mm of an A5 are swapped to
// 210 x 148.
void PrinterTest::paperSizes_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSizeF>("mm");  // width and height of the sheet as it lies
    QTest::newRow("A4") << 9 << 1 << QSizeF(210, 297);
    QTest::newRow("Letter") << 1 << 1 << QSizeF(215.9, 279.4);
    QTest::newRow("Legal") << 5 << 1 << QSizeF(215.9, 355.6);
    QTest::newRow("Folio") << 14 << 1 << QSizeF(215.9, 330.2);
    QTest::newRow("A3") << 8 << 1 << QSizeF(297, 420);
    QTest::newRow("A5 landscape") << 11 << 2 << QSizeF(210, 148);
}

// Prints one page on the default paper and a second on the row's paper, then checks that the
// change touched the second alone. The first must still report 9, the default.
void PrinterTest::paperSizes() {
    QFETCH(int, paper);
    QFETCH(int, orientation);
    QFETCH(QSizeF, mm);
    Recorder recorder;
    Printer p;
    mmPrinter(p);
    p.print(QStringLiteral("first"));
    p.newPage();
    // The size set after NewPage and before drawing is the new page's.
    p.setPaperSize(paper);
    p.setOrientation(orientation);
    p.print(QStringLiteral("second"));
    p.endDoc();
    const PrintedDocument& doc = recorder.last();
    QCOMPARE(doc.pages.first().paperSize, 9);
    const PrintedPage& page = doc.pages[1];
    QCOMPARE(page.paperSize, paper);
    // Page size and orientation are recorded separately; QPageLayout combines them into the sheet
    // as it lies, with width and height swapped for landscape.
    const QSizeF size =
        QPageLayout(page.pageSize, page.orientation, {}).fullRect(QPageLayout::Millimeter).size();
    QVERIFY2(qAbs(size.width() - mm.width()) < 0.6 && qAbs(size.height() - mm.height()) < 0.6,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    // The two conversions must undo each other, so that a paper number survives the trip through a
    // page size.
    QCOMPARE(paperForPageSize(pageSizeForPaper(paper)), paper);
    // The scale is in millimetres here, so the printable width can be compared with the sheet's
    // directly, also in landscape.
    QCOMPARE(p.scaleWidth(), size.width());  // the PDF and recording devices print edge to edge
}

// Saves a PNG under the name .crn and paints it, so the format has to be recognised from the
// content, not the extension. The first half looks at the recorded item, the second at the
// finished PDF.
void PrinterTest::pictureOfAnyFormatUnderCrnName() {
    TestEnv env;
    const QString file = env.path(QStringLiteral("FORMS/fondo.crn"));
    QDir().mkpath(QFileInfo(file).absolutePath());
    QImage image(60, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 10; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            image.setPixel(x, y, qRgb(0, 0, 0));
    // The format is named outright because QImage would otherwise choose it from the extension,
    // and .crn stands for none.
    QVERIFY(image.save(file, "PNG"));

    {
        // The recorder lives only within this block; once it is gone, the job further down is
        // written to a file.
        Recorder recorder;
        Printer p;
        mmPrinter(p);
        p.paintPicture(file, 3, 4, 177, 256);
        p.endDoc();
        const PrintedItem& item = recorder.last().pages.first().items.first();
        QCOMPARE(item.kind, PrintedItem::Picture);
        QCOMPARE(item.rect, QRectF(3, 4, 177, 256));
        // The picture keeps its own 60 x 80 pixels; the rectangle only says how large it is drawn.
        QCOMPARE(item.image.size(), QSize(60, 80));
        QCOMPARE(item.pictureFile, file);
    }
    // Through to a real PDF file.
    Printer p(DefaultPrinter());
    mmPrinter(p);
    p.setDocumentName(QStringLiteral("fondo"));
    p.paintPicture(file, 0, 0, 100, 120);
    p.print(QStringLiteral("sobre el fondo"));
    p.endDoc();
    QVERIFY(QFileInfo::exists(p.lastOutputFile()));
    const QString images =
        run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), p.lastOutputFile()});
    // A pdfimages row begins with page, number, type, width and height, so the pattern asks for an
    // image on page 1 still at 60 by 80 pixels.
    QVERIFY2(images.contains(
                 QRegularExpression(QStringLiteral("\\n\\s*1\\s+\\d+\\s+image\\s+60\\s+80"))),
             qPrintable(images));
    QVERIFY(pdfText(p.lastOutputFile()).contains(QStringLiteral("sobre el fondo")));
}

// Fifty pages over one form: the pages share the one picture read, and the PDF file holds it
// once; the next job reads the file again, so a form replaced between prints is the one printed.
void PrinterTest::backgroundOfEveryPageIsReadAndEmbeddedOnce() {
    TestEnv env;
    const QString file = env.path(QStringLiteral("FORMS/prld2.crn"));
    QDir().mkpath(QFileInfo(file).absolutePath());
    QImage image(60, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QVERIFY(image.save(file, "PNG"));
    // Takes the printer by reference so that one printer can run several jobs in turn. A new page
    // is opened only from the second round on, which gives exactly as many pages as asked for.
    const auto printPages = [&](Printer& p, int pages) {
        mmPrinter(p);
        for (int page = 1; page <= pages; ++page) {
            if (page > 1)
                p.newPage();
            p.paintPicture(file, 0, 0, 177, 256);
            p.print(QStringLiteral("hoja %1").arg(page));
        }
        p.endDoc();
    };
    qint64 firstJob = 0;
    {
        Recorder recorder;
        Printer p;
        printPages(p, 3);
        // QImage copies that share their data have the same cacheKey(), while a file loaded again
        // gets a new one. The number of different keys thus tells how often the picture was read:
        // once for three pages.
        QSet<qint64> read;
        for (const PrintedPage& page : recorder.last().pages)
            read.insert(page.items.first().image.cacheKey());
        QCOMPARE(read.size(), 1);
        firstJob = *read.begin();
        // Replaces the form under the same path between two jobs of the same printer. The second
        // job must show black, which a picture kept from the first would not.
        image.fill(Qt::black);
        QVERIFY(image.save(file, "PNG"));
        printPages(p, 1);
        const QImage again = recorder.last().pages.first().items.first().image;
        QVERIFY(again.cacheKey() != firstJob);
        QCOMPARE(again.pixel(0, 0), qRgb(0, 0, 0));
    }
    Printer p(DefaultPrinter());
    p.setDocumentName(QStringLiteral("cincuenta"));
    printPages(p, 50);
    QCOMPARE(pdfPages(p.lastOutputFile()), 50);
    const QString images =
        run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), p.lastOutputFile()});
    // One row per page that shows a picture; its eleventh column is the picture's object.
    QSet<QString> objects;
    int shown = 0;
    const QStringList rows = images.split(u'\n');
    for (const QString& line : rows) {
        // simplified() reduces the padding between columns to single spaces, without which the
        // column numbers would not hold.
        const QStringList columns = line.simplified().split(u' ');
        // The heading has "type" in the third column and so is not counted; the length check
        // guards the access to the eleventh.
        if (columns.size() > 10 && columns.at(2) == QLatin1String("image")) {
            objects.insert(columns.at(10));
            ++shown;
        }
    }
    // Both counts are needed: fifty rows prove that the picture is shown on the pages, and one
    // object proves that they all refer to the same data.
    QCOMPARE(shown, 50);
    QCOMPARE(objects.size(), 1);
}

// Tells two failures apart: a path with no file raises the file-not-found number, a file that is
// no picture raises 481.
void PrinterTest::pictureFailures() {
    TestEnv env;
    Recorder recorder;
    Printer p;
    mmPrinter(p);
    QCOMPARE(errorNumber([&] { p.paintPicture(env.path(QStringLiteral("no.crn")), 0, 0, 1, 1); }),
             long(vb::kFileNotFound));
    TestEnv::writeFile(env.path(QStringLiteral("texto.crn")), "not a picture at all");
    QCOMPARE(
        errorNumber([&] { p.paintPicture(env.path(QStringLiteral("texto.crn")), 0, 0, 1, 1); }),
        481L);
    // Neither failure may have opened a job, or this call would record a document.
    p.endDoc();
    QVERIFY(recorder.documents().isEmpty());  // a failed picture draws nothing
}

// Values out of range raise 380, and for the paper size the old value is seen to stay in place.
// The second half covers a refusal that depends on state: the device cannot be changed while a job
// is open.
void PrinterTest::refusedValues() {
    Recorder recorder;
    Printer p;
    QCOMPARE(errorNumber([&] { p.setPaperSize(999); }), 380L);
    QCOMPARE(p.paperSize(), 9);
    QCOMPARE(errorNumber([&] { p.setScaleMode(3); }), 380L);
    QCOMPARE(errorNumber([&] { p.setOrientation(0); }), 380L);
    QCOMPARE(errorNumber([&] { p.setCopies(0); }), 380L);
    // Printing opens the job, so setDevice() is refused until killDoc() has closed it; the same
    // call then succeeds.
    p.print(QStringLiteral("x"));
    QCOMPARE(errorNumber([&] { p.setDevice(DefaultPrinter()); }), long(vb::kInvalidProcedureCall));
    p.killDoc();
    QCOMPARE(errorNumber([&] { p.setDevice(DefaultPrinter()); }), 0L);
}

// Cancels a job that already has two pages. An endDoc() after that has nothing to end, so it
// reports no file and leaves none in the folder.
void PrinterTest::killDocLeavesNoFile() {
    TestEnv env;
    {
        // The inner block destroys the printer before the folder is read, so anything its
        // destructor sent would be found.
        Printer p;
        mmPrinter(p);
        p.print(QStringLiteral("cancelado"));
        p.newPage();
        p.print(QStringLiteral("cancelado 2"));
        p.killDoc();
        QVERIFY(!p.jobOpen());
        p.endDoc();
        QVERIFY(p.lastOutputFile().isEmpty());
    }  // nor does the end of the printer object send anything
    QVERIFY(pdfFiles(env.pdfDir()).isEmpty());
}

void PrinterTest::newPageThenEndDocGivesNoBlankSheetInPdf() {
    TestEnv env;
    Printer p;
    mmPrinter(p);
    p.setDocumentName(QStringLiteral("Anexo I"));
    p.print(QStringLiteral("ANEXO I"));
    p.newPage();
    p.print(QStringLiteral("segunda hoja"));
    // Opens a third page that stays empty; the file must have two.
    p.newPage();
    p.endDoc();
    QCOMPARE(pdfPages(p.lastOutputFile()), 2);
    const QString text = pdfText(p.lastOutputFile());
    QVERIFY(text.contains(QStringLiteral("ANEXO I")));
    QVERIFY(text.contains(QStringLiteral("segunda hoja")));
}

// One printer ends three jobs under the same document name, and each must get its own file inside
// the PDF folder, though the name contains path separators.
void PrinterTest::pdfJobsNeverOverwriteEachOther() {
    TestEnv env;
    Printer p;
    mmPrinter(p);
    p.setDocumentName(QStringLiteral("../fuera/Certificado 1/125"));
    for (int i = 0; i < 3; ++i) {
        p.print(QStringLiteral("job %1").arg(i));
        p.endDoc();
    }
    const QStringList files = pdfFiles(env.pdfDir());
    QCOMPARE(files.size(), 3);
    // Slashes become underscores and the leading dots disappear, so "../fuera/Certificado 1/125"
    // gives "_fuera_Certificado 1_125". Groups of eight, six and three digits and a closing number
    // follow, which keep the names apart.
    const QRegularExpression name(
        QStringLiteral("^_fuera_Certificado 1_125-\\d{8}-\\d{6}-\\d{3}-\\d+\\.pdf$"));
    for (const QString& f : files)
        QVERIFY2(name.match(f).hasMatch(), qPrintable(f));
    // The folder named in the title must not have appeared beside the PDF folder.
    QVERIFY(!QDir(env.pdfDir() + QStringLiteral("/..")).exists(QStringLiteral("fuera")));
    QCOMPARE(QFileInfo(p.lastOutputFile()).absolutePath(), QDir(env.pdfDir()).absolutePath());
}

void PrinterTest::pageSizesReachThePdf() {
    TestEnv env;
    Printer p;
    mmPrinter(p);
    p.print(QStringLiteral("A4"));
    p.newPage();
    // Paper 5 is Legal: 355.6 x 215.9 mm are 14 x 8.5 inches, at 72 points an inch 1008 x 612 when
    // lying.
    p.setPaperSize(5);
    p.setOrientation(Printer::Landscape);
    p.print(QStringLiteral("Legal apaisado"));
    p.endDoc();
    // Given a page range, pdfinfo prints a size line for each page, which the patterns below rely
    // on to tell the two apart.
    const QString info = run(QStringLiteral("pdfinfo"),
                             {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                              QStringLiteral("2"), p.lastOutputFile()});
    // Points: A4 595 x 842; Legal lying 1008 x 612.
    QVERIFY2(info.contains(
                 QRegularExpression(QStringLiteral("Page\\s+1 size:\\s+595(\\.\\d+)? x 84[12]"))),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page\\s+2 size:\\s+1008 x 612"))),
             qPrintable(info));
}

// The copies are written out as pages: two sheets times three copies make six.
void PrinterTest::copiesAreWrittenToPdf() {
    TestEnv env;
    Printer p;
    mmPrinter(p);
    p.setCopies(3);
    p.print(QStringLiteral("hoja 1"));
    p.newPage();
    p.print(QStringLiteral("hoja 2"));
    p.endDoc();
    QCOMPARE(pdfPages(p.lastOutputFile()), 6);
}

// The last row fixes the order of copies: two jobs in two copies give 1, 2, 1, 2 and not 1, 1, 2,
// 2.
void PrinterTest::printCommandJoinsItsJobsInOnePdf_data() {
    QTest::addColumn<int>("jobs");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QStringList>("sheets");  // the texts of the file's pages, in order
    QTest::newRow("no job, no file") << 0 << 1 << QStringList();
    QTest::newRow("three jobs") << 3 << 1 << QStringList{"hoja 1", "hoja 2", "hoja 3"};
    QTest::newRow("copies collated")
        << 2 << 2 << QStringList{"hoja 1", "hoja 2", "hoja 1", "hoja 2"};
}

// The jobs of one print command make one file, named after the command, whose pages follow
// the order the jobs ended in (with copies, the whole set again).
void PrinterTest::printCommandJoinsItsJobsInOnePdf() {
    QFETCH(int, jobs);
    QFETCH(int, copies);
    QFETCH(QStringList, sheets);
    TestEnv env;
    const QString folder = pdfFolder();
    QString output;
    {
        // The command has to exist while the jobs are printed, since it is what joins them. Each
        // job has its own Printer and names the same output file as soon as it ends.
        PrintCommand command(QStringLiteral("Certificado 1-7 Núñez/Peña"));
        for (int j = 1; j <= jobs; ++j) {
            Printer p(*findPrinter(pdfPrinterName()));
            mmPrinter(p);
            p.setCopies(copies);
            p.print(QStringLiteral("hoja %1").arg(j));
            p.endDoc();
            QCOMPARE(p.lastOutputFile(), command.outputFile());
        }
        // The command is finished before its file is read; until then further jobs can still be
        // added.
        command.finish();
        output = command.outputFile();
    }
    const QStringList files = pdfFiles(folder);
    if (sheets.isEmpty()) {
        QVERIFY2(files.isEmpty(), qPrintable(files.join(',')));
        return;
    }
    QCOMPARE(files.size(), 1);
    QCOMPARE(QDir(folder).filePath(files.first()), output);
    // The slash in the title becomes an underscore while the accented letters stay as they are.
    QVERIFY2(files.first().startsWith(QStringLiteral("Certificado 1-7 Núñez_Peña-")),
             qPrintable(files.first()));
    QCOMPARE(pdfPages(output), int(sheets.size()));
    // The form feed after the last page leaves an extra empty entry at the end, which the loop
    // does not reach. The page count was checked just before, so there is an entry for each
    // expected sheet.
    const QStringList pages = pdfText(output).split(QLatin1Char('\f'));
    for (int i = 0; i < sheets.size(); ++i)
        QCOMPARE(pages.at(i).trimmed(), sheets.at(i));
}

// Checks the position in the finished file, not the recorded one: pdftotext -bbox gives each
// word's box in points from the top left corner.
void PrinterTest::textLandsWhereItIsPlacedInPdf() {
    TestEnv env;
    Printer p;
    mmPrinter(p);
    p.setCurrentX(20);
    p.setCurrentY(30);
    p.print(QStringLiteral("MARCA"));
    p.endDoc();
    const QString box = run(QStringLiteral("pdftotext"),
                            {QStringLiteral("-bbox"), p.lastOutputFile(), QStringLiteral("-")});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>MARCA<"))
            .match(box);
    QVERIFY2(m.hasMatch(), qPrintable(box));
    // The PDF sheet is printable from its edge: 20 mm and 30 mm from the corner, in points.
    QVERIFY2(qAbs(m.captured(1).toDouble() - 20 / 25.4 * 72) < 0.5, qPrintable(m.captured(1)));
    // Twenty and thirty millimetres are about 56.69 and 85.04 points; the vertical check is
    // allowed a whole point, the horizontal one half.
    QVERIFY2(qAbs(m.captured(2).toDouble() - 30 / 25.4 * 72) < 1.0, qPrintable(m.captured(2)));
}

// The PDF printer is the last in the list, so a list of one holds just that. The default must be
// one of those listed.
void PrinterTest::printersCollection() {
    const QList<PrinterInfo> list = Printers();
    QVERIFY(!list.isEmpty());
    QCOMPARE(list.last().deviceName, pdfPrinterName());
    QVERIFY(list.last().isPdf);
    QVERIFY(list.contains(DefaultPrinter()));

    // The reference is taken before the selection changes and must show the new device afterwards,
    // so callers may hold on to it.
    Printer& current = CurrentPrinter();
    QVERIFY(SetCurrentPrinter(pdfPrinterName()));
    QCOMPARE(current.deviceName(), pdfPrinterName());
    // Exact names only: no match keeps the printer there was.
    QVERIFY(!SetCurrentPrinter(QStringLiteral("No existe")));
    QVERIFY(!SetCurrentPrinter(pdfPrinterName().toLower()));
    QVERIFY(!SetCurrentPrinter(QString()));
    QCOMPARE(current.deviceName(), pdfPrinterName());
    // With only the PDF printer there is no other device to switch to.
    if (list.size() > 1) {
        QVERIFY(SetCurrentPrinter(list.first().deviceName));
        QCOMPARE(CurrentPrinter().device(), list.first());
    }
}

// Needs a running scheduler and a queue named PDF, and is skipped if either is missing. The job
// leaves the program here, so its result has to be looked for on disk by name and time.
void PrinterTest::printToCupsQueue() {
    if (!run(QStringLiteral("lpstat"), {QStringLiteral("-r")})
             .contains(QStringLiteral("is running")))
        QSKIP("the CUPS scheduler is not running");
    const std::optional<PrinterInfo> queue = findPrinter(QStringLiteral("PDF"));
    if (!queue)
        QSKIP("CUPS runs but has no queue named PDF");
    const QByteArray saved = qgetenv("COMEX_PRINT_TO_PDF");
    qunsetenv("COMEX_PRINT_TO_PDF");
    // One second early, so that a file time rounded down to the second does not count as older
    // than the job.
    const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
    // The milliseconds make the title differ from run to run, so a file left by an earlier one is
    // not taken for this job's.
    const QString token = QStringLiteral("cupsprueba%1").arg(QDateTime::currentMSecsSinceEpoch());
    {
        Printer p(*queue);
        mmPrinter(p);
        p.setDocumentName(token);
        p.setCurrentX(20);
        p.setCurrentY(20);
        p.print(token);
        p.endDoc();
        // A job sent to a queue has no output file of its own to report.
        QVERIFY(p.lastOutputFile().isEmpty());
    }
    qputenv("COMEX_PRINT_TO_PDF", saved);

    // cups-pdf writes under its "Out" folder (per user) or its anonymous spool folder.
    QStringList folders{QStringLiteral("/var/spool/cups-pdf"), QDir::homePath() + "/PDF"};
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly)) {
        // Adds the folder configured on this machine: a line "Out ${HOME}/PDF" yields the PDF
        // folder in the home directory. Lines commented out do not start with "Out " and are
        // passed over; if the file cannot be opened, the two usual folders remain.
        for (const QString& line : QString::fromUtf8(conf.readAll()).split('\n')) {
            if (line.startsWith(QStringLiteral("Out ")))
                folders << line.mid(4).trimmed().replace(QStringLiteral("${HOME}"),
                                                         QDir::homePath());
        }
    }
    QString found;
    // Walks the folders anew at each call, because the queue writes its file some time after
    // endDoc() has returned. The path is kept in found for the checks that follow.
    const auto lookForIt = [&] {
        for (const QString& folder : folders) {
            QDirIterator it(folder, {QStringLiteral("*.pdf")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString file = it.next();
                // The queue names its file after the job's title.
                if (QFileInfo(file).fileName().contains(token) &&
                    QFileInfo(file).lastModified() >= start)
                    found = file;
            }
        }
        return !found.isEmpty();
    };
    // Repeats the search until it succeeds or 60 seconds have gone by.
    QTRY_VERIFY_WITH_TIMEOUT(lookForIt(), 60000);
    QVERIFY2(!found.isEmpty(), "the queue produced no PDF for the job");
    // The file can be seen before it is completely written; pdfPages() then gives -1, so the count
    // is tried again for up to ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(pdfPages(found), 1, 10000);
    QFile::remove(found);
}

// Sets up the application object before the tests run, which Qt needs for its font database. The
// .moc file is included because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(PrinterTest)
#include "tst_Printer.moc"
