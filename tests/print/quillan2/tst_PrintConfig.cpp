/*
 * Drives the printer and paper dialog with key events and checks what a run then stores in the
 * settings file and hands to the recorder. The dialog runs inside imprimirIni() or imprimir(), so
 * a test first queues its keys with answerDialog() or whenShown(), then starts the run and
 * afterwards looks at the INI values and the recorded documents. The choice is stored under the
 * program's name, while the paper number comes from the entry for that paper in the printer's own
 * section. The chosen paper type is also remembered between runs, in state shared by the document
 * objects, until one of them is released.
 */
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QtTest/QTest>

#include "DialogDriver.h"
#include "DocumentCalls.h"
#include "TestEnv.h"
#include "automation/Registry.h"
#include "ini/Ini.h"
#include "printing/Printer.h"
#include "printing/Printers.h"
#include "printing/Recorder.h"
#include "quillan2/Cls_Main.h"
#include "quillan2/LibraryState.h"
#include "quillan2/PrinterSettings.h"
#include "settings/Settings.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"

using automation::Object;

namespace {

// Serves as the section name in the settings file and as the text the dialog shows for the calling
// program, so it must be the same in both checks.
const QString kProgram = QStringLiteral("Boleta de Deposito");

// Also used for its side effect: a temporary from here is released at the end of the statement,
// and that clears the document and the remembered paper type.
Object newDocument() {
    return Object::adopt(quillan2::createClass(QStringLiteral("Cls_Main")));
}

// A missing section or key reads as an empty string, which the cancel test takes as the sign that
// nothing was stored.
QString ini_value(const QString& file, const QString& section, const char* key) {
    return ini::readString(file, section, QString::fromLatin1(key));
}

// Ends the process when the control is missing. A QVERIFY here would just leave the helper and
// hand a null pointer to code that uses it at once.
template <class T>
T* child(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Picks `printer` in the dialog's list with the keyboard, then the paper option (0 none,
// 1 Carta, 2 A4, 3 Oficio) with Tab and the arrow keys, and ends with `finalKey`.
void answerDialog(const QString& printer, int paper, Qt::Key finalKey,
                  QStringList* seen = nullptr) {
    // The captures are copies because the function runs later, when answerDialog() has returned.
    // The list behind `seen` belongs to the caller and must live until the dialog has closed.
    whenShown(QStringLiteral("Frm_PrintConfig"), [=](QWidget* dialog) {
        auto* list = child<QComboBox>(dialog, "cbx_PrinterList");
        // Focus follows the active window, and the code below relies on focusWidget() to find the
        // control that the arrow keys moved to.
        QApplication::setActiveWindow(dialog);
        // A path in this environment variable makes the helper save a picture of the dialog before
        // any key is pressed; without it nothing is saved.
        const QString keep = qEnvironmentVariable("QUILLAN_KEEP_DIALOG");
        if (!keep.isEmpty())
            dialog->grab().save(keep);
        // Tracks the control that gets the final key: the printer list, or the paper option
        // reached last.
        QWidget* last = list;
        // Taken before any key, so the list shows how the dialog starts: 0 version, 1 program, 2
        // actual printer, 3 the list's selection, 4 the checked paper option. With no option
        // checked there is no entry 4.
        if (seen) {
            *seen << child<QLabel>(dialog, "Lbl_Version")->text()
                  << child<QLabel>(dialog, "Lbl_AppCalled")->text()
                  << child<QLabel>(dialog, "Lbl_ActualPrinter")->text() << list->currentText();
            for (const char* option : {"Opt_Carta", "Opt_A4", "Opt_Oficio"}) {
                if (child<QRadioButton>(dialog, option)->isChecked())
                    *seen << QString::fromLatin1(option);
            }
        }
        // An empty name leaves the preselected printer as it is, for tests that look at or accept
        // what the dialog offers.
        if (!printer.isEmpty()) {
            // Starts from the first entry and walks down until the name matches. The index check
            // ends the walk at the last entry, so a name that is not listed cannot loop forever.
            QTest::keyClick(list, Qt::Key_Home);
            while (list->currentText() != printer && list->currentIndex() < list->count() - 1)
                QTest::keyClick(list, Qt::Key_Down);
        }
        if (paper > 0) {
            auto* carta = child<QRadioButton>(dialog, "Opt_Carta");
            carta->setFocus();
            // The space bar checks Carta, and each Down moves one option on: paper 3 takes two of
            // them and ends on Oficio.
            QTest::keyClick(carta, Qt::Key_Space);
            last = carta;
            for (int i = 1; i < paper; ++i) {
                QTest::keyClick(last, Qt::Key_Down);
                // The arrow key moves the focus to the next option, so the following key must go
                // there and not to the option just left.
                last = QApplication::focusWidget();
            }
        }
        QTest::keyClick(last, finalKey);
    });
}

// The settings file's reader as the library holds it, counting the look-ups of one key and
// passing every call on to the INI library.
class CountingReader : public QObject {
    Q_OBJECT
public:
    // Takes over the handle to the real reader, which keeps that reader alive while this object
    // stands in front of it.
    CountingReader(Object inner, QString key) : inner_(std::move(inner)), key_(std::move(key)) {}
    // Public so that the test can read it through the plain pointer it keeps after the library has
    // taken the handle.
    int count = 0;

    Q_INVOKABLE QString LeerINI(const QString& seccion, const QString& clave,
                                const QString& archivo) {
        // Compares the key alone, without regard to case; the section does not matter, so a
        // look-up of that key in any section counts.
        count += clave.compare(key_, Qt::CaseInsensitive) == 0 ? 1 : 0;
        // The answer is passed back unchanged, so counting does not alter what a run reads.
        return inner_.call(QStringLiteral("LeerINI"), {seccion, clave, archivo}).toString();
    }
    Q_INVOKABLE void GuardarINI(const QString& seccion, const QString& clave, const QString& valor,
                                const QString& archivo) {
        inner_.call(QStringLiteral("GuardarINI"), {seccion, clave, valor, archivo});
    }

private:
    Object inner_;
    QString key_;
};

}  // namespace

class PrintConfigTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> env_;
    std::unique_ptr<printing::Recorder> recorder_;

    // The place where the settings live as long as no programs folder is set; the test that sets
    // one works out its own path.
    QString settingsFile() const {
        return env_->path(QStringLiteral("Archivos de programa/Quillan/Quillan2Cfg.ini"));
    }
    void writeSettings(const QByteArray& text) { TestEnv::writeFile(settingsFile(), text); }

    // A one-page document with one text.
    static void build(DocumentCalls& doc) {
        doc.newPage();
        doc.addText(QStringLiteral("campo"), QStringLiteral("10"), QStringLiteral("10"));
    }

private Q_SLOTS:
    // The order matters: the environment first, then the plugin that documents need, then the
    // recorder, and the printer and its settings last. Each test so starts on the PDF printer with
    // paper 1 and three known entries.
    void init() {
        env_ = std::make_unique<TestEnv>();
        QVERIFY(automation::registerComponent(QStringLiteral(KETTRIN_PLUGIN)).ok);
        recorder_ = std::make_unique<printing::Recorder>();
        QVERIFY(printing::SetCurrentPrinter(printing::pdfPrinterName()));
        printing::CurrentPrinter().setPaperSize(1);
        // The paper number stands between the first two # of an entry: "Hoja A4#9#" gives 9, and
        // the name before it has no part in the number.
        writeSettings("[Archivo PDF]\r\nCARTA=Carta#1#\r\nA4=Hoja A4#9#\r\nOFICIO=Oficio#5#\r\n");
    }
    // Takes things down in reverse order, so the recorder is gone before the environment it worked
    // in.
    void cleanup() {
        recorder_.reset();
        env_.reset();
    }

    // The option decides the key that is stored, and the key leads to the number: the second
    // option stores "A4", whose entry "Hoja A4#9#" puts the pages on paper 9.
    void continuarStoresTheChoiceAndPrintsOnItsPaper_data() {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("paperSize");
        QTest::newRow("Carta") << 1 << "CARTA" << 1;
        QTest::newRow("A4") << 2 << "A4" << 9;
        QTest::newRow("Oficio") << 3 << "OFICIO" << 5;
    }
    void continuarStoresTheChoiceAndPrintsOnItsPaper() {
        QFETCH(int, paper);
        QFETCH(QString, stored);
        QFETCH(int, paperSize);
        DocumentCalls doc(newDocument());
        build(doc);
        QStringList seen;
        answerDialog(printing::pdfPrinterName(), paper, Qt::Key_Return, &seen);
        doc.imprimirIni(kProgram, true);
        // A program without a section: the first printer is preselected, on its paper.
        QCOMPARE(seen.mid(0, 2),
                 (QStringList{QStringLiteral("Quillan2 - Version: 5.2.4"), kProgram}));
        // Five entries mean that a paper option was already checked when the dialog opened.
        QCOMPARE(seen.size(), 5);
        QCOMPARE(seen[3], printing::Printers().first().deviceName);
        const QString file = settingsFile();
        QCOMPARE(ini_value(file, kProgram, "PRINTER"), printing::pdfPrinterName());
        QCOMPARE(ini_value(file, kProgram, "PAPER"), stored);
        QCOMPARE(recorder_->documents().size(), 1);
        QCOMPARE(recorder_->last().deviceName, printing::pdfPrinterName());
        QCOMPARE(recorder_->last().pages.first().paperSize, paperSize);

        // Later runs without the dialog keep the paper type while the object lives...
        printing::CurrentPrinter().setPaperSize(11);
        // The printer was just put on 11, so getting the chosen number again shows that the
        // remembered type is applied over the printer's own paper.
        doc.imprimirIni(kProgram, false);
        QCOMPARE(recorder_->last().pages.first().paperSize, paperSize);
        // ...and forget it once an object ends: the printer's own paper then.
        { newDocument(); }
        // The temporary object has emptied the shared document, so there would be no page to print
        // without building it again.
        build(doc);
        // 11 belongs to none of the three options. Seeing it on the page shows that the PAPER
        // value still in the settings file is not used by a run without the dialog.
        printing::CurrentPrinter().setPaperSize(11);
        doc.imprimirIni(kProgram, false);
        QCOMPARE(recorder_->last().pages.first().paperSize, 11);
    }

    // Every page of a run is on one printer and one paper type: its size is read from the
    // settings once per run, not once per page.
    void paperSizeReadOncePerRun() {
        DocumentCalls doc(newDocument());
        for (int page = 1; page <= 5; ++page) {
            doc.newPage();
            doc.addText(QStringLiteral("hoja %1").arg(page), QStringLiteral("10"),
                        QStringLiteral("10"));
        }
        // The library's shared state holds the reader that a run uses, so exchanging it here
        // affects the document created above.
        quillan2::LibraryState& library = quillan2::state(quillan2::Edition::Current);
        auto* reader = new CountingReader(library.settingsReader, QStringLiteral("A4"));
        // The library now owns the counting reader. The plain pointer stays usable because the
        // library's handle and the document both outlive the last use of the count.
        library.settingsReader = Object::adopt(reader);
        answerDialog(printing::pdfPrinterName(), 2, Qt::Key_Return);
        doc.imprimirIni(kProgram, true);
        QCOMPARE(recorder_->documents().size(), 1);
        QCOMPARE(recorder_->last().pages.size(), 5);
        for (const printing::PrintedPage& page : recorder_->last().pages)
            QCOMPARE(page.paperSize, 9);
        // One look-up for five pages, with the ones made while the dialog was open included in the
        // count.
        QCOMPARE(reader->count, 1);
        doc.imprimirIni(kProgram, false);
        QCOMPARE(recorder_->documents().size(), 2);
        // The second run reads the entry once more: the number is kept within a run but not from
        // one run to the next.
        QCOMPARE(reader->count, 2);
    }

    // The stored text is matched with its case: "OFICIO" checks its option, "a4" checks none and
    // leaves the dialog without a paper choice.
    void storedChoiceIsPreselected_data() {
        QTest::addColumn<QByteArray>("paper");
        QTest::addColumn<QString>("option");
        QTest::newRow("OFICIO") << QByteArray("OFICIO") << "Opt_Oficio";
        QTest::newRow("lower case selects none") << QByteArray("a4") << "";
    }
    void storedChoiceIsPreselected() {
        QFETCH(QByteArray, paper);
        QFETCH(QString, option);
        // The printer's section has the paper entries and the program's section the choice made
        // earlier, which is what the dialog preselects from.
        writeSettings("[Archivo PDF]\r\nA4=x#9#\r\nOFICIO=x#5#\r\n[" + kProgram.toUtf8() +
                      "]\r\nPRINTER=Archivo PDF\r\nPAPER=" + paper + "\r\n");
        DocumentCalls doc(newDocument());
        build(doc);
        QStringList seen;
        // No printer and no paper are picked, so what is recorded in `seen` comes from the stored
        // choice alone.
        answerDialog(QString(), 0, Qt::Key_Escape, &seen);
        ui::DialogScript script;
        if (option.isEmpty())  // the reader looks the stored paper up and finds no entry
            script.answer(ui::vbOK);
        doc.imprimirIni(kProgram, true);
        QCOMPARE(seen.value(2), printing::pdfPrinterName());
        QCOMPARE(seen.value(3), printing::pdfPrinterName());
        // value() gives an empty string for an index past the end, so the row without a checked
        // option, with its four entries, compares equal to "".
        QCOMPARE(seen.value(4), option);
        QVERIFY(recorder_->documents().isEmpty());  // cancelled with Esc
    }

    void cancelPrintsNothingAndStoresNothing() {
        DocumentCalls doc(newDocument());
        build(doc);
        answerDialog(printing::pdfPrinterName(), 2, Qt::Key_Escape);
        doc.imprimirIni(kProgram, true);
        QVERIFY(recorder_->documents().isEmpty());
        // The program had no section before the run, so an empty PRINTER shows that Esc did not
        // write one.
        QCOMPARE(ini_value(settingsFile(), kProgram, "PRINTER"), QString());
        // A run without the dialog prints even after a cancelled one.
        doc.imprimirIni(kProgram, false);
        QCOMPARE(recorder_->documents().size(), 1);
    }

    // A program's first print: the dialog starts on the paper the printer holds, so
    // Continuar at once stores a valid choice (no "Parametros Invalidos" box) and prints on it.
    void firstPrintStartsOnThePrintersPaper_data() {
        // Papers 1, 9 and 5 each have their own option. 11 has none, so the dialog falls back on
        // A4, and "A4" is also what gets stored.
        QTest::addColumn<int>("printerPaper");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("stored");
        QTest::newRow("letter") << 1 << "Opt_Carta"
                                << "CARTA";
        QTest::newRow("A4") << 9 << "Opt_A4"
                            << "A4";
        QTest::newRow("legal") << 5 << "Opt_Oficio"
                               << "OFICIO";
        QTest::newRow("other sizes: A4") << 11 << "Opt_A4"
                                         << "A4";
    }
    void firstPrintStartsOnThePrintersPaper() {
        QFETCH(int, printerPaper);
        QFETCH(QString, option);
        QFETCH(QString, stored);
        printing::CurrentPrinter().setPaperSize(printerPaper);
        // No answer is queued, because no box is expected; the count of shown boxes is checked
        // after the run.
        ui::DialogScript script;
        DocumentCalls doc(newDocument());
        build(doc);
        QStringList seen;
        // Picks the printer but no paper and confirms at once, so the stored paper can only be the
        // option the dialog started with.
        answerDialog(printing::pdfPrinterName(), 0, Qt::Key_Return, &seen);
        doc.imprimirIni(kProgram, true);
        QCOMPARE(seen.value(4), option);
        QCOMPARE(script.shown().size(), 0);
        QCOMPARE(ini_value(settingsFile(), kProgram, "PAPER"), stored);
        QCOMPARE(recorder_->documents().size(), 1);
        // TrabajoEnviado tells a caller whether the run sent a job; the tests of the buttons show
        // it as false after a cancel.
        QVERIFY(doc.object().call(QStringLiteral("TrabajoEnviado")).toBool());
    }

    // The dialog's buttons are reached with Tab and pressed with Enter or the space bar.
    void buttonsAreReachedByTab_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("printed");
        QTest::newRow("Cancelar, Enter") << "Lbl_Cancelar" << int(Qt::Key_Return) << false;
        QTest::newRow("Cancelar, space") << "Lbl_Cancelar" << int(Qt::Key_Space) << false;
        QTest::newRow("Continuar, Enter") << "Lbl_Continuar" << int(Qt::Key_Return) << true;
        QTest::newRow("Continuar, space") << "Lbl_Continuar" << int(Qt::Key_Space) << true;
    }
    void buttonsAreReachedByTab() {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(bool, printed);
        DocumentCalls doc(newDocument());
        build(doc);
        QString focused;
        // Capturing by reference works here because the dialog opens and closes inside the
        // imprimirIni() call below, while these locals still exist.
        whenShown(QStringLiteral("Frm_PrintConfig"), [&](QWidget* dialog) {
            QApplication::setActiveWindow(dialog);
            child<QComboBox>(dialog, "cbx_PrinterList")->setFocus();
            // The list, the paper options and the two buttons: a few Tabs at most.
            for (int i = 0; i < 6 && QApplication::focusWidget()->objectName() != button; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // The name is copied before the key is sent, since that key closes the dialog.
            focused = QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        });
        doc.imprimirIni(kProgram, true);
        QCOMPARE(focused, button);
        QCOMPARE(recorder_->documents().size(), printed ? 1 : 0);
        QCOMPARE(doc.object().call(QStringLiteral("TrabajoEnviado")).toBool(), printed);
    }

    // In "x#9#y#3" the number is 9 and what follows the second # is ignored. "x#0#" and "x#A4#"
    // give no usable number and end the run without a job or a box. A missing entry, a single #
    // and a number the printer does not take each end it with one box.
    void paperEntries_data() {
        QTest::addColumn<QByteArray>("entry");  // the A4 entry of the printer; empty: none
        QTest::addColumn<bool>("printed");
        QTest::addColumn<QString>("message");
        QTest::newRow("number between the first two #") << QByteArray("x#9#y#3") << true << "";
        QTest::newRow("zero cancels silently") << QByteArray("x#0#") << false << "";
        QTest::newRow("not a number cancels silently") << QByteArray("x#A4#") << false << "";
        QTest::newRow("missing entry warns")
            << QByteArray() << false
            << "Quillan2Cfg - No se encontro info de tipo de papel para la impresora "
               "seleccionada.";
        QTest::newRow("single # is an error")
            << QByteArray("x#9") << false
            << "Error 5 (Invalid procedure call or argument),\r\nen CrearFormulario3_0,\r\n"
               "de Módulo Mod_PrnOriginal,\r\nLinea:120";
        QTest::newRow("unknown paper number is an error")
            << QByteArray("x#4242#") << false << "Linea:130";
    }
    void paperEntries() {
        QFETCH(QByteArray, entry);
        QFETCH(bool, printed);
        QFETCH(QString, message);
        DocumentCalls doc(newDocument());
        build(doc);
        // A second page lets the printing row check that the paper also holds after the first
        // page.
        doc.newPage();
        doc.addText(QStringLiteral("segunda"), QStringLiteral("1"), QStringLiteral("1"));
        // The dialog chooses A4 for the process...
        answerDialog(printing::pdfPrinterName(), 2, Qt::Key_Return);
        doc.imprimirIni(kProgram, true);
        QCOMPARE(recorder_->documents().size(), 1);
        // ...and the next run looks the entry up afresh on every page.
        writeSettings("[Archivo PDF]\r\nCARTA=x#1#\r\n" +
                      (entry.isEmpty() ? QByteArray() : "A4=" + entry + "\r\n"));
        // Forgets the document printed by the dialog run, so the counts below belong to the second
        // run alone.
        recorder_->clear();
        ui::DialogScript script;
        if (!message.isEmpty())
            script.answer(ui::vbOK);
        doc.imprimirIni(kProgram, false);  // the paper type chosen stays for this run
        QCOMPARE(recorder_->documents().size(), printed ? 1 : 0);
        // A run that gave up must not leave its job open, or the next one would continue it.
        QVERIFY(!printing::CurrentPrinter().jobOpen());
        if (printed) {
            QCOMPARE(recorder_->last().pages.size(), 2);
            QCOMPARE(recorder_->last().pages[1].paperSize, 9);
        }
        QCOMPARE(script.shown().size(), message.isEmpty() ? 0 : 1);
        // The row's text may be the title of the box or the end of its prompt, so a match with
        // either is accepted. The prompt is shown when neither fits.
        if (!message.isEmpty())
            QVERIFY2(script.last().title == message || script.last().prompt.endsWith(message),
                     qPrintable(script.last().prompt));
    }

    // A run without the dialog still records the program name it was given. imprimir(true) has no
    // such argument and takes that name for the dialog and for the section it stores to.
    void imprimirWithTheDialogUsesTheProgramRecordedLast() {
        DocumentCalls doc(newDocument());
        build(doc);
        doc.imprimirIni(kProgram, false);
        QStringList seen;
        answerDialog(printing::pdfPrinterName(), 2, Qt::Key_Return, &seen);
        doc.imprimir(true);
        QCOMPARE(seen.value(1), kProgram);
        QCOMPARE(ini_value(settingsFile(), kProgram, "PAPER"), QStringLiteral("A4"));
        QCOMPARE(recorder_->documents().size(), 2);
        QCOMPARE(recorder_->last().pages.first().paperSize, 9);
        // Without the argument no dialog is shown.
        doc.imprimir();
        QCOMPARE(recorder_->documents().size(), 3);
    }

    void oldImprimir2ChoosesThePrinterThenAsks() {
        DocumentCalls doc(newDocument());
        build(doc);
        // 11 is not one of the dialog's papers, so finding it afterwards shows that choosing the
        // printer by name did not set a paper.
        printing::CurrentPrinter().setPaperSize(11);
        QString name = printing::pdfPrinterName();
        QStringList seen;
        // Picks nothing and presses Esc; the list filled by the helper is the proof that the
        // dialog opened.
        answerDialog(QString(), 0, Qt::Key_Escape, &seen);
        doc.object().call(QStringLiteral("OLDImprimir2"),
                          {automation::Arg::byRef(name), automation::Arg::byRef(doc.errorName),
                           automation::Arg::byRef(doc.errorOccurred)});
        QVERIFY(!seen.isEmpty());                              // the dialog was shown
        QCOMPARE(printing::CurrentPrinter().paperSize(), 11);  // its paper left alone
        QVERIFY(recorder_->documents().isEmpty());             // cancelled
    }

    void settingsFolderFollowsTheProgramsFolderSetting() {
        // The drive letter is mapped into the test environment: "C:\Prg" becomes the folder "Prg"
        // below it, and the settings path follows from there.
        QVERIFY(settings::SaveSetting(QStringLiteral("VELTROSA"), QStringLiteral("GENERAL"),
                                      QStringLiteral("PATHPRGS"), QStringLiteral("C:\\Prg")));
        QCOMPARE(quillan2::printer_settings::settingsFile(),
                 env_->path(QStringLiteral("Prg/Quillan/Quillan2Cfg.ini")));
        DocumentCalls doc(newDocument());
        build(doc);
        answerDialog(printing::pdfPrinterName(), 1, Qt::Key_Return);
        {
            // No paper entries in that folder yet: the printer gets its section when first
            // chosen, and the job goes out.
            ui::DialogScript script;
            doc.imprimirIni(kProgram, true);
            QCOMPARE(script.shown().size(), 0);
        }
        QCOMPARE(recorder_->documents().size(), 1);
        QCOMPARE(recorder_->last().pages.first().paperSize, 1);
        const QString file = env_->path(QStringLiteral("Prg/Quillan/Quillan2Cfg.ini"));
        QCOMPARE(ini_value(file, kProgram, "PAPER"), QStringLiteral("CARTA"));
        // Nobody wrote this section in the test. It was filled when the printer was chosen, in the
        // same form as the other entries: a name and then the number between two #.
        QCOMPARE(ini_value(file, printing::pdfPrinterName(), "A4"), QStringLiteral("A4 #9#"));
    }

    // A settings file that lacks the printer's section (a printer added after the first
    // start) gains it when the printer is first chosen; the sections of other printers and
    // of programs keep their bytes, and a printer whose section a clerk trimmed stays trimmed.
    void printerWithoutASectionGetsOne() {
        // Holds another printer's section and the program's stored choice, but no section for the
        // PDF printer that this choice names. The leading comment line is there to see that it
        // survives.
        const QByteArray other = "; impresoras\r\n[Oficina 2]\r\nCARTA=Carta #1#\r\n[" +
                                 kProgram.toUtf8() + "]\r\nPRINTER=Archivo PDF\r\nPAPER=OFICIO\r\n";
        writeSettings(other);
        DocumentCalls doc(newDocument());
        build(doc);
        ui::DialogScript script;
        answerDialog(QString(), 0, Qt::Key_Return);  // the program's stored printer and paper
        doc.imprimirIni(kProgram, true);
        QCOMPARE(script.shown().size(), 0);
        QCOMPARE(recorder_->documents().size(), 1);
        // The stored OFICIO becomes 5 through the section just added, whose entry is "Oficio #5#".
        QCOMPARE(recorder_->last().pages.first().paperSize, 5);
        QVERIFY(doc.object().call(QStringLiteral("TrabajoEnviado")).toBool());
        const QByteArray now = TestEnv::readFile(settingsFile());
        // The new section goes after the old contents, so the file must still begin with exactly
        // the bytes written above.
        QVERIFY(now.startsWith(other));
        QCOMPARE(ini_value(settingsFile(), printing::pdfPrinterName(), "OFICIO"),
                 QStringLiteral("Oficio #5#"));
    }
};

// Both classes marked Q_OBJECT are defined in this source file, so the moc output has to be
// included here, after their definitions.
QTEST_MAIN(PrintConfigTest)
#include "tst_PrintConfig.moc"
