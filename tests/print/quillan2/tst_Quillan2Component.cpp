/*
 * Tests the Quillan2 plugin through automation objects created by name, so registration, argument
 * passing and error reporting are exercised along with the drawing. Each test starts from a fresh
 * environment with the plugins registered anew. Results are read back in two ways: the form test
 * prints a real PDF and examines its text, fonts and pixels, while the printer utilities test
 * draws on a printer whose output a recorder captures. The remaining tests check state shared
 * between objects, message boxes and the error raised for an unusable client.
 */
#include <QImage>
#include <QtTest/QTest>
#include <cmath>

#include "DocumentCalls.h"
#include "PdfProbe.h"
#include "TestEnv.h"
#include "automation/CreateObject.h"
#include "automation/Registry.h"
#include "printing/Printer.h"
#include "printing/Printers.h"
#include "printing/Recorder.h"
#include "quillan2/PictureBox.h"
#include "quillan2/Printer.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

using automation::Arg;
using automation::Object;

class Quillan2ComponentTest : public QObject {
    Q_OBJECT

private:
    // Held from init() to cleanup(). Assigning over a live environment would build the new one
    // before destroying the old, so cleanup() must empty this first.
    std::unique_ptr<TestEnv> env_;

private Q_SLOTS:
    // Qt Test runs this before each test function, and a failed check here keeps that function
    // from running.
    void init() {
        env_ = std::make_unique<TestEnv>();
        QVERIFY(automation::registerComponent(QStringLiteral(KETTRIN_PLUGIN)).ok);
        const automation::RegistrationResult r =
            automation::registerComponent(QStringLiteral(QUILLAN2_PLUGIN));
        QVERIFY2(r.ok, qPrintable(r.error));
        // The comparison covers order as well as content, so adding, renaming or reordering a
        // class in the plugin means changing this list.
        QCOMPARE(r.progIds, (QStringList{QStringLiteral("Quillan2.Cls_Main"),
                                         QStringLiteral("Quillan2.Cls_PrinterUtilities"),
                                         QStringLiteral("Quillan2.Cls_PictureBoxUtilities")}));
    }
    void cleanup() { env_.reset(); }

    // Prints two pages, each with a form picture, a left-placed text and a right-aligned amount,
    // then checks the resulting PDF by page size, word position, font and rendered pixels.
    void formOfTwoPagesPrintsToPdf() {
        const QString form = env_->path(QStringLiteral("Formularios/FORMS/boleta.crn"));
        QDir().mkpath(QFileInfo(form).absolutePath());
        writeFormPicture(form, "BMP");

        DocumentCalls doc(automation::CreateObject(QStringLiteral("Quillan2.Cls_Main")));
        doc.setPrinter(printing::pdfPrinterName(), 9);
        for (int page = 1; page <= 2; ++page) {
            doc.newPage();
            // This area is wider than the 210 mm page expected below. Centring uses the 215.9
            // given here, so changing it moves every expected x position.
            doc.area(215.9, 297);
            doc.addImage(form, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("200"),
                         QStringLiteral("280"));
            // The form's callers spell member names in any case.
            QString text = QStringLiteral("Exportador%1").arg(page), x = QStringLiteral("20"),
                    y = QStringLiteral("30"), font = QStringLiteral("Arial"),
                    size = QStringLiteral("12"), orientation = QStringLiteral("Orientacion");
            // Byref arguments need named variables that outlive the call. The status comes back
            // through doc.errorName and doc.errorOccurred, which is why the former can be compared
            // right after.
            doc.object().call(QStringLiteral("set_agregotexto"),
                              {Arg::byRef(text), Arg::byRef(x), Arg::byRef(y), Arg::byRef(font),
                               Arg::byRef(size), Arg::byRef(orientation), Arg::byRef(doc.errorName),
                               Arg::byRef(doc.errorOccurred)});
            QCOMPARE(doc.errorName, QStringLiteral("Operacion Ok"));
            doc.addText(QStringLiteral("1.234,56"), QStringLiteral("180"), QStringLiteral("70"),
                        QStringLiteral("Courier New"), QStringLiteral("10"), QStringLiteral("R"));
        }
        doc.imprimirIni(QStringLiteral("Boleta de Deposito"), false);

        const QStringList pdfs = pdfprobe::files(env_->pdfDir());
        // Both pages must land in one file. This check also protects the pdfs.first() calls that
        // follow.
        QCOMPARE(pdfs.size(), 1);
        const QList<pdfprobe::PageSize> sizes = pdfprobe::pageSizes(pdfs.first());
        QCOMPARE(sizes.size(), 2);
        for (const pdfprobe::PageSize& s : sizes) {
            QVERIFY(std::abs(s.widthMm - 210) < 0.5);
            QVERIFY(std::abs(s.heightMm - 297) < 0.5);
        }
        // Texts shift with the centred picture: (215.9 - 200) / 2 = 7.95.
        const QList<pdfprobe::Word> words = pdfprobe::words(pdfs.first());
        int found = 0;
        for (const pdfprobe::Word& w : words) {
            if (w.text.startsWith(QLatin1String("Exportador"))) {
                ++found;
                QCOMPARE(w.text, QStringLiteral("Exportador%1").arg(w.page));
                // 20 + 7.95 = 27.95 mm, rounded to 28 and well inside the tolerance.
                QVERIFY2(std::abs(w.xMin - 28) < 0.6, qPrintable(QString::number(w.xMin)));
                // Only x is shifted. Centring a 280 mm high picture on 297 mm would add 8.5 mm and
                // put the text near 38.5, outside these bounds.
                QVERIFY2(w.yMin > 29.5 && w.yMax < 35.5, qPrintable(QString::number(w.yMin)));
            }
            if (w.text == QLatin1String("1.234,56")) {
                ++found;
                // With "R" the given x is the right edge: 180 + 7.95 is about 188, so the word has
                // to start one text width to the left of it.
                const double width = textWidthMm(QStringLiteral("Courier New"), 10, w.text);
                QVERIFY2(std::abs(w.xMin - (188 - width)) < 0.6,
                         qPrintable(QString::number(w.xMin)));
            }
        }
        // Two words on each of two pages. Without this count, a PDF with no matching text would
        // pass the loop unchecked.
        QCOMPARE(found, 4);
        const QString fonts = pdfprobe::fonts(pdfs.first());
        // The document asks for Arial and Courier New, but the Liberation substitutes are expected
        // in the PDF, so the test depends on the machine's font setup.
        QVERIFY2(fonts.contains(QLatin1String("LiberationSans")), qPrintable(fonts));
        QVERIFY2(fonts.contains(QLatin1String("LiberationMono")), qPrintable(fonts));

        // The first page as a picture: the form's frame is there, dark on white.
        const QString png = env_->path(QStringLiteral("pagina"));
        // With -singlefile no page number is added to the output name, so the picture is found at
        // the given path plus ".png". The 50 dpi must match dotsPerMm below.
        pdfprobe::run(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                       QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                       QStringLiteral("1"), QStringLiteral("-singlefile"), pdfs.first(), png});
        const QImage page(png + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        // Set this variable to a file path to keep a copy of the rendered page for viewing.
        const QString keep = qEnvironmentVariable("QUILLAN_KEEP_PAGE");
        if (!keep.isEmpty())
            page.save(keep);
        const double dotsPerMm = 50 / 25.4;
        // The frame's left line runs at 7.95 + 5.25 mm, from top to bottom of the form.
        const int frameX = int(std::lround((7.95 + 200.0 * 10 / 400) * dotsPerMm));
        int dark = 0;
        for (int y = int(40 * dotsPerMm); y < int(250 * dotsPerMm); ++y) {
            // Looks two pixels to either side to absorb rounding, and the break counts a row once
            // however many of its pixels are dark.
            for (int dx = -2; dx <= 2; ++dx) {
                if (qGray(page.pixel(frameX + dx, y)) < 100) {
                    ++dark;
                    break;
                }
            }
        }
        // Rows 78 to 491 are scanned, 414 in all, and at least 394 must be dark. A few gaps pass,
        // a broken or missing line does not.
        QVERIFY2(dark > int(200 * dotsPerMm), qPrintable(QString::number(dark)));
        QVERIFY(qGray(page.pixel(int(100 * dotsPerMm), int(150 * dotsPerMm))) > 200);
    }

    void objectsShareOneDocumentInsideThePlugin() {
        DocumentCalls first(automation::CreateObject(QStringLiteral("Quillan2.Cls_Main")));
        first.newPage();
        first.addText(QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("1"));
        // The different letter case also checks that class names are matched without regard to it.
        Object second = automation::CreateObject(QStringLiteral("QUILLAN2.cls_main"));
        QString t, x, y, f, s, status;
        bool failed = false;
        first.object().call(QStringLiteral("GET_MostrarTexto"),
                            {qint16(1), Arg::byRef(t), Arg::byRef(x), Arg::byRef(y), Arg::byRef(f),
                             Arg::byRef(s), Arg::byRef(status), Arg::byRef(failed)});
        QVERIFY(failed);  // emptied by the second object's creation
        // The first object must stay usable after the second is released.
        second.reset();
        QCOMPARE(first.object().call(QStringLiteral("GetVersion")).toString().left(5),
                 QStringLiteral("5.2 -"));
    }

    void errorsCrossTheBoundaryAsMessageBoxes() {
        ui::DialogScript script;
        // The answer is queued before the call that opens the message box.
        script.answer(ui::vbOK);
        DocumentCalls doc(automation::CreateObject(QStringLiteral("Quillan2.Cls_Main")));
        // A zero width is what triggers the error.
        doc.area(0, 297);
        QCOMPARE(script.last().icon, int(ui::vbCritical));
        QCOMPARE(script.last().title, QStringLiteral("Quillan2"));
    }

    void printerUtilitiesDrawOnTheCallersPrinter() {
        // Declared before the device, so it outlives it.
        printing::Recorder recorder;
        printing::Printer device(*printing::findPrinter(printing::pdfPrinterName()));
        device.setScaleMode(printing::Printer::Millimetres);
        device.setFontName(QStringLiteral("Arial"));
        device.setFontSize(10);
        const Object printer = Object::make<quillan2::Printer>(device);
        const Object utilities =
            automation::CreateObject(QStringLiteral("Quillan2.Cls_PrinterUtilities"));
        utilities.set(QStringLiteral("ClientPrinter"), printer);
        QString s = QStringLiteral("Total");
        utilities.call(
            QStringLiteral("PutText"),
            {100.0, 50.0, Arg::byRef(s), int(0) /* enmLeftToPoint */, int(4) /* enmTopOfPoint */});
        const qint32 lines = utilities
                                 .call(QStringLiteral("PrintParagraph"),
                                       {20.0, 100.0, 40.0, 100.0,
                                        QStringLiteral("uno dos tres cuatro cinco seis siete "
                                                       "ocho nueve diez once doce"),
                                        int(3)})
                                 .toLong();
        // Ends the document so that the recorder holds it as one finished document.
        device.endDoc();
        QCOMPARE(recorder.documents().size(), 1);
        const printing::PrintedPage& page = recorder.last().pages.first();
        const printing::PrintedItem* total =
            printing::Recorder::find(page, QStringLiteral("Total"));
        QVERIFY(total);
        // The text lies left of and above the point (100, 50), so its right and bottom edges meet
        // there.
        QVERIFY(std::abs(total->rect.right() - 100) < 0.01);
        QVERIFY(std::abs(total->rect.bottom() - 50) < 0.01);
        // At least two lines are needed, since the last one is not justified and the first is
        // measured below.
        QVERIFY(lines >= 2);
        // Fully justified: every line but the last reaches the right edge.
        QList<printing::PrintedItem> words = itemsOf(page, printing::PrintedItem::Text);
        // Drops "Total", which was drawn before the paragraph.
        words.removeFirst();
        double rightmost = 0;
        for (const printing::PrintedItem& w : words) {
            // Keeps only words whose top is at 100, the paragraph's first line. Its right edge is
            // 20 + 40 = 60.
            if (std::abs(w.rect.y() - 100) < 0.01)
                rightmost = qMax(rightmost, w.rect.right());
        }
        QVERIFY2(std::abs(rightmost - 60) < 0.05, qPrintable(QString::number(rightmost)));
    }

    void utilitiesIgnoreAClientOfAnotherType() {
        const Object utilities =
            automation::CreateObject(QStringLiteral("Quillan2.Cls_PrinterUtilities"));
        // Setting the wrong type must not raise an error, as this line is outside the try block.
        // The failure is expected only when PutText needs a client.
        utilities.set(QStringLiteral("ClientPrinter"), Object::make<quillan2::PictureBox>());
        QString s = QStringLiteral("x");
        try {
            utilities.call(QStringLiteral("PutText"), {1.0, 1.0, Arg::byRef(s)});
            QFAIL("drew without a client");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number(), long(vb::kObjectVariableNotSet));
        }
    }
};

// Supplies main(). The moc include after it is needed because the Q_OBJECT class is defined in
// this .cpp and not in a header.
QTEST_MAIN(Quillan2ComponentTest)
#include "tst_Quillan2Component.moc"
