/*
 * Tests the mail and preview object sorvenna::Aplicacion together with its window frmPreview. The
 * setters put values into the thread's mailValues(); EnviarMail checks them and raises errors,
 * while the preview reads the account from the settings, shows the page and offers sending and
 * printing. init() gives each test and each data row a new environment, blank mail values and no
 * print hook. Answers to message boxes are queued in a DialogScript before the step that shows
 * them.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QScopeGuard>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest/QTest>
#include <memory>
#include <thread>

#include "TestEnv.h"
#include "TestHelpers.h"
#include "automation/Registry.h"
#include "printing/Recorder.h"
#include "report_mail/Aplicacion.h"
#include "report_mail/Global.h"
#include "report_mail/HtmlPrinting.h"
#include "report_mail/frmPreview.h"
#include "settings/Settings.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

using sorvenna::Aplicacion;
using Setter = void (Aplicacion::*)(QString&);

namespace {

// The estimate page that the preview tests load. Its title, Fenwold, and parts of its text are
// what they look for on the screen, in the PDF and in the recorded job.
const QString kFixture = QStringLiteral(COMEX_REPORT_MAIL_TEST_DIR "/estimate.htm");
const QString kAccountMissing = QStringLiteral(
    "Falta información sobre su cuenta de e-mail\r\n\r\nLa opción ENVIAR se deshabilitara.");
const QString kClientMissing = QStringLiteral(
    "Falta NOMBRE y/o EMAIL de su cliente.\r\n\r\nLa opción ENVIAR se deshabilitara.");

// The setters take a QString&, so a temporary cannot be passed and the value needs a local copy.
// Taking the member as a pointer lets the data tables choose the setter by name.
void set(Aplicacion& app, Setter member, const QString& value) {
    QString v = value;
    (app.*member)(v);
}

// Every value set, to a server whose port makes the sending window fail to load: a call that
// gets past the checks ends with error 13 and sends nothing.
void setAll(Aplicacion& app) {
    set(app, &Aplicacion::Mail_Desde, QStringLiteral("ana@envia.test"));
    set(app, &Aplicacion::Nombre_Desde, QStringLiteral("Ana"));
    set(app, &Aplicacion::Servidor, QStringLiteral("127.0.0.1:no"));
    set(app, &Aplicacion::Asunto, QStringLiteral("Presupuesto"));
    set(app, &Aplicacion::MensajeHTML, QStringLiteral("<html></html>"));
    set(app, &Aplicacion::Mail_Para, QStringLiteral("cliente@recibe.test"));
    set(app, &Aplicacion::Nombre_Para, QStringLiteral("Cliente"));
}

// A name that is not in the table gives a null member pointer, which set() must not call, so the
// data rows may use only these seven names.
Setter setterNamed(const QString& name) {
    static const QHash<QString, Setter> setters = {
        {"Mail_Desde", &Aplicacion::Mail_Desde},   {"Nombre_Desde", &Aplicacion::Nombre_Desde},
        {"Servidor", &Aplicacion::Servidor},       {"Asunto", &Aplicacion::Asunto},
        {"MensajeHTML", &Aplicacion::MensajeHTML}, {"Mail_Para", &Aplicacion::Mail_Para},
        {"Nombre_Para", &Aplicacion::Nombre_Para},
    };
    return setters.value(name);
}

// A null string leaves its setting unwritten, which is how the data rows say "not configured"; an
// empty string that is not null would be saved. A failing QVERIFY in here only leaves this helper:
// the test is marked as failed but its body runs on.
void saveAccount(const QString& email, const QString& name, const QString& server) {
    const QString general = QStringLiteral("GENERAL");
    const QString datos = QStringLiteral("DATOS");
    if (!email.isNull())
        QVERIFY(settings::SaveSetting(general, datos, QStringLiteral("EMAIL"), email));
    if (!name.isNull())
        QVERIFY(settings::SaveSetting(general, datos, QStringLiteral("NMEML"), name));
    if (!server.isNull())
        QVERIFY(settings::SaveSetting(general, datos, QStringLiteral("SERVER"), server));
}

// Lists the prompts in the order shown, so that one comparison checks the number, the text and the
// sequence of the boxes.
QStringList prompts(const ui::DialogScript& script) {
    QStringList list;
    for (const ui::ShownDialog& box : script.shown())
        list.append(box.prompt);
    return list;
}

// The last argument "-" sends the text to standard output. If pdftotext cannot be run the result
// is empty, and the checks on its content fail.
QString pdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

class TestAplicacion : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> env_;

private Q_SLOTS:
    void init() {
        env_ = std::make_unique<TestEnv>();
        const automation::RegistrationResult reg = automation::registerComponent(
            qEnvironmentVariable("COMEX_PLUGIN_DIR") + QStringLiteral("/Murrowin.so"));
        QVERIFY2(reg.ok, qPrintable(reg.error));
        // The values belong to the thread and outlive the objects that set them, so without this
        // one test would start with the values of the test before.
        sorvenna::mailValues() = sorvenna::MailValues();
        sorvenna::setPrintDialogHook({});
    }
    void cleanup() {
        // A hook may hold references to a test's local variables, such as the counter in
        // printingMakesAPdfOfThePage, and must not stay installed once the test has returned.
        sorvenna::setPrintDialogHook({});
        env_.reset();
    }

    // Each row empties some of the values and names the error expected first. The texts are
    // compared letter by letter, so their spelling here has to match the messages of the program.
    void enviarMailChecksTheValuesInOrder_data() {
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QString>("description");
        QTest::newRow("sender's address")
            << QStringList{"Mail_Desde"} << "Su E-Mail no esta ingresado en el sistema";
        QTest::newRow("sender's name")
            << QStringList{"Nombre_Desde"}
            << "El nombre relacionado a su E-Mail no esta ingresado en el sistema";
        QTest::newRow("server") << QStringList{"Servidor"}
                                << "La dirección de su servidor no esta ingresado en el sistema";
        QTest::newRow("subject") << QStringList{"Asunto"} << "Falta ASUNTO";
        QTest::newRow("message") << QStringList{"MensajeHTML"} << "Falta Mensaje del correo";
        QTest::newRow("recipient's address")
            << QStringList{"Mail_Para"} << "Falta E-Mail del destinatiario";
        QTest::newRow("recipient's name")
            << QStringList{"Nombre_Para"} << "Falta Nombre del destinatario";
        // The recipient's name is emptied first, yet the error is about the subject: the order of
        // the checks decides, not the order in which values were set.
        QTest::newRow("subject before recipient's name")
            << QStringList{"Nombre_Para", "Asunto"} << "Falta ASUNTO";
    }
    void enviarMailChecksTheValuesInOrder() {
        QFETCH(QStringList, emptied);
        QFETCH(QString, description);
        Aplicacion app;
        setAll(app);
        // All values are in place beforehand, so the ones emptied here are the only ones missing.
        for (const QString& name : emptied)
            set(app, setterNamed(name), QString());
        // No answer is queued because no box is expected: the error must reach the caller as an
        // exception, which the last check of the test confirms.
        ui::DialogScript script;
        try {
            app.EnviarMail();
            // Reached only if EnviarMail returns normally. Without it a call that raises nothing
            // would pass unnoticed.
            QFAIL("no error raised");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number(), 1L);
            QCOMPARE(e.source(), QStringLiteral("SendMail"));
            QCOMPARE(e.description(), description);
        }
        QVERIFY(script.shown().isEmpty());
    }

    // Blanks pass the checks; the error of the window's load then reaches the caller.
    void blanksPassTheChecks() {
        // Error 13 is the sign that the checks were passed: it comes from the port "no" in the
        // server's value, whereas a value taken as missing would give error 1.
        Aplicacion app;
        setAll(app);
        set(app, &Aplicacion::Asunto, QStringLiteral("   "));
        set(app, &Aplicacion::Nombre_Para, QStringLiteral(" "));
        try {
            app.EnviarMail();
            QFAIL("no error raised");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number(), 13L);
        }
    }

    // In SMTP and in mail headers a line break starts a new line, so a value containing one could
    // add a header or a command. The rows cover CR LF, LF alone and CR alone, since each of them
    // has to be refused.
    void lineBreaksAreRefused_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("description");
        QTest::newRow("subject with CR LF") << "Asunto"
                                            << "Presupuesto\r\nBcc: todos@otro.test"
                                            << "El ASUNTO no puede contener saltos de línea";
        // The ">" closes the address early, so the rest would read as a second RCPT command with
        // another recipient.
        QTest::newRow("recipient's address with LF")
            << "Mail_Para"
            << "cliente@recibe.test>\nRCPT TO:<otro@otro.test"
            << "El E-Mail del destinatario no puede contener saltos de línea";
        QTest::newRow("recipient's name with CR")
            << "Nombre_Para"
            << "Cliente\rX-Extra: 1"
            << "El Nombre del destinatario no puede contener saltos de línea";
        // The break stands at the very end with nothing after it, and is refused all the same.
        QTest::newRow("sender's address with LF") << "Mail_Desde"
                                                  << "ana@envia.test\n"
                                                  << "Su E-Mail no puede contener saltos de línea";
        QTest::newRow("sender's name with CR LF")
            << "Nombre_Desde"
            << "Ana\r\nReply-To: x@otro.test"
            << "El nombre relacionado a su E-Mail no puede contener saltos de línea";
    }
    void lineBreaksAreRefused() {
        QFETCH(QString, member);
        QFETCH(QString, value);
        QFETCH(QString, description);
        Aplicacion app;
        setAll(app);
        set(app, setterNamed(member), value);
        try {
            app.EnviarMail();
            QFAIL("no error raised");
        } catch (const vb::Error& e) {
            // Number 1 and not 13 shows that the value was refused before the sending window was
            // loaded.
            QCOMPARE(e.number(), 1L);
            QCOMPARE(e.source(), QStringLiteral("SendMail"));
            QCOMPARE(e.description(), description);
        }
    }

    // The values belong to the thread: every object of it sees them, also after the object
    // that set them is gone; another thread has its own.
    void valuesAreSharedPerThread() {
        auto first = std::make_unique<Aplicacion>();
        set(*first, &Aplicacion::Mail_Para, QStringLiteral("cliente@recibe.test"));
        first.reset();
        Aplicacion second;
        setAll(second);
        set(second, &Aplicacion::Mail_Para, QStringLiteral("cliente@recibe.test"));
        set(second, &Aplicacion::Nombre_Para, QString());
        // The starting text differs from the expected result, so the comparison also proves that
        // the thread ran and wrote its own, empty value.
        QString elsewhere = QStringLiteral("unset");
        // Joined, so that the thread has let go of all it held before the leak check at the end.
        std::thread([&] { elsewhere = sorvenna::mailValues().mailPara; }).join();
        QCOMPARE(elsewhere, QString());
        QCOMPARE(sorvenna::mailValues().mailPara, QStringLiteral("cliente@recibe.test"));
    }

    // Releasing one object leaves the others their file-system object.
    void fileSystemOutlivesAReleasedObject() {
        auto first = std::make_unique<Aplicacion>();
        Aplicacion second;
        // The first object goes before the second looks for its file. The box about the missing
        // file then shows that the lookup still worked.
        first.reset();
        set(second, &Aplicacion::ArchivoPreliminar, env_->path(QStringLiteral("falta.htm")));
        ui::DialogScript script;
        script.answer(ui::vbOK);
        second.MostrarPreliminar();
        QCOMPARE(script.shown().size(), 1);
        QVERIFY(!sorvenna::fileSystem().isNothing());
    }

    void missingPreviewFileIsToldAndNoWindowOpens() {
        Aplicacion app;
        // Nothing creates this file. The message must end with the full path, so the same string
        // is used to build the expected prompt.
        const QString path = env_->path(QStringLiteral("tmp/prvexpo.htm"));
        set(app, &Aplicacion::ArchivoPreliminar, path);
        ui::DialogScript script;
        // The answer has to be queued before the call, because the box is shown and closed inside
        // MostrarPreliminar.
        script.answer(ui::vbOK);
        app.MostrarPreliminar();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().prompt,
                 QStringLiteral("No se encuentra el archivo para vista preliminar\r\n\r\n") + path);
        QCOMPARE(script.last().icon, int(ui::vbCritical));
        QCOMPARE(script.last().title, QStringLiteral("Sorvenna"));
    }

    // QString() in a column means that the value is not configured. The last column lists the
    // boxes expected while loading; with everything missing, the one about the account comes
    // before the one about the client.
    void previewLoadReadsTheAccountSettings_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("all there") << "ventas@agencia.test"
                                   << "smtp.agencia.test"
                                   << "Cliente" << QStringList();
        QTest::newRow("no server")
            << "ventas@agencia.test" << QString() << "Cliente" << QStringList{kAccountMissing};
        QTest::newRow("no address") << QString() << "smtp.agencia.test"
                                    << "Cliente" << QStringList{kAccountMissing};
        QTest::newRow("no recipient's name")
            << "ventas@agencia.test"
            << "smtp.agencia.test" << QString() << QStringList{kClientMissing};
        QTest::newRow("both messages, in order")
            << QString() << QString() << QString() << QStringList{kAccountMissing, kClientMissing};
    }
    void previewLoadReadsTheAccountSettings() {
        QFETCH(QString, email);
        QFETCH(QString, server);
        QFETCH(QString, recipient);
        QFETCH(QStringList, boxes);
        saveAccount(email, QStringLiteral("Agencia"), server);
        Aplicacion app;
        // What the caller sets for the account gives way to the settings, even empty ones.
        set(app, &Aplicacion::Mail_Desde, QStringLiteral("caller@otro.test"));
        set(app, &Aplicacion::Servidor, QStringLiteral("smtp.otro.test"));
        set(app, &Aplicacion::Nombre_Para, recipient);
        set(app, &Aplicacion::Mail_Para, QStringLiteral("cliente@recibe.test"));
        set(app, &Aplicacion::ArchivoPreliminar, kFixture);
        ui::DialogScript script;
        // One answer for each box expected, all queued before Load(), which shows them.
        for (int i = 0; i < boxes.size(); ++i)
            script.answer(ui::vbOK);
        // The window is made with new and let go through Unload(), with no delete here. The guard
        // calls it even when a failed check returns from the test early.
        auto* preview = new sorvenna::frmPreview;
        const auto unload = qScopeGuard([preview] { preview->Unload(); });
        preview->Load();
        QCOMPARE(prompts(script), boxes);
        for (const ui::ShownDialog& box : script.shown())
            QCOMPARE(box.icon, int(ui::vbExclamation));
        // Button 3 sends. A single missing item is enough to disable it, so it is enabled only in
        // the row without boxes.
        QCOMPARE(preview->button(3)->isEnabled(), boxes.isEmpty());
        QCOMPARE(sorvenna::mailValues().mailDesde, email);
        QCOMPARE(sorvenna::mailValues().servidor, server);
        QCOMPARE(sorvenna::mailValues().nombreDesde, QStringLiteral("Agencia"));
        // The page is shown all the same, its own text decoded from the system's code page.
        QCOMPARE(preview->browser()->documentTitle(), QStringLiteral("Fenwold"));
        const QString text = preview->browser()->toPlainText();
        QVERIFY(text.contains(QStringLiteral("Liquidación Fenwold EXPORTACIÓN")));
        QVERIFY(text.contains(QStringLiteral("válido por 48 horas")));
    }

    // Both rows load without a box and fail only when the button is pressed. The missing name is
    // caught by the checks of EnviarMail; the port "veinticinco" passes them and gives the type
    // mismatch. The box joins number and description with " - ".
    void sendButtonShowsWhatIsMissing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sender's name")
            << QString() << "smtp.agencia.test"
            << "1 - El nombre relacionado a su E-Mail no esta ingresado en el sistema";
        QTest::newRow("port that is not a number") << "Agencia"
                                                   << "smtp.agencia.test:veinticinco"
                                                   << "13 - Type mismatch";
    }
    void sendButtonShowsWhatIsMissing() {
        QFETCH(QString, name);
        QFETCH(QString, server);
        QFETCH(QString, shown);
        // Address and server are saved in both rows, because without them Load() would show a box
        // and disable the button.
        saveAccount(QStringLiteral("ventas@agencia.test"), name, server);
        Aplicacion app;
        setAll(app);
        set(app, &Aplicacion::ArchivoPreliminar, kFixture);
        ui::DialogScript script;
        auto* preview = new sorvenna::frmPreview;
        const auto unload = qScopeGuard([preview] { preview->Unload(); });
        preview->Load();
        QVERIFY(script.shown().isEmpty());
        // Queued only after the check that loading showed nothing, so this answer can serve no
        // other box than the one from the button.
        script.answer(ui::vbOK);
        preview->button(3)->trigger();
        QCOMPARE(prompts(script), QStringList{shown});
        QCOMPARE(script.last().icon, int(ui::vbCritical));
    }

    // The browser fills the window below the toolbar with a margin of 30 twips (2 pixels); a
    // window too small for the margins leaves it as it was.
    void browserFollowsTheWindowSize() {
        Aplicacion app;
        setAll(app);
        set(app, &Aplicacion::ArchivoPreliminar, kFixture);
        ui::DialogScript script;
        script.answer(ui::vbOK);  // no account settings
        auto* preview = new sorvenna::frmPreview;
        const auto unload = qScopeGuard([preview] { preview->Unload(); });
        preview->Show(ui::vbModeless);
        // The sizes are measured only once the window is on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        // At 15 twips to the pixel, 9750 / 15 = 650 and 7065 / 15 = 471.
        QCOMPARE(preview->size(), QSize(650, 471));  // 9750 x 7065 twips
        // The width is 650 less 2 on each side, 646. The top is at 24, below the toolbar and the
        // margin, and the height is 471 - 24 - 2 = 445.
        QCOMPARE(preview->browser()->geometry(), QRect(2, 24, 646, 445));
        preview->resize(800, 600);
        // The same sum for the new size: 800 - 4 = 796 and 600 - 24 - 2 = 574. The check is
        // repeated for a while because the layout may follow through the event loop.
        QTRY_COMPARE(preview->browser()->geometry(), QRect(2, 24, 796, 574));
        // Here the sum would be negative, 3 - 4 = -1 wide and 20 - 26 = -6 high, so the browser
        // has to keep its last geometry.
        preview->resize(3, 20);
        // The width is awaited first, since an unchanged browser would also be seen if the resize
        // had not happened yet.
        QTRY_COMPARE(preview->width(), 3);
        QCOMPARE(preview->browser()->geometry(), QRect(2, 24, 796, 574));
    }

    void escapeClosesThePreview() {
        saveAccount(QStringLiteral("ventas@agencia.test"), QStringLiteral("Agencia"),
                    QStringLiteral("smtp.agencia.test"));
        Aplicacion app;
        setAll(app);
        set(app, &Aplicacion::ArchivoPreliminar, kFixture);
        bool closedByEsc = false;
        // MostrarPreliminar does not return while its modal window is open, so the key press has
        // to be arranged before the call and is made from inside it.
        testing::onNextModal<sorvenna::frmPreview>([&](sorvenna::frmPreview* preview) {
            // If Escape does not close the window, the guard does, so that the modal call returns
            // and the test fails instead of hanging. The QPointer covers a window that has already
            // been deleted.
            const auto closePreview = qScopeGuard([preview = QPointer(preview)] {
                if (preview && preview->isVisible())
                    preview->Unload();
            });
            // The key goes to the browser, which has the focus in normal use, so the window must
            // react to Escape even when a child widget receives it.
            preview->browser()->setFocus();
            QTest::keyClick(preview->browser(), Qt::Key_Escape);
            closedByEsc = !preview->isVisible();
        });
        app.MostrarPreliminar();
        // The call returns whichever way the window was closed; only the flag tells whether it was
        // the key.
        QVERIFY(closedByEsc);
    }

    void printingMakesAPdfOfThePage() {
        Aplicacion app;
        setAll(app);
        set(app, &Aplicacion::ArchivoPreliminar, kFixture);
        ui::DialogScript script;
        script.answer(ui::vbOK);  // no account settings
        int dialogs = 0;
        // The hook stands in for the print dialog: returning true accepts it and false cancels it.
        // The counter shows that the user is asked exactly once.
        sorvenna::setPrintDialogHook([&](QPrinter&, QWidget*) {
            ++dialogs;
            return true;
        });
        auto* preview = new sorvenna::frmPreview;
        const auto unload = qScopeGuard([preview] { preview->Unload(); });
        preview->Load();
        // Button 2 prints.
        preview->button(2)->trigger();
        QCOMPARE(dialogs, 1);
        const QStringList pdfs = QDir(env_->pdfDir()).entryList({QStringLiteral("*.pdf")});
        QCOMPARE(pdfs.size(), 1);
        // The file name begins with the page's title, followed by a hyphen; the rest of it is not
        // checked.
        QVERIFY2(pdfs.first().startsWith(QLatin1String("Fenwold-")), qPrintable(pdfs.first()));
        // The text is read back from the PDF, so the accents must survive the printing as text
        // that can be extracted.
        const QString text = pdfText(QDir(env_->pdfDir()).filePath(pdfs.first()));
        QVERIFY2(text.contains(QStringLiteral("Liquidación Fenwold EXPORTACIÓN")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Gastos Administrativos por Reingreso")));
        QVERIFY(text.contains(QStringLiteral("479,79")));
    }

    void cancelledPrintDialogPrintsNothing() {
        Aplicacion app;
        setAll(app);
        set(app, &Aplicacion::ArchivoPreliminar, kFixture);
        ui::DialogScript script;
        script.answer(ui::vbOK);  // no account settings
        // False is the cancelled dialog. Nothing may reach the PDF folder after it.
        sorvenna::setPrintDialogHook([](QPrinter&, QWidget*) { return false; });
        auto* preview = new sorvenna::frmPreview;
        const auto unload = qScopeGuard([preview] { preview->Unload(); });
        preview->Load();
        preview->button(2)->trigger();
        QVERIFY(QDir(env_->pdfDir()).entryList({QStringLiteral("*.pdf")}).isEmpty());
    }

    // A print that cannot be made is told, not passed over.
    void printFailureIsShown() {
        Aplicacion app;
        setAll(app);
        set(app, &Aplicacion::ArchivoPreliminar, kFixture);
        // An ordinary file takes the name that the next line uses as a folder. No folder can be
        // made below a file, so writing the PDF has to fail.
        TestEnv::writeFile(env_->path(QStringLiteral("archivo")), "x");
        qputenv("COMEX_PRINT_TO_PDF", env_->path(QStringLiteral("archivo/pdf")).toLocal8Bit());
        ui::DialogScript script;
        script.answer(ui::vbOK);  // no account settings
        sorvenna::setPrintDialogHook([](QPrinter&, QWidget*) { return true; });
        auto* preview = new sorvenna::frmPreview;
        const auto unload = qScopeGuard([preview] { preview->Unload(); });
        preview->Load();
        // Loading has already shown one box, about the account. Counting it here makes sure that
        // the second one comes from the print.
        QCOMPARE(script.shown().size(), 1);
        script.answer(ui::vbOK);
        preview->button(2)->trigger();
        QCOMPARE(script.shown().size(), 2);
        // Only the beginning is compared, so the message may go on with details after "Printer
        // error".
        QVERIFY2(script.last().prompt.startsWith(QLatin1String("482 - Printer error")),
                 qPrintable(script.last().prompt));
        QCOMPARE(script.last().icon, int(ui::vbCritical));
    }

    void printingUnderARecorderIsRecorded() {
        Aplicacion app;
        setAll(app);
        set(app, &Aplicacion::ArchivoPreliminar, kFixture);
        ui::DialogScript script;
        script.answer(ui::vbOK);  // no account settings
        sorvenna::setPrintDialogHook([](QPrinter&, QWidget*) { return true; });
        // The recorder has to exist before the print is started. The job then goes to it, and the
        // last check confirms that no PDF was written beside it.
        printing::Recorder recorder;
        auto* preview = new sorvenna::frmPreview;
        const auto unload = qScopeGuard([preview] { preview->Unload(); });
        preview->Load();
        preview->button(2)->trigger();
        // The count is checked before last() and, further down, the pages before first(), because
        // both need at least one element.
        QCOMPARE(recorder.documents().size(), 1);
        const printing::PrintedDocument& job = recorder.last();
        QCOMPARE(job.name, QStringLiteral("Fenwold"));
        QVERIFY(!job.pages.isEmpty());
        // The first item on the page is a picture, so the recorded job is checked by its kind and
        // not by searching for text.
        QCOMPARE(job.pages.first().items.first().kind, printing::PrintedItem::Picture);
        QVERIFY(QDir(env_->pdfDir()).entryList({QStringLiteral("*.pdf")}).isEmpty());
    }

    // For looking at: the preview of an estimate page (COMEX_SCREENSHOTS=1).
    void screenshot() {
        // Runs only on request. It judges nothing about the look of the window, only that an image
        // could be saved.
        if (qEnvironmentVariableIsEmpty("COMEX_SCREENSHOTS"))
            QSKIP("COMEX_SCREENSHOTS not set");
        saveAccount(QStringLiteral("ventas@agencia.test"), QStringLiteral("Agencia"),
                    QStringLiteral("smtp.agencia.test"));
        Aplicacion app;
        setAll(app);
        set(app, &Aplicacion::ArchivoPreliminar, kFixture);
        auto* preview = new sorvenna::frmPreview;
        const auto unload = qScopeGuard([preview] { preview->Unload(); });
        preview->Load();
        preview->Show(ui::vbModeless);
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QVERIFY(!testing::saveScreenshot(preview, QStringLiteral("sorvenna-preview")).isEmpty());
    }
};

// The class is declared in this source file, so the moc output included below is needed for its
// signals and slots code to be linked.
QTEST_MAIN(TestAplicacion)

#include "tst_Aplicacion.moc"
