/*
 * Exercises the older document class from member lookup to printed page. Most tests create the
 * class directly, fill it through DocumentCalls, call imprimir, and inspect what the Recorder
 * caught or what DialogScript was shown; the last one registers the plugin and examines a real PDF
 * instead. The setup before a test supplies a fresh environment, recorder, PDF printer and form
 * picture, and starts the printer in a known state. Dialog answers have to be queued before
 * imprimir, since the message appears while it runs.
 */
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
#include "quillan/Cls_Main.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

using automation::Arg;
using automation::Object;
using printing::PrintedItem;

namespace {

Object newDocument() {
    return Object::adopt(quillan::createClass(QStringLiteral("Cls_Main")));
}

// Turns a raised vb::Error into its number, with 0 meaning that nothing was raised. Other
// exception types pass through and fail the test.
long errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

}  // namespace

class OlderBuildTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> env_;
    std::unique_ptr<printing::Recorder> recorder_;
    QString form_;

    // QCOMPARE leaves its function with a plain return on failure, which does not compile in a
    // function that returns a reference. The lambda gives it a void function to leave.
    const printing::PrintedPage& onlyPage() {
        [&] { QCOMPARE(recorder_->documents().size(), 1); }();
        return recorder_->last().pages.first();
    }

private Q_SLOTS:
    void init() {
        // The older build needs no other component: nothing is registered.
        env_ = std::make_unique<TestEnv>();
        recorder_ = std::make_unique<printing::Recorder>();
        QVERIFY(printing::SetCurrentPrinter(printing::pdfPrinterName()));
        // Paper size 9 and normal weight are the starting point that later checks rely on: a size
        // of 1 afterwards shows that the document set it.
        printing::CurrentPrinter().setPaperSize(9);
        printing::CurrentPrinter().setFontBold(false);
        form_ = env_->path(QStringLiteral("FORMS/dva.crn"));
        // The FORMS folder must exist before the picture can be written into it.
        QDir().mkpath(QFileInfo(form_).absolutePath());
        writeFormPicture(form_);
    }
    void cleanup() {
        // An open job here would mean that imprimir left its printing unfinished. This is checked
        // while the recorder still exists.
        QVERIFY(!printing::CurrentPrinter().jobOpen());
        recorder_.reset();
        env_.reset();
    }

    // Members this class must not answer to. They are called by name at run time, so a missing one
    // shows up as an error and not at compile time.
    void membersOfTheOlderBuild_data() {
        QTest::addColumn<QString>("member");
        QTest::newRow("no pages") << "SET_NewPage";
        QTest::newRow("no version") << "GetVersion";
        QTest::newRow("no settings") << "ImprimirINICFGPROG";
        QTest::newRow("no settings key") << "SET_Printer_INI";
    }
    void membersOfTheOlderBuild() {
        QFETCH(QString, member);
        const Object doc = newDocument();
        QCOMPARE(errorOf([&] { doc.call(member); }), long(vb::kObjectDoesNotSupport));
    }

    void textItemsTakeNoLimits() {
        DocumentCalls doc(newDocument());
        // The seventh argument, "60", is what gets the call refused; thePageIsTheDocument passes
        // six to the same method without trouble.
        QCOMPARE(errorOf([&] {
                     doc.addText(QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("1"),
                                 QStringLiteral("Arial"), QStringLiteral("10"), QString(),
                                 QStringLiteral("60"));
                 }),
                 450L);
    }

    void slotZeroReadsEmptyRightAfterCreation() {
        const Object doc = newDocument();
        // The "?" in t and the true in failed are deliberately wrong starting values: only a call
        // that writes through its references can turn them into an empty text and false.
        QString t = QStringLiteral("?"), x, y, f, s, status;
        bool failed = true;
        doc.call(QStringLiteral("GET_MostrarTexto"),
                 {qint16(0), Arg::byRef(t), Arg::byRef(x), Arg::byRef(y), Arg::byRef(f),
                  Arg::byRef(s), Arg::byRef(status), Arg::byRef(failed)});
        QCOMPARE(t, QString());
        QCOMPARE(status, QStringLiteral("Lectura Ok"));
        QCOMPARE(failed, false);
    }

    void thePageIsTheDocument() {
        ui::DialogScript script;
        // Bold is switched on beforehand so that the importador check can tell "left alone" from
        // "reset".
        printing::CurrentPrinter().setFontBold(true);
        DocumentCalls doc(newDocument());
        doc.setPrinter(printing::pdfPrinterName());
        QCOMPARE(printing::CurrentPrinter().paperSize(), 1);  // Letter unless told
        doc.area(215.9, 279.4);
        doc.addText(QStringLiteral("Importador"), QStringLiteral("10"), QStringLiteral("20"),
                    QStringLiteral("Arial"), QStringLiteral("10"), QString());
        doc.addText(QStringLiteral("99,50"), QStringLiteral("150"), QStringLiteral("20"),
                    QStringLiteral("Courier New"), QStringLiteral("9"), QStringLiteral("R"));
        // The position 998 lies far below the 279.4 high page, yet the text must still be
        // recorded.
        doc.addText(QStringLiteral("al pie"), QStringLiteral("10"), QStringLiteral("998"));
        doc.addImage(form_, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("210"),
                     QStringLiteral("270"));
        doc.imprimir();
        QCOMPARE(recorder_->last().pages.size(), 1);
        const printing::PrintedPage& page = onlyPage();
        QCOMPARE(page.paperSize, 1);
        // The picture was added last but comes first on the page, so the texts lie over the form.
        // It is centred across the width: (215.9 - 210) / 2 = 2.95.
        QCOMPARE(page.items.first().kind, PrintedItem::Picture);
        QCOMPARE(page.items.first().rect, QRectF(2.95, 0, 210, 270));
        // Texts move with the centred picture, rounded: 10 + 2.95 gives 13.
        const PrintedItem* importador =
            printing::Recorder::find(page, QStringLiteral("Importador"));
        QCOMPARE(importador->rect.topLeft(), QPointF(13, 20));
        QCOMPARE(importador->bold, true);  // the older build leaves bold as it finds it
        const PrintedItem* amount = printing::Recorder::find(page, QStringLiteral("99,50"));
        const double width = textWidthMm(QStringLiteral("Courier New"), 9, QStringLiteral("99,50"));
        // With "R" the given x is the right edge: 150 + 2.95 rounds to 153, and the text starts
        // its own width to the left of that. The casts repeat the sum in single precision, and the
        // tolerance absorbs what remains.
        QVERIFY(std::abs(amount->rect.x() - float(153 - float(width))) < 0.0001);
        QVERIFY(printing::Recorder::find(page, QStringLiteral("al pie")));  // no line limit
        QVERIFY(script.shown().isEmpty());

        // Comes last because onlyPage accepts just one recorded document.
        doc.imprimir();  // printing keeps the page
        QCOMPARE(recorder_->documents().size(), 2);
    }

    // A picture file that is not there costs only the picture: the user gets a critical message
    // naming PutImage, and the text still reaches the page.
    void missingPictureIsReportedAndTextsStillPrint() {
        ui::DialogScript script;
        script.answer(ui::vbOK);
        DocumentCalls doc(newDocument());
        doc.area(210, 297);
        doc.addImage(env_->path(QStringLiteral("FORMS/falta.crn")), QStringLiteral("0"),
                     QStringLiteral("0"), QStringLiteral("210"), QStringLiteral("297"));
        doc.addText(QStringLiteral("sigue"), QStringLiteral("10"), QStringLiteral("20"));
        doc.imprimir();
        QCOMPARE(printing::Recorder::texts(onlyPage()), QStringList{QStringLiteral("sigue")});
        QVERIFY(itemsOf(onlyPage(), PrintedItem::Picture).isEmpty());
        QVERIFY(script.last().prompt.endsWith(QStringLiteral(" - PutImage")));
        QCOMPARE(script.last().icon, int(ui::vbCritical));
    }

    void failureDropsThePageAndIsReported() {
        ui::DialogScript script;
        script.answer(ui::vbOK);
        DocumentCalls doc(newDocument());
        doc.area(210, 297);
        // "ancho" cannot be read as a width, so the conversion raises Type mismatch. In contrast
        // to a missing file, this abandons the whole document, including the text added next.
        doc.addImage(form_, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("ancho"),
                     QStringLiteral("297"));
        doc.addText(QStringLiteral("texto"), QStringLiteral("10"), QStringLiteral("20"));
        doc.imprimir();
        QVERIFY(recorder_->documents().isEmpty());
        QVERIFY(script.last().prompt.startsWith(
            QStringLiteral("Error: Type mismatch\r\n Mod_PrnOriginal[CrearFormulario3_0] \r\n")));
        // The failure is reported twice: in the dialog, with the place where it arose, and in the
        // error values handed back to the caller.
        QVERIFY(doc.errorOccurred);
        QCOMPARE(doc.errorName, QStringLiteral("Error en Funcion Imprimir\r\nType mismatch"));
    }

    void componentPrintsOneLetterPageToPdf() {
        // Registration has to come before CreateObject, which finds the class by its program name.
        // The names are compared as an ordered list.
        const automation::RegistrationResult r =
            automation::registerComponent(QStringLiteral(QUILLAN_PLUGIN));
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.progIds, (QStringList{QStringLiteral("Quillan.Cls_Main"),
                                         QStringLiteral("Quillan.Cls_PrinterUtilities"),
                                         QStringLiteral("Quillan.Cls_PictureBoxUtilities")}));
        recorder_.reset();  // the plugin prints through its own printer: to the PDF folder
        DocumentCalls doc(automation::CreateObject(QStringLiteral("Quillan.Cls_Main")));
        doc.setPrinter(printing::pdfPrinterName());
        doc.area(215.9, 279.4);
        doc.addImage(form_, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("200"),
                     QStringLiteral("270"));
        doc.addText(QStringLiteral("Valor"), QStringLiteral("20"), QStringLiteral("30"),
                    QStringLiteral("Times New Roman"), QStringLiteral("11"), QString());
        doc.imprimir();
        const QStringList pdfs = pdfprobe::files(env_->pdfDir());
        QCOMPARE(pdfs.size(), 1);
        const QList<pdfprobe::PageSize> sizes = pdfprobe::pageSizes(pdfs.first());
        QCOMPARE(sizes.size(), 1);
        QVERIFY(std::abs(sizes[0].widthMm - 215.9) < 0.5);
        QVERIFY(std::abs(sizes[0].heightMm - 279.4) < 0.5);
        const QList<pdfprobe::Word> words = pdfprobe::words(pdfs.first());
        // The form picture contributes no words, so the one text is all that can be found.
        QCOMPARE(words.size(), 1);
        QCOMPARE(words[0].text, QStringLiteral("Valor"));
        // The 200 wide picture is centred with (215.9 - 200) / 2 = 7.95 on either side, so the
        // text at 20 moves to 27.95, rounded to 28.
        QVERIFY2(std::abs(words[0].xMin - 28) < 0.6, qPrintable(QString::number(words[0].xMin)));
        // Times New Roman is expected to be replaced by the Liberation Serif font in the PDF.
        QVERIFY(pdfprobe::fonts(pdfs.first()).contains(QLatin1String("LiberationSerif")));
        recorder_ = std::make_unique<printing::Recorder>();
    }
};

// Uses the full application object, unlike the guiless tests of the vb layer, because fonts and
// pictures are involved here.
QTEST_MAIN(OlderBuildTest)
#include "tst_OlderBuild.moc"
