/*
 * These tests drive the mail sender from the application object down to a local SMTP sink and
 * compare what arrived with what was set. Each test starts its own environment and sink, registers
 * the file services component, and points the sender at the sink's port, directly or through saved
 * settings. A dialog script must be in place before sending, because it supplies the answer to the
 * closing message box. The checks then cover the box text, the raw message and the envelope. One
 * test sends straight away, the other through the preview window's button.
 */
#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QPointer>
#include <QScopeGuard>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest/QTest>

#include "SmtpSink.h"
#include "TestEnv.h"
#include "TestHelpers.h"
#include "automation/Registry.h"
#include "report_mail/Aplicacion.h"
#include "report_mail/frmEnviar.h"
#include "report_mail/frmPreview.h"
#include "settings/Settings.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"
#include "vb/Text1252.h"

// The mail sender against a real SMTP server: what arrives is the whole message.
class TestSmtpDelivery : public QObject {
    Q_OBJECT

private:
    // The directory is a compile-time definition joined to the literal, so the build has to supply
    // it.
    static QString fixture() { return QStringLiteral(COMEX_REPORT_MAIL_TEST_DIR "/estimate.htm"); }

    // The estimate page, with lines that begin with "." as HTML may have them.
    static QString estimateHtml() {
        // The file is decoded to Unicode here and encoded again for the comparison, so the
        // expected bytes follow the same code page route as the message.
        QString html = vb::decodeText(TestEnv::readFile(fixture()));
        // The replacement matches the body tag together with its CRLF. If the fixture's tag
        // changes, nothing is inserted, and the later check for the dot lines is what reveals it.
        html.replace(QStringLiteral("<body bgcolor=\"#FFFFFF\" text=\"#000000\">\r\n"),
                     QStringLiteral("<body bgcolor=\"#FFFFFF\" text=\"#000000\">\r\n.\r\n"
                                    ".oculto { color: red }\r\n..dos\r\n"));
        return html;
    }

    static void registerFileServices() {
        // The plugin directory comes from the environment, so the variable must be set before the
        // test runs.
        const automation::RegistrationResult reg = automation::registerComponent(
            qEnvironmentVariable("COMEX_PLUGIN_DIR") + QStringLiteral("/Murrowin.so"));
        QVERIFY2(reg.ok, qPrintable(reg.error));
    }

    static void set(sorvenna::Aplicacion& app, void (sorvenna::Aplicacion::*member)(QString&),
                    const QString& value) {
        // The setters take a non-const reference, which cannot bind to a literal or temporary. The
        // local copy provides an lvalue and keeps the caller's value out of the setter's reach.
        QString v = value;
        (app.*member)(v);
    }

private Q_SLOTS:
    // Runs once before the first test, so the sending windows of both tests start from this
    // default.
    void initTestCase() { sorvenna::frmEnviar::setDefaultReplyTimeout(20000); }

    void enviarMailDeliversTheWholeMessage() {
        TestEnv env;
        registerFileServices();
        SmtpSink sink;
        QVERIFY2(sink.started(), qPrintable(sink.error()));

        sorvenna::Aplicacion app;
        // The same string is kept for the comparison, so the expected body is derived from exactly
        // what was handed over.
        const QString html = estimateHtml();
        set(app, &sorvenna::Aplicacion::Mail_Desde, QStringLiteral(" ana@envia.test "));
        set(app, &sorvenna::Aplicacion::Nombre_Desde, QStringLiteral("Ana Núñez"));
        set(app, &sorvenna::Aplicacion::Servidor,
            QStringLiteral(" 127.0.0.1:%1 ").arg(sink.port()));
        set(app, &sorvenna::Aplicacion::Asunto, QStringLiteral("Presupuesto Fenwold 17/12/2026"));
        set(app, &sorvenna::Aplicacion::MensajeHTML, html);
        set(app, &sorvenna::Aplicacion::Mail_Para, QStringLiteral("cliente@recibe.test"));
        set(app, &sorvenna::Aplicacion::Nombre_Para, QStringLiteral("Exportadora del Plata S.A."));

        ui::DialogScript script;
        script.answer(ui::vbOK);
        app.EnviarMail();

        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().prompt, QStringLiteral("Datos enviados normalmente."));
        QCOMPARE(sink.messageCount(), 1);
        // The blanks set around the sender's address stay inside the angle brackets here, while
        // the envelope below has them trimmed. The name is split after \xf1 because a hex escape
        // takes every hex digit that follows, and the "e" of "ez" is one.
        const QByteArray expected =
            "Content-Type: text/html;Charset = \"iso-8859-1\"\r\n"
            "From:Ana N\xfa\xf1"
            "ez < ana@envia.test >\r\n"
            "To:Exportadora del Plata S.A. <cliente@recibe.test>\r\n"
            "Subject:Presupuesto Fenwold 17/12/2026\r\n"
            "\r\n" +
            vb::encode1252(html) + "\r\n";
        const QByteArray received = sink.message(1);
        QCOMPARE(received, expected);
        // The lines that begin with "." reach the server as written.
        QVERIFY(received.contains("\r\n.\r\n.oculto { color: red }\r\n..dos\r\n"));
        QVERIFY(received.contains("v\xe1lido por 48 horas."));
        // The envelope holds what the commands said, apart from the header lines: HELO carries the
        // address up to its "@", and both addresses come without blanks.
        const QJsonObject envelope = sink.envelope(1);
        QCOMPARE(envelope.value("helo").toString(), QStringLiteral("ana"));
        QCOMPARE(envelope.value("mail_from").toString(), QStringLiteral("ana@envia.test"));
        QCOMPARE(envelope.value("rcpt_tos").toArray(), QJsonArray({"cliente@recibe.test"}));
    }

    // From the preview's Enviar button: the account comes from the user's settings, whatever
    // the caller set.
    void previewSendsWithTheAccountOfTheSettings() {
        TestEnv env;
        registerFileServices();
        SmtpSink sink;
        QVERIFY2(sink.started(), qPrintable(sink.error()));
        const QString general = QStringLiteral("GENERAL");
        const QString datos = QStringLiteral("DATOS");
        // These values must be stored before the preview sends. They name the sink as server, and
        // the different ones given to the application below act as decoys.
        QVERIFY(settings::SaveSetting(general, datos, "EMAIL", "ventas@agencia.test"));
        QVERIFY(settings::SaveSetting(general, datos, "NMEML", "Agencia Ventas"));
        QVERIFY(settings::SaveSetting(general, datos, "SERVER",
                                      QStringLiteral("127.0.0.1:%1").arg(sink.port())));

        sorvenna::Aplicacion app;
        set(app, &sorvenna::Aplicacion::Mail_Desde, QStringLiteral("otro@caller.test"));
        set(app, &sorvenna::Aplicacion::Servidor, QStringLiteral("smtp.caller.test"));
        set(app, &sorvenna::Aplicacion::ArchivoPreliminar, fixture());
        set(app, &sorvenna::Aplicacion::MensajeHTML, estimateHtml());
        set(app, &sorvenna::Aplicacion::Asunto, QStringLiteral("Presupuesto Fenwold 17/12/2026"));
        set(app, &sorvenna::Aplicacion::Nombre_Para, QStringLiteral("Exportadora del Plata S.A."));
        set(app, &sorvenna::Aplicacion::Mail_Para, QStringLiteral("cliente@recibe.test"));

        ui::DialogScript script;
        script.answer(ui::vbOK);
        bool pressed = false;
        // The handler has to be registered before the preview is shown, since it does its work
        // while that window is open.
        testing::onNextModal<sorvenna::frmPreview>([&](sorvenna::frmPreview* preview) {
            // Whatever happens here, the preview closes, so the test cannot hang on it.
            const auto closePreview = qScopeGuard([preview = QPointer(preview)] {
                // QPointer turns null if the window is destroyed first, so the guard touches only
                // a live preview that is still visible. It also runs when a check inside the
                // lambda returns early.
                if (preview && preview->isVisible())
                    preview->Unload();
            });
            QVERIFY(preview->button(3)->isEnabled());
            preview->button(3)->trigger();  // returns when the sending window has closed
            pressed = true;
            // Escape is the normal way out here, and the scope guard is the fallback if the window
            // stays visible.
            QTest::keyClick(preview->browser(), Qt::Key_Escape);
        });
        app.MostrarPreliminar();

        // A failed check inside the lambda leaves only the lambda, so this flag shows whether the
        // button press was reached and returned.
        QVERIFY(pressed);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().prompt, QStringLiteral("Datos enviados normalmente."));
        QCOMPARE(sink.messageCount(), 1);
        // The line breaks on both sides make this match a complete header line, so extra blanks or
        // a leftover caller's address would fail.
        QVERIFY(sink.message(1).contains("\r\nFrom:Agencia Ventas <ventas@agencia.test>\r\n"));
        QCOMPARE(sink.envelope(1).value("mail_from").toString(),
                 QStringLiteral("ventas@agencia.test"));
    }
};

QTEST_MAIN(TestSmtpDelivery)

#include "tst_SmtpDelivery.moc"
