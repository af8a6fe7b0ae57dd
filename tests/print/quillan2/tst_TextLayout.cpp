/*
 * Places text and pictures through two late-bound quillan2 utility classes and checks where they
 * land. init() gives each test a fresh device in millimetres with a fixed-pitch font and hands it
 * to utilities_ wrapped in a quillan2::Printer. A test then calls PutText, PrintParagraph or
 * PrintPage, and printed() ends the document and reads the text items back from recorder_, so it
 * comes after the drawing. Expected positions are built from charWidth() and lineHeight_, not
 * written as fixed figures. The picture box test needs no printer and compares pixels instead.
 */
#include <QPainter>
#include <QtTest/QTest>
#include <cmath>

#include "DocumentCalls.h"
#include "TestEnv.h"
#include "printing/Printer.h"
#include "printing/Printers.h"
#include "printing/Recorder.h"
#include "quillan2/Cls_Main.h"
#include "quillan2/PictureBox.h"
#include "quillan2/Printer.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"

using automation::Arg;
using automation::Object;
using printing::PrintedItem;

namespace {

// Courier New 10: every character is as wide as any other.
double charWidth() {
    // Font and size must stay equal to those init() sets on device_, or the expected positions
    // drift from the printed ones.
    return textWidthMm(QStringLiteral("Courier New"), 10, QStringLiteral("a"));
}

// Compares positions in millimetres, so the default forgives only rounding of about two
// thousandths of a millimetre.
bool near(double a, double b, double tolerance = 0.002) {
    return std::abs(a - b) < tolerance;
}

}  // namespace

class TextLayoutTest : public QObject {
    Q_OBJECT

private:
    // One test object serves all the tests, so init() remakes these members and cleanup() drops
    // them. They are declared in the order they are built, so plain destruction would also run in
    // reverse.
    std::unique_ptr<TestEnv> env_;
    std::unique_ptr<printing::Recorder> recorder_;
    std::unique_ptr<printing::Printer> device_;
    Object utilities_;
    // Height of one line in millimetres as device_ measures it; line n of a paragraph is expected
    // at top + n * lineHeight_, counting from 0.
    double lineHeight_ = 0;

    // Returns the texts on the first page of the last recorded document, in drawing order. With no
    // document recorded the list is empty, which the tests that expect no output accept.
    QList<PrintedItem> printed() {
        device_->endDoc();
        if (recorder_->documents().isEmpty())
            return {};
        return itemsOf(recorder_->last().pages.first(), PrintedItem::Text);
    }

    // Returns the number of lines PrintParagraph counted. An invalid justify is sent as a missing
    // argument, so the method's own default applies, not a zero.
    qint32 paragraph(double left, double top, double width, double height, const QString& text,
                     const QVariant& justify = QVariant()) {
        return utilities_
            .call(
                QStringLiteral("PrintParagraph"),
                {left, top, width, height, text, justify.isValid() ? Arg(justify) : Arg::missing()})
            .toLong();
    }

private Q_SLOTS:
    void init() {
        env_ = std::make_unique<TestEnv>();
        recorder_ = std::make_unique<printing::Recorder>();
        device_ =
            std::make_unique<printing::Printer>(*printing::findPrinter(printing::pdfPrinterName()));
        // The scale must be set before the height is measured below, or lineHeight_ would not be
        // in millimetres.
        device_->setScaleMode(printing::Printer::Millimetres);
        device_->setFontName(QStringLiteral("Courier New"));
        device_->setFontSize(10);
        lineHeight_ = device_->textHeight(QStringLiteral("H"));
        utilities_ = Object::adopt(quillan2::createClass(QStringLiteral("Cls_PrinterUtilities")));
        utilities_.set(QStringLiteral("ClientPrinter"), Object::make<quillan2::Printer>(*device_));
    }
    void cleanup() {
        // The utilities go first because they were given a printer made on device_.
        utilities_.reset();
        device_.reset();
        recorder_.reset();
        env_.reset();
    }

    void putTextAlignment_data() {
        QTest::addColumn<QVariant>("alignX");
        QTest::addColumn<QVariant>("alignY");
        QTest::addColumn<double>("dx");  // the text's left edge from the point, in text widths
        QTest::addColumn<double>("dy");  // its top from the point, in text heights
        QTest::newRow("defaults: top-left at the point") << QVariant() << QVariant() << 0.0 << 0.0;
        QTest::newRow("bottom-right at the point") << QVariant(0) << QVariant(4) << -1.0 << -1.0;
        QTest::newRow("centred on the point") << QVariant(1) << QVariant(1) << -0.5 << -0.5;
        QTest::newRow("vertical values across: unchanged")
            << QVariant(3) << QVariant(2) << 0.0 << 0.0;
        // A number means different things on the two axes: 0 moves the text a full width left but
        // not up, and 4 a full height up but not sideways.
        QTest::newRow("top of point across: unchanged") << QVariant(4) << QVariant(0) << 0.0 << 0.0;
    }
    void putTextAlignment() {
        QFETCH(QVariant, alignX);
        QFETCH(QVariant, alignY);
        QFETCH(double, dx);
        QFETCH(double, dy);
        QString s = QStringLiteral("Texto");
        utilities_.call(
            QStringLiteral("PutText"),
            {100.0, 50.0, Arg::byRef(s), alignX.isValid() ? Arg(alignX) : Arg::missing(),
             alignY.isValid() ? Arg(alignY) : Arg::missing()});
        const QList<PrintedItem> items = printed();
        QCOMPARE(items.size(), 1);
        // "Texto" has five characters of equal width, so dx counts in steps of 5 * charWidth().
        // For the bottom-right row the text starts at 100 - 5 * charWidth() and at 50 -
        // lineHeight_.
        QVERIFY(near(items[0].rect.x(), 100 + dx * 5 * charWidth()));
        QVERIFY(near(items[0].rect.y(), 50 + dy * lineHeight_));
    }

    void justification_data() {
        QTest::addColumn<int>("justify");
        QTest::addColumn<double>("expectedX");  // of the one-line paragraph "abc" in 20 chars
        QTest::newRow("left") << 0 << 10.0;
        // "abc" fills 3 of the 20 characters and leaves 17 free: all of them go before it on the
        // right, half of them, 8.5, when centred.
        QTest::newRow("right") << 1 << 10 + 17 * charWidth();
        QTest::newRow("centre") << 2 << 10 + 8.5 * charWidth();
        QTest::newRow("complete: last line left") << 3 << 10.0;
    }
    void justification() {
        QFETCH(int, justify);
        QFETCH(double, expectedX);
        // The two trailing blanks must not count in the width: with them the text would be five
        // characters wide and start at 15 characters instead of 17 when set right.
        QCOMPARE(paragraph(10, 20, 20 * charWidth(), 100, QStringLiteral("abc  "), justify), 1);
        const QList<PrintedItem> items = printed();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0].text, QStringLiteral("abc"));
        QVERIFY(near(items[0].rect.x(), expectedX));
        QVERIFY(near(items[0].rect.y(), 20));
    }

    void unknownJustificationDrawsNothingButCounts() {
        // 7 is none of the values 0 to 3 tested above. The line still counts, so a caller placing
        // text below gets the same height.
        QCOMPARE(paragraph(10, 20, 20 * charWidth(), 100, QStringLiteral("abc"), 7), 1);
        QVERIFY(printed().isEmpty());
    }

    void emptyParagraphIsOneEmptyLine() {
        // Blanks alone are trimmed to nothing, yet the result is 1: the empty line takes up height
        // without leaving a text item.
        QCOMPARE(paragraph(10, 20, 20 * charWidth(), 100, QStringLiteral("   ")), 1);
        QVERIFY(printed().isEmpty());
    }

    void completeJustificationFillsAllButTheLastLine() {
        // Ten characters a line: "aaaa bbbb" fits, a third word does not.
        const qint32 lines = paragraph(10, 20, 10 * charWidth() + 0.01, 100,
                                       QStringLiteral("aaaa bbbb ccc dd eeee"), 3);
        // "aaaa bbbb" takes 9 characters and " ccc" would make 13; "ccc dd" takes 6 and " eeee"
        // would make 11. That leaves "eeee" alone on the third line.
        QCOMPARE(lines, 3);
        const QList<PrintedItem> items = printed();
        QStringList texts;
        for (const PrintedItem& item : items)
            texts << item.text;
        // In this mode the words are separate items, in reading order, so items 1 and 3 end the
        // first two lines and item 4 is the last line.
        QCOMPARE(texts, (QStringList{"aaaa", "bbbb", "ccc", "dd", "eeee"}));
        QVERIFY(
            near(items[1].rect.right(), 10 + 10 * charWidth() + 0.01, 0.01));  // bbbb at the edge
        QVERIFY(near(items[3].rect.right(), 10 + 10 * charWidth() + 0.01, 0.01));  // dd at the edge
        QVERIFY(near(items[4].rect.x(), 10));                                      // last line left
        QVERIFY(near(items[4].rect.y(), 20 + 2 * lineHeight_));
    }

    void wordWiderThanTheBoxIsShortened() {
        // The first word has 21 letters for a box of 12 characters. Eight letters and four dots
        // take 12, just under the box with its extra 0.01; nine would take 13. The text is then
        // printed with three dots.
        QCOMPARE(paragraph(10, 20, 12 * charWidth() + 0.01, 100,
                           QStringLiteral("Supercalifragilistico fin")),
                 2);
        const QList<PrintedItem> items = printed();
        QCOMPARE(items.size(), 2);
        // Its beginning grows while it and "...." stay narrower than the box.
        QCOMPARE(items[0].text, QStringLiteral("Supercal..."));
        QVERIFY(items[0].rect.width() < 13 * charWidth());
        QCOMPARE(items[1].text, QStringLiteral("fin"));
    }

    void boxTooNarrowForAnyWordStillEnds() {
        // No word fits even shortened: each takes a line of its own until the box is full.
        QCOMPARE(paragraph(10, 20, charWidth(), 3 * lineHeight_, QStringLiteral("abc def ghi jkl")),
                 3);
        const QList<PrintedItem> items = printed();
        QCOMPARE(items.size(), 3);
        for (const PrintedItem& item : items)
            QCOMPARE(item.text, QStringLiteral("..."));
    }

    void boxHeightLimitsTheLines_data() {
        QTest::addColumn<double>("heightInLines");
        QTest::addColumn<int>("expected");
        QTest::newRow("two lines high") << 2.0 << 2;
        // The first line is printed even when the box is too low for it.
        QTest::newRow("lower than one line") << 0.5 << 1;
    }
    void boxHeightLimitsTheLines() {
        QFETCH(double, heightInLines);
        QFETCH(int, expected);
        // Two words fit a line, so the six need three lines and the two-line box cuts the last.
        // Here a whole line is one item, which is why the item count equals the line count.
        QCOMPARE(paragraph(10, 20, 10 * charWidth() + 0.01, heightInLines * lineHeight_,
                           QStringLiteral("aaaa bbbb cccc dddd eeee ffff")),
                 expected);
        QCOMPARE(printed().size(), expected);
    }

    void pageOfParagraphs() {
        const QString text =
            QStringLiteral("aaaa aaaa aaaa aaaa aaaa\r\nbbbb bbbb bbbb\r\ncccc\r\n\r\ndddd\r\n");
        float left = 10, top = 20, width = float(10 * charWidth() + 0.01), height = 200;
        QString t = text;
        utilities_.call(QStringLiteral("PrintPage"), {Arg(double(left)), double(top), double(width),
                                                      double(height), Arg::byRef(t)});
        QList<double> tops;
        for (const PrintedItem& item : printed()) {
            // Only items at the left margin are kept, so a line drawn word by word would still
            // count once.
            if (item.rect.x() < 10.001) {
                // Turns a height into a line number: a text at 20 + 7 * lineHeight_ gives 7. The
                // rounding absorbs small measuring differences.
                tops << std::round((item.rect.y() - 20) / lineHeight_);
            }
        }
        // Paragraphs of three, two and one lines, a blank line, then the last paragraph.
        QCOMPARE(tops, (QList<double>{0, 1, 2, 3, 4, 5, 7}));
        // The text went in by reference, so the caller's variable must come back as it was.
        QCOMPARE(t, text);
    }

    void emptyPagePrintsNothing() {
        QString t;
        float a = 1;
        utilities_.call(QStringLiteral("PrintPage"),
                        {Arg(double(a)), 1.0, 50.0, 50.0, Arg::byRef(t)});
        QVERIFY(printed().isEmpty());
    }

    void pictureBoxUtilities() {
        // The raw pointer is kept to read the pixels; client must stay in scope as long as box is
        // used.
        auto* box = new quillan2::PictureBox(200, 100);
        const Object client = Object::adopt(box);
        const Object utilities =
            Object::adopt(quillan2::createClass(QStringLiteral("Cls_PictureBoxUtilities")));
        utilities.set(QStringLiteral("ClientPictureBox"), client);
        QString s = QStringLiteral("HHHH");
        utilities.call(QStringLiteral("PutText"), {15.0 * 10, 15.0 * 10, Arg::byRef(s)});

        // A picture white but for a black square: ANDed, the text under the white stays.
        QImage picture(100, 100, QImage::Format_RGB32);
        picture.fill(Qt::white);
        // The unnamed painter ends with this statement, so the drawing is finished before the
        // picture is saved.
        QPainter(&picture).fillRect(60, 60, 20, 20, Qt::black);
        const QString file = env_->path(QStringLiteral("mancha.png"));
        picture.save(file);
        const QImage before = box->image();
        QVariant image = file;
        float left = 0, top = 0;
        QVERIFY(utilities
                    .call(QStringLiteral("PutImage"),
                          {Arg(double(left)), double(top), Arg::byRef(image)})
                    .toBool());
        const QImage after = box->image();
        QCOMPARE(after.pixel(70, 70), qRgb(0, 0, 0));
        // This corner lies wholly under the white part of the picture, so each pixel must be as it
        // was before.
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x)
                QCOMPARE(after.pixel(x, y), before.pixel(x, y));
        // Shows that the pixel was not black already, without which the check for black would
        // prove nothing.
        QVERIFY(before.pixel(70, 70) != after.pixel(70, 70));

        QVariant missing = env_->path(QStringLiteral("no.png"));
        QVERIFY(!utilities
                     .call(QStringLiteral("PutImage"),
                           {Arg(double(left)), double(top), Arg::byRef(missing)})
                     .toBool());
        // With the fourth argument true a failure also shows a box, so an answer must be waiting
        // before the call. The call above leaves it out and only returns false.
        ui::DialogScript script;
        script.answer(ui::vbOK);
        QVERIFY(!utilities
                     .call(QStringLiteral("PutImage"),
                           {Arg(double(left)), double(top), Arg::byRef(missing), true})
                     .toBool());
        QVERIFY(
            script.last().prompt.startsWith(QStringLiteral("Error in Procedire PutImage: \r\n")));
        QCOMPARE(script.last().icon, int(ui::vbInformation));
    }
};

// A Q_OBJECT class declared in a .cpp file needs its moc file included after it, or the link
// fails.
QTEST_MAIN(TextLayoutTest)
#include "tst_TextLayout.moc"
