/*
 * Prints small documents to a recorder and checks where each picture and text lands in
 * millimetres, and with which font, paper and page. A test opens pages, may set the printable
 * area, adds items whose positions are strings, and calls imprimir(); the recorder then holds one
 * document for each finished job. Positions are worked out while printing, and the shift that
 * centres a page's picture also moves the texts of that page. Errors differ in reach: some cost a
 * single text, some the pictures of a page and some the whole job, and cleanup() requires that no
 * job stays open after any of them.
 */
#include <QtTest/QTest>
#include <cmath>

#include "DocumentCalls.h"
#include "TestEnv.h"
#include "automation/CreateObject.h"
#include "automation/Registry.h"
#include "printing/Printer.h"
#include "printing/Printers.h"
#include "printing/Recorder.h"
#include "quillan2/Cls_Main.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"

using automation::Object;
using printing::PrintedItem;

namespace {

constexpr double kTolerance = 0.001;

// Works on the test program's own copy of the classes, while pluginDocument() goes through the
// component registry.
Object newDocument() {
    return Object::adopt(quillan2::createClass(QStringLiteral("Cls_Main")));
}

// The document of the component plugin, which prints on its own printer object; the test's
// recorder must still see its jobs.
Object pluginDocument() {
    // Registration has to come first, because the name given to CreateObject() is looked up among
    // the registered components. A failure ends the process, as there is no object to return.
    const automation::RegistrationResult r =
        automation::registerComponent(QStringLiteral(QUILLAN2_PLUGIN));
    if (!r.ok)
        qFatal("%s", qPrintable(r.error));
    return automation::CreateObject(QStringLiteral("Quillan2.Cls_Main"));
}

}  // namespace

class PrintLoopTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> env_;
    std::unique_ptr<printing::Recorder> recorder_;
    // Path of a picture file that init() writes anew for each test, so adding it as an image gives
    // something that can really be drawn.
    QString form_;

    // QCOMPARE contains a bare return, which does not compile in a function that returns a
    // reference; the lambda gives it a void function to leave. A wrong count is therefore recorded
    // as a failure without ending the calling test. The reference points into the recorder and
    // should be used before another job is printed.
    const printing::PrintedPage& onlyPage() {
        [&] { QCOMPARE(recorder_->documents().size(), 1); }();
        return recorder_->last().pages.first();
    }

private Q_SLOTS:
    void init() {
        // The environment is set up with a comma here. Text positions still take the point as
        // decimal sign: "12,5" is read as 12 and "12.5" as twelve and a half.
        env_ = std::make_unique<TestEnv>(QLatin1Char(','));
        QVERIFY(automation::registerComponent(QStringLiteral(KETTRIN_PLUGIN)).ok);
        recorder_ = std::make_unique<printing::Recorder>();
        printing::Printer& printer = printing::CurrentPrinter();
        // Drops a job that an earlier test may have left open, so its pages cannot turn up in this
        // test's document.
        printer.killDoc();
        QVERIFY(printing::SetCurrentPrinter(printing::pdfPrinterName()));
        printer.setPaperSize(9);
        // The printer outlives a single test, so properties that tests change, such as paper and
        // bold, are put back to known values.
        printer.setFontBold(false);
        form_ = env_->path(QStringLiteral("Formularios/FORMS/form.crn"));
        // The folder has to exist before the picture file can be written into it.
        QDir().mkpath(QFileInfo(form_).absolutePath());
        writeFormPicture(form_);
    }
    void cleanup() {
        // Checked after every test, also those that provoke an error: printing has to end or drop
        // its job in all cases.
        QVERIFY(!printing::CurrentPrinter().jobOpen());
        recorder_.reset();
        env_.reset();
    }

    // X is the rounded position plus half of what the picture leaves of the area: (204 - 177) / 2
    // = 13.5, and 18.5 with position 5. With width 0 but a height the same sum gives (0 - 177) / 2
    // = -88.5. Position 2.5 rounds to 2, which makes 15.5. With both at 0 nothing is centred and 7
    // stays 7.
    void picturePlacement_data() {
        QTest::addColumn<double>("areaWidth");
        QTest::addColumn<double>("areaHeight");
        QTest::addColumn<QString>("posX");
        QTest::addColumn<double>("expectedX");
        QTest::newRow("centred across the area") << 204.0 << 285.0 << "0" << 13.5;
        QTest::newRow("offset from the centre") << 204.0 << 285.0 << "5" << 18.5;
        QTest::newRow("no area: as given") << 0.0 << 0.0 << "7" << 7.0;
        QTest::newRow("height only: centred over 0") << 0.0 << 285.0 << "0" << -88.5;
        QTest::newRow("position rounded half to even") << 204.0 << 285.0 << "2.5" << 15.5;
    }
    void picturePlacement() {
        QFETCH(double, areaWidth);
        QFETCH(double, areaHeight);
        QFETCH(QString, posX);
        QFETCH(double, expectedX);
        ui::DialogScript script;
        // Setting an area with a zero side shows a warning box, so those rows need an answer
        // queued before area() is called.
        if (areaWidth == 0 || areaHeight == 0)
            script.answer(ui::vbOK);
        DocumentCalls doc(newDocument());
        doc.newPage();
        doc.area(areaWidth, areaHeight);
        doc.addImage(form_, posX, QStringLiteral("3"), QStringLiteral("177"),
                     QStringLiteral("256"));
        doc.imprimir();
        const QList<PrintedItem> pictures = itemsOf(onlyPage(), PrintedItem::Picture);
        QCOMPARE(pictures.size(), 1);
        // Just X is moved. The Y of 3 and the size of 177 by 256 are expected as given, even
        // though the area is higher than the picture.
        QCOMPARE(pictures[0].rect, QRectF(expectedX, 3, 177, 256));
        QVERIFY(!pictures[0].image.isNull());
    }

    // Text positions become whole millimetres, halves going to the even neighbour: 12.5 gives 12,
    // 13.5 gives 14 and 20.5 gives 20. Blanks inside a number are skipped, so " 3 1" is 31, and
    // "x" counts as 0. A picture 210 wide on an area of 215.9 adds 2.95 and takes 10 to 13; one
    // 177 wide adds 19.45 and takes it to 29.
    void textPlacement_data() {
        QTest::addColumn<QString>("pictureWidth");  // empty: no picture on the page
        QTest::addColumn<QString>("pictureFile");
        QTest::addColumn<QString>("posX");
        QTest::addColumn<QString>("posY");
        QTest::addColumn<double>("expectedX");
        QTest::addColumn<double>("expectedY");
        QTest::newRow("half goes down to even") << ""
                                                << ""
                                                << "12.5"
                                                << "20" << 12.0 << 20.0;
        QTest::newRow("half goes up to even") << ""
                                              << ""
                                              << "13.5"
                                              << "20.5" << 14.0 << 20.0;
        QTest::newRow("comma ends the number") << ""
                                               << ""
                                               << "12,5"
                                               << "7" << 12.0 << 7.0;
        QTest::newRow("blanks skipped") << ""
                                        << ""
                                        << " 3 1"
                                        << "x" << 31.0 << 0.0;
        QTest::newRow("shifted with the picture") << "210"
                                                  << "form"
                                                  << "10"
                                                  << "30" << 13.0 << 30.0;
        QTest::newRow("shift by a narrow picture") << "177"
                                                   << "form"
                                                   << "10"
                                                   << "30" << 29.0 << 30.0;
        QTest::newRow("missing picture file still shifts") << "210"
                                                           << "missing"
                                                           << "10"
                                                           << "30" << 13.0 << 30.0;
    }
    void textPlacement() {
        QFETCH(QString, pictureWidth);
        QFETCH(QString, pictureFile);
        QFETCH(QString, posX);
        QFETCH(QString, posY);
        QFETCH(double, expectedX);
        QFETCH(double, expectedY);
        DocumentCalls doc(newDocument());
        doc.newPage();
        // The area is set in every row, so the rows without a picture also show that an area alone
        // does not move a text.
        doc.area(215.9, 279.4);
        // Added before the picture, yet it is shifted by it: the place of a text is worked out
        // when the page is printed, not when the text is added.
        doc.addText(QStringLiteral("campo"), posX, posY);
        if (!pictureWidth.isEmpty())
            doc.addImage(
                pictureFile == QLatin1String("form") ? form_
                                                     : env_->path(QStringLiteral("no/existe.crn")),
                QStringLiteral("0"), QStringLiteral("0"), pictureWidth, QStringLiteral("270"));
        doc.imprimir();
        const PrintedItem* text = printing::Recorder::find(onlyPage(), QStringLiteral("campo"));
        QVERIFY(text);
        QCOMPARE(text->rect.x(), expectedX);
        QCOMPARE(text->rect.y(), expectedY);
        // A picture whose file is missing is not drawn, though its width has already shifted the
        // text.
        QCOMPARE(itemsOf(onlyPage(), PrintedItem::Picture).size(),
                 pictureFile == QLatin1String("form") ? 1 : 0);
    }

    void textStyle() {
        // Bold is switched on beforehand so that the check further down can show that printing
        // switches it off.
        printing::CurrentPrinter().setFontBold(true);
        DocumentCalls doc(newDocument());
        doc.newPage();
        // The size is read up to the first character that does not belong to a number, so "12.5
        // pt" gives 12.5.
        doc.addText(QStringLiteral("uno"), QStringLiteral("10"), QStringLiteral("10"),
                    QStringLiteral("Courier New"), QStringLiteral("12.5 pt"));
        doc.addText(QStringLiteral("dos"), QStringLiteral("10"), QStringLiteral("20"),
                    QStringLiteral("Times New Roman"), QStringLiteral("8"));
        doc.imprimir();
        const PrintedItem* uno = printing::Recorder::find(onlyPage(), QStringLiteral("uno"));
        const PrintedItem* dos = printing::Recorder::find(onlyPage(), QStringLiteral("dos"));
        // find() gives null for a text that was not printed, so both pointers are checked before
        // they are used.
        QVERIFY(uno && dos);
        QCOMPARE(uno->fontName, QStringLiteral("Courier New"));
        QCOMPARE(uno->fontSize, 12.5);
        QCOMPARE(uno->bold, false);
        QCOMPARE(uno->transparent, true);
        QCOMPARE(dos->fontName, QStringLiteral("Times New Roman"));
        // The second text has its own font and size, which shows that the style is set for each
        // item and not once for the page.
        QCOMPARE(dos->fontSize, 8.0);
    }

    // Only the exact text "R" aligns to the right. A lower-case "r", an empty string and other
    // words all start at X.
    void orientation_data() {
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("endsAtX");
        QTest::newRow("R ends at X") << "R"
                                     << "ABC" << true;
        QTest::newRow("lower-case r starts at X") << "r"
                                                  << "ABC" << false;
        QTest::newRow("empty starts at X") << ""
                                           << "ABC" << false;
        QTest::newRow("any other text starts at X") << "Orientacion"
                                                    << "ABC" << false;
        QTest::newRow("R with lines: widest line ends at X") << "R"
                                                             << "A\r\nWWWW\r\nB" << true;
    }
    void orientation() {
        QFETCH(QString, orientation);
        QFETCH(QString, text);
        QFETCH(bool, endsAtX);
        DocumentCalls doc(newDocument());
        doc.newPage();
        doc.addText(text, QStringLiteral("100"), QStringLiteral("40"), QStringLiteral("Arial"),
                    QStringLiteral("10"), orientation);
        doc.imprimir();
        double widest = 0;
        // Splits in the same places as the printing does, so that there is one expected item for
        // each line.
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        for (const QString& line : lines)
            widest = qMax(widest, textWidthMm(QStringLiteral("Arial"), 10, line));
        // The block is placed by its widest line. For "A", "WWWW" and "B" the width of "WWWW" is
        // taken from 100, and the two short lines start at that same X instead of ending at 100.
        // The result is rounded to single precision, whose step near 100 is below 0.00001 and so
        // well within the tolerance of 0.0001.
        const double start = endsAtX ? float(100 - float(widest)) : 100.0;
        const QList<PrintedItem> printed = itemsOf(onlyPage(), PrintedItem::Text);
        QCOMPARE(printed.size(), lines.size());
        for (const PrintedItem& item : printed)
            QVERIFY2(std::abs(item.rect.x() - start) < 0.0001,
                     qPrintable(QStringLiteral("%1 starts at %2, not %3")
                                    .arg(item.text)
                                    .arg(item.rect.x())
                                    .arg(start)));
    }

    // The modifying call has no argument for the orientation, and the item does not keep its old
    // "R": the new text starts at 100 instead of ending there.
    void modifiedTextLosesItsOrientation() {
        DocumentCalls doc(newDocument());
        doc.newPage();
        doc.addText(QStringLiteral("ABC"), QStringLiteral("100"), QStringLiteral("40"),
                    QStringLiteral("Arial"), QStringLiteral("10"), QStringLiteral("R"));
        QString t = QStringLiteral("XYZ"), x = QStringLiteral("100"), y = QStringLiteral("40"),
                f = QStringLiteral("Arial"), s = QStringLiteral("10");
        doc.object().call(
            QStringLiteral("SET_ModificarTexto"),
            {qint16(1), automation::Arg::byRef(t), automation::Arg::byRef(x),
             automation::Arg::byRef(y), automation::Arg::byRef(f), automation::Arg::byRef(s),
             automation::Arg::byRef(doc.errorName), automation::Arg::byRef(doc.errorOccurred)});
        doc.imprimir();
        QCOMPARE(printing::Recorder::find(onlyPage(), QStringLiteral("XYZ"))->rect.x(), 100.0);
    }

    // Lines of a text item: expected texts and top offsets (in line heights, plus extra mm per
    // line) from the item's Y.
    void lines_data() {
        // With a line height of about 4 mm the lines from Y 40 end near 44, 48 and 52, so a limit
        // of 49 keeps two. From 47 the first line would already pass 50 and nothing is printed.
        // Without a limit 999 applies: 990 leaves room for a line, 996 does not.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("posY");
        QTest::addColumn<QString>("limY");
        QTest::addColumn<QString>("vSpace");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<double>("extraPerLine");
        QTest::newRow("CR LF gives three lines")
            << "uno\r\ndos\r\ntres"
            << "40" << QString() << QString() << QStringList{"uno", "dos", "tres"} << 0.0;
        // The empty line after the last CR LF takes part in the layout but leaves no recorded
        // text.
        QTest::newRow("trailing CR LF: empty last line")
            << "uno\r\n"
            << "40" << QString() << QString() << QStringList{"uno"} << 0.0;
        QTest::newRow("extra space above every line")
            << "uno\r\ndos\r\ntres"
            << "40" << QString() << "2" << QStringList{"uno", "dos", "tres"} << 2.0;
        QTest::newRow("bottom limit drops later lines")
            << "uno\r\ndos\r\ntres"
            << "40"
            << "49" << QString() << QStringList{"uno", "dos"} << 0.0;
        QTest::newRow("first line reaching the limit prints nothing")
            << "uno\r\ndos"
            << "47"
            << "50" << QString() << QStringList{} << 0.0;
        QTest::newRow("no limit: 999")
            << "uno"
            << "990" << QString() << QString() << QStringList{"uno"} << 0.0;
        QTest::newRow("no limit: 999 stops at the sheet's end")
            << "uno"
            << "996" << QString() << QString() << QStringList{} << 0.0;
    }
    void lines() {
        QFETCH(QString, text);
        QFETCH(QString, posY);
        QFETCH(QString, limY);
        QFETCH(QString, vSpace);
        QFETCH(QStringList, expected);
        QFETCH(double, extraPerLine);
        const double lh = lineHeightMm(QStringLiteral("Arial"), 10);
        // The limit is checked against whole line heights; keep rows away from the edges.
        QVERIFY(lh > 3.5 && lh < 4.5);
        DocumentCalls doc(newDocument());
        doc.newPage();
        // The three arguments after the size are orientation, right limit and bottom limit, and
        // the extra space per line comes last. The first two stay empty here.
        doc.addText(text, QStringLiteral("10"), posY, QStringLiteral("Arial"), QStringLiteral("10"),
                    QString(), QString(), limY, vSpace);
        // A second item, placed away from the first, shows that reaching a bottom limit ends that
        // one text and not the page.
        doc.addText(QStringLiteral("fin"), QStringLiteral("150"), QStringLiteral("10"));
        doc.imprimir();
        QList<PrintedItem> printed = itemsOf(onlyPage(), PrintedItem::Text);
        printed.removeLast();  // "fin": the item after a limited one is printed
        QStringList texts;
        for (const PrintedItem& item : printed)
            texts.append(item.text);
        QVERIFY2(texts == expected, qPrintable(texts.join(QLatin1Char('|')) +
                                               QStringLiteral(" lh=") + QString::number(lh)));
        for (int n = 0; n < printed.size(); ++n) {
            // The extra space comes above each line, the first one included: with Y 40 and 2 mm
            // extra the first line starts at 42 and the second at 44 plus one line height.
            const double top = posY.toDouble() + n * lh + (n + 1) * extraPerLine;
            QVERIFY2(std::abs(printed[n].rect.y() - top) < 0.01,
                     qPrintable(QStringLiteral("%1 at %2, not %3")
                                    .arg(printed[n].text)
                                    .arg(printed[n].rect.y())
                                    .arg(top)));
            QCOMPARE(printed[n].rect.x(), 10.0);
        }
    }

    // The text starts at 20 and may reach 60, so each line has 40 mm. Breaks fall between
    // characters and not between words, which is why the pieces can be joined again without adding
    // anything.
    void rightLimitBreaksByCharacters() {
        DocumentCalls doc(newDocument());
        doc.newPage();
        const QString text =
            QStringLiteral("Texto largo que no cabe en cuarenta milimetros de ancho");
        doc.addText(text, QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("Arial"),
                    QStringLiteral("10"), QString(), QStringLiteral("60"));
        doc.imprimir();
        const QList<PrintedItem> printed = itemsOf(onlyPage(), PrintedItem::Text);
        QVERIFY(printed.size() > 2);
        QString joined;
        for (const PrintedItem& item : printed) {
            QCOMPARE(item.rect.x(), 20.0);
            QVERIFY(item.rect.width() <= 40.0);
            joined += item.text;
        }
        // Equal to the original, blanks included: no character is lost or repeated where a line
        // was broken.
        QCOMPARE(joined, text);
    }

    // The limit is the same 40 mm as in the test before, but the text is shorter than that and
    // must not be split.
    void textThatFitsStaysOneLine() {
        DocumentCalls doc(newDocument());
        doc.newPage();
        doc.addText(QStringLiteral("corto"), QStringLiteral("20"), QStringLiteral("30"),
                    QStringLiteral("Arial"), QStringLiteral("10"), QString(), QStringLiteral("60"));
        doc.imprimir();
        QCOMPARE(printing::Recorder::texts(onlyPage()), QStringList{QStringLiteral("corto")});
    }

    // A line takes at least one character even if that character is wider than the limit;
    // otherwise the breaking could not move forward.
    void characterWiderThanTheLimitGetsALineOfItsOwn() {
        DocumentCalls doc(newDocument());
        doc.newPage();
        // At 72 points a "W" is about 24 mm wide; the limit leaves 5 mm.
        doc.addText(QStringLiteral("WiW"), QStringLiteral("20"), QStringLiteral("10"),
                    QStringLiteral("Arial"), QStringLiteral("72"), QString(), QStringLiteral("25"));
        doc.imprimir();
        QCOMPARE(printing::Recorder::texts(onlyPage()),
                 (QStringList{QStringLiteral("W"), QStringLiteral("i"), QStringLiteral("W")}));
    }

    // The text is first divided at its CR LF, and then each part is broken to the width. Joining
    // the recorded pieces gives the text without its line break, and a second printing of the same
    // text would make that comparison fail.
    void textWithLineBreaksAndALimitIsPrintedOnce() {
        DocumentCalls doc(newDocument());
        doc.newPage();
        doc.addText(QStringLiteral("primera linea bastante larga\r\ncorta"), QStringLiteral("20"),
                    QStringLiteral("30"), QStringLiteral("Arial"), QStringLiteral("10"), QString(),
                    QStringLiteral("60"));
        doc.imprimir();
        const QStringList texts = printing::Recorder::texts(onlyPage());
        QCOMPARE(texts.join(QString()), QStringLiteral("primera linea bastante largacorta"));
        // The part after the line break starts a line of its own and is not joined to the rest of
        // the broken first part.
        QCOMPARE(texts.last(), QStringLiteral("corta"));
        // At least two pieces of the long first part and one for "corta".
        QVERIFY(texts.size() >= 3);
    }

    // The right limit would break this text into more than two lines. The bottom limit leaves 39 -
    // 30 = 9 mm, enough for two lines of about 4 mm but not for a third.
    void bothLimitsBreakAndStop() {
        DocumentCalls doc(newDocument());
        doc.newPage();
        doc.addText(QStringLiteral("Texto largo que no cabe en cuarenta milimetros de ancho"),
                    QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("Arial"),
                    QStringLiteral("10"), QString(), QStringLiteral("60"), QStringLiteral("39"));
        doc.imprimir();
        QCOMPARE(printing::Recorder::texts(onlyPage()).size(), 2);  // 30 + 2 lines of ~4 mm
    }

    void pages_data() {
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("throughPlugin");
        QTest::newRow("one page") << 1 << false;
        QTest::newRow("three pages") << 3 << false;
        // This row creates the object by name, and its job must reach the same recorder with the
        // same result.
        QTest::newRow("three pages, plugin") << 3 << true;
    }
    void pages() {
        QFETCH(int, pages);
        QFETCH(bool, throughPlugin);
        DocumentCalls doc(throughPlugin ? pluginDocument() : newDocument());
        // Added before the first newPage(), so it belongs to page 0, which is not printed; the
        // texts compared below must not contain it.
        doc.addText(QStringLiteral("pagina 0"), QStringLiteral("1"), QStringLiteral("1"));
        for (int p = 1; p <= pages; ++p) {
            doc.newPage();
            // The second page asks for paper 14 and the others for 9. With three pages 9 is also
            // the choice made last.
            doc.setPrinter(printing::pdfPrinterName(), p == 2 ? 14 : 9);
            // The area is as wide as the picture added next, so centring gives a shift of 0.
            doc.area(210, 297);
            doc.addImage(form_, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("210"),
                         QStringLiteral("297"));
            doc.addText(QStringLiteral("pagina %1").arg(p), QStringLiteral("20"),
                        QStringLiteral("30"));
        }
        doc.imprimir();
        QCOMPARE(recorder_->documents().size(), 1);
        const printing::PrintedDocument& printed = recorder_->last();
        QCOMPARE(printed.deviceName, printing::pdfPrinterName());
        QCOMPARE(printed.pages.size(), pages);
        for (int p = 0; p < pages; ++p) {
            // Each page has its own text and nothing else. Printed page p holds "pagina p + 1",
            // since counting in the document starts with the unprinted page 0.
            QCOMPARE(printing::Recorder::texts(printed.pages[p]),
                     QStringList{QStringLiteral("pagina %1").arg(p + 1)});
            // Choosing the printer while building sets its paper at once: the last choice is
            // the paper of every page.
            QCOMPARE(printed.pages[p].paperSize, 9);
            QCOMPARE(itemsOf(printed.pages[p], PrintedItem::Picture).size(), 1);
            // Pictures come before the texts.
            QCOMPARE(printed.pages[p].items.first().kind, PrintedItem::Picture);
        }
        // Printing does not empty the document.
        doc.imprimir();
        // The second call prints the same number of pages again, so a caller that wants a new
        // document has to empty the old one first.
        QCOMPARE(recorder_->documents().size(), 2);
        QCOMPARE(recorder_->last().pages.size(), pages);
    }

    // A text on page 0 alone does not make a page to print. The run ends without a job, and this
    // is not reported as an error.
    void documentWithoutPagesPrintsNothing() {
        DocumentCalls doc(newDocument());
        doc.addText(QStringLiteral("pagina 0"), QStringLiteral("1"), QStringLiteral("1"));
        doc.imprimir();
        QVERIFY(recorder_->documents().isEmpty());
        QVERIFY(!doc.errorOccurred);
    }

    // A paper size of 0 is treated like one left out: both give 5. A size that is given is used as
    // it stands.
    void setPrinterDefaultsToLegal_data() {
        QTest::addColumn<QVariant>("paperSize");
        QTest::addColumn<int>("expected");
        QTest::newRow("omitted") << QVariant() << 5;
        QTest::newRow("zero") << QVariant(0) << 5;
        QTest::newRow("A4") << QVariant(9) << 9;
    }
    void setPrinterDefaultsToLegal() {
        QFETCH(QVariant, paperSize);
        QFETCH(int, expected);
        DocumentCalls doc(newDocument());
        doc.setPrinter(printing::pdfPrinterName(), paperSize);
        // The printer has the paper as soon as setPrinter() returns, before any page exists.
        QCOMPARE(printing::CurrentPrinter().paperSize(), expected);
        doc.newPage();
        doc.addText(QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("1"));
        doc.imprimir();
        QCOMPARE(onlyPage().paperSize, expected);
    }

    // The position 99999 makes placing the picture fail. The page then goes on with its texts, the
    // second page follows, and the caller's error flag stays false.
    void pictureThatCannotBePlacedCostsOnlyThePictures() {
        DocumentCalls doc(newDocument());
        doc.newPage();
        doc.area(210, 297);
        doc.addImage(form_, QStringLiteral("99999"), QStringLiteral("0"), QStringLiteral("210"),
                     QStringLiteral("297"));
        doc.addText(QStringLiteral("sigue"), QStringLiteral("20"), QStringLiteral("30"));
        // A second page shows that the failure does not reach beyond the page it happened on.
        doc.newPage();
        doc.addText(QStringLiteral("segunda"), QStringLiteral("20"), QStringLiteral("30"));
        doc.imprimir();
        QCOMPARE(recorder_->documents().size(), 1);
        const printing::PrintedDocument& printed = recorder_->last();
        QCOMPARE(printed.pages.size(), 2);
        QVERIFY(itemsOf(printed.pages[0], PrintedItem::Picture).isEmpty());
        // Printed once, unshifted: no picture was drawn.
        QCOMPARE(printing::Recorder::texts(printed.pages[0]), QStringList{QStringLiteral("sigue")});
        QCOMPARE(printing::Recorder::find(printed.pages[0], QStringLiteral("sigue"))->rect.x(),
                 20.0);
        QCOMPARE(printing::Recorder::texts(printed.pages[1]),
                 QStringList{QStringLiteral("segunda")});
        QVERIFY(!doc.errorOccurred);
    }

    // The first page is sound and the second fails, yet nothing is recorded: a job is delivered
    // whole or not at all. Compare the picture that cannot be placed, which costs no text.
    void failureDropsTheWholeJobAndIsReported() {
        ui::DialogScript script;
        script.answer(ui::vbOK);
        DocumentCalls doc(newDocument());
        doc.newPage();
        doc.addText(QStringLiteral("primera"), QStringLiteral("20"), QStringLiteral("30"));
        doc.newPage();
        // A picture width the locale cannot read stops the placement of the page's texts.
        doc.addImage(form_, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("ancho"),
                     QStringLiteral("297"));
        doc.addText(QStringLiteral("segunda"), QStringLiteral("20"), QStringLiteral("30"));
        doc.imprimir();
        QVERIFY(recorder_->documents().isEmpty());
        QVERIFY(!printing::CurrentPrinter().jobOpen());
        QCOMPARE(script.shown().size(), 1);
        // The error is reported twice: this box names the routine and the place in it, and the
        // caller gets a shorter text together with the flag.
        QCOMPARE(script.last().prompt, QStringLiteral("Error 13 (Type mismatch),\r\n"
                                                      "en CrearFormulario3_0,\r\n"
                                                      "de Módulo Mod_PrnOriginal,\r\n"
                                                      "Linea:350"));
        QCOMPARE(script.last().icon, int(ui::vbExclamation));
        QVERIFY(doc.errorOccurred);
        QCOMPARE(doc.errorName, QStringLiteral("Error en Funcion Imprimir\r\nType mismatch"));

        // Nothing of the dropped job reaches the next one.
        doc.object().call(QStringLiteral("InicializaArray"));
        doc.newPage();
        doc.addText(QStringLiteral("otra"), QStringLiteral("20"), QStringLiteral("30"));
        doc.imprimir();
        QCOMPARE(recorder_->documents().size(), 1);
        // One page means that the first page of the dropped job was not carried over.
        QCOMPARE(recorder_->last().pages.size(), 1);
        QCOMPARE(printing::Recorder::texts(recorder_->last().pages[0]),
                 QStringList{QStringLiteral("otra")});
    }

    // The font size "grande" is no number, so this text cannot be drawn. Unlike an unreadable
    // picture width, it costs one item: the box is shown, the job goes on and the next text is
    // printed.
    void textThatCannotBeDrawnIsReportedAndSkipped() {
        ui::DialogScript script;
        script.answer(ui::vbOK);
        DocumentCalls doc(newDocument());
        doc.newPage();
        doc.addText(QStringLiteral("sin tamaño"), QStringLiteral("20"), QStringLiteral("30"),
                    QStringLiteral("Arial"), QStringLiteral("grande"), QStringLiteral("I"));
        doc.addText(QStringLiteral("siguiente"), QStringLiteral("20"), QStringLiteral("40"));
        doc.imprimir();
        QCOMPARE(printing::Recorder::texts(onlyPage()), QStringList{QStringLiteral("siguiente")});
        QCOMPARE(script.shown().size(), 1);
        const QString prompt = script.last().prompt;
        // The prompt is compared in part, as more text stands before and after this section. It
        // repeats the item's values as they were passed, so the reader can tell which text was
        // left out.
        QVERIFY2(prompt.contains(QStringLiteral(" -  ImprText\r\nSeccion Error:5\r\nLoop:0\r\n"
                                                "Data:sin tamaño\r\nX:20\r\nY:30\r\nFont:Arial\r\n"
                                                "Size:grande\r\nOrientacion:I\r\n")),
                 qPrintable(prompt));
        QCOMPARE(script.last().icon, int(ui::vbCritical));
    }

    // The call returns the X at which the text has to start to end at the given one, not the width
    // itself: for "ABC" and 100 that is 100 minus the width of "ABC".
    void widthForRightAlignment() {
        DocumentCalls doc(newDocument());
        // The call has no font argument, so the text is measured in the font the printer holds.
        // Name and size must be set before it to match the width worked out below.
        printing::CurrentPrinter().setFontName(QStringLiteral("Arial"));
        printing::CurrentPrinter().setFontSize(10);
        QString text = QStringLiteral("ABC");
        float x = 100;
        const double start =
            doc.object()
                .call(QStringLiteral("GET_AnchoTexto"), {automation::Arg::byRef(text), double(x),
                                                         automation::Arg::byRef(doc.errorName),
                                                         automation::Arg::byRef(doc.errorOccurred)})
                .toDouble();
        QVERIFY(std::abs(start - (100 - textWidthMm(QStringLiteral("Arial"), 10, text))) < 0.001);
    }
};

QTEST_MAIN(PrintLoopTest)
#include "tst_PrintLoop.moc"
