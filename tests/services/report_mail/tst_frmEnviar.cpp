/*
 * Runs the sending window against a scripted SMTP peer on the loopback address and checks what the
 * user is shown. Each test fills the shared mail values before it makes the window, since the
 * window takes server, subject and recipient from them. Some tests call Load alone and then cancel
 * the session and unload by hand; others show the window modally, where the dialogue with the peer
 * runs to its end and the window unloads itself. Message boxes are answered by a script set up
 * before the modal call, because that call does not return until the window has gone.
 */
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTimer>
#include <QtTest/QTest>
#include <memory>

#include "ScriptedSmtpPeer.h"
#include "TestEnv.h"
#include "TestHelpers.h"
#include "paths/Paths.h"
#include "report_mail/Global.h"
#include "report_mail/SmtpSession.h"
#include "report_mail/frmEnviar.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

using sorvenna::frmEnviar;
using Reply = ScriptedSmtpPeer::Reply;

// QTest keeps table columns as QVariant, so Reply must be a known metatype before addColumn and
// QFETCH can carry it.
Q_DECLARE_METATYPE(Reply)

namespace {

// The values are shared by the whole process. They are replaced by a default object first, so a
// field set by an earlier test cannot leak into the next one.
void setValues(const QString& server) {
    sorvenna::MailValues& v = sorvenna::mailValues();
    v = sorvenna::MailValues();
    v.mailDesde = QStringLiteral("ana@envia.test");
    v.nombreDesde = QStringLiteral("Ana Remitente");
    v.servidor = server;
    v.asunto = QStringLiteral("Presupuesto Fenwold 17/12/2026");
    v.mensajeHtml = QStringLiteral("<html><body>Total</body></html>");
    v.mailPara = QStringLiteral("cliente@recibe.test");
    v.nombrePara = QStringLiteral("Exportadora del Plata S.A.");
}

QString loopback(quint16 port) {
    return QStringLiteral("127.0.0.1:%1").arg(port);
}

// A GIF of one frame: the animation clip the window plays when it finds one.
const QByteArray kGif =
    QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");

}  // namespace

class TestFrmEnviar : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> env_;

private Q_SLOTS:
    void init() {
        env_ = std::make_unique<TestEnv>();
        // The timeout is static and outlives the window. One row of the outcome table lowers it to
        // 1500 ms, so it is put back to 10 seconds before each test.
        frmEnviar::setDefaultReplyTimeout(10000);
    }
    void cleanup() { env_.reset(); }

    void loadShowsTheMessageAndConnects() {
        ScriptedSmtpPeer peer;
        // In the replies of this file the first flag goes with a peer that closes the connection,
        // the second with one that stays silent. A silent greeting holds the session in its
        // connecting state while the window is checked.
        peer.setReply(QStringLiteral("greeting"), Reply{{}, false, true});
        // The blanks around host, colon and port are part of the test: the connection checked
        // below comes about only if they are ignored.
        setValues(QStringLiteral(" 127.0.0.1 : %1 ").arg(peer.port()));
        auto* window = new frmEnviar;
        // A failed QCOMPARE or QVERIFY returns from the function at once, so the guard is what
        // unloads the window on each way out.
        const auto unload = qScopeGuard([window] { window->Unload(); });
        window->Load();
        QCOMPARE(window->paraText(), QStringLiteral("Exportadora del Plata S.A."));
        QCOMPARE(window->asuntoText(), QStringLiteral("Presupuesto Fenwold 17/12/2026"));
        QCOMPARE(window->versionText(),
                 QStringLiteral(" Brastane por VELTROSA - Versión:  01.00.00"));
        // With a port given the status keeps its design text.
        QCOMPARE(window->statusText(), QStringLiteral("Conectando con su Servidor de E-Mail"));
        QTRY_VERIFY(peer.connected());
        QVERIFY(!window->animationPlaying());  // no clip delivered
        // The session is cancelled while the window still exists; the guard unloads it afterwards.
        window->session()->cancel();
    }

    void serverWithoutPortUsesPort25() {
        setValues(QStringLiteral("  127.0.0.1  "));
        auto* window = new frmEnviar;
        const auto unload = qScopeGuard([window] { window->Unload(); });
        window->Load();
        // This text differs from the one shown when a port is given, and that difference is how
        // the test sees which branch was taken. No server is awaited, and the session is cancelled
        // straight away.
        QCOMPARE(window->statusText(), QStringLiteral("Conectando con su Servidor..."));
        window->session()->cancel();
    }

    void portThatIsNotANumberFailsTheLoad() {
        // The port begins with digits but is not a number as a whole. It must raise error 13, type
        // mismatch, instead of being read as 25.
        setValues(QStringLiteral("127.0.0.1:25a"));
        auto* window = new frmEnviar;
        const auto unload = qScopeGuard([window] { window->Unload(); });
        try {
            window->Load();
            QFAIL("no error raised");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number(), 13L);
        }
    }

    void playsTheClipWhenThereIsOne() {
        ScriptedSmtpPeer peer;
        peer.setReply(QStringLiteral("greeting"), Reply{{}, false, true});
        // The clip has to be in place before Load, and the folder belongs to the environment that
        // init() made for this test.
        TestEnv::writeFile(
            paths::ownFolder(QStringLiteral("Sorvenna")) + QStringLiteral("/mail.anm"), kGif);
        setValues(loopback(peer.port()));
        auto* window = new frmEnviar;
        const auto unload = qScopeGuard([window] { window->Unload(); });
        window->Load();
        QVERIFY(window->animationPlaying());
        window->session()->cancel();
    }

    // How each ending is told: the box's text, title, icon and modality.
    void outcomeIsToldInAMessageBox_data() {
        // The values of each row below are streamed in the order of these columns, and QTest
        // checks their types against them. The phase names the point of the dialogue at which the
        // peer gives the row's reply.
        QTest::addColumn<QString>("phase");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("systemModal");
        const QString sent = QStringLiteral("Datos enviados normalmente.");
        QTest::newRow("sent") << "QUIT" << Reply{{"221 2.0.0 Bye\r\n"}, true} << 10000 << sent
                              << "Sorvenna" << int(ui::vbInformation) << true;
        QTest::newRow("250 to QUIT") << "QUIT" << Reply{{"250 Ok\r\n"}} << 10000 << sent
                                     << "Sorvenna" << int(ui::vbInformation) << true;
        // In SMTP a hyphen after the code means that more lines follow and a blank marks the last
        // one. The greeting \"220-peer\" must therefore not be taken as complete before \"220
        // ready\" arrives.
        QTest::newRow("greeting in pieces")
            << "greeting" << Reply{{"220-peer\r\n", "220 ready\r\n"}} << 10000 << sent << "Sorvenna"
            << int(ui::vbInformation) << true;
        QTest::newRow("RCPT TO refused")
            << "RCPT" << Reply{{"550 5.1.1 <cliente@recibe.test>: Recipient address rejected\r\n"}}
            << 10000
            << "Error de SMTP: 550 5.1.1 <cliente@recibe.test>: Recipient address "
               "rejected\r\n\r\nPaso: RCPT TO"
            << "Error de SMTP" << int(ui::vbInformation) << false;
        // The reply is cut in the middle of a line. The expected prompt holds both pieces joined,
        // so the session has to wait for the line end before it judges the reply.
        QTest::newRow("message refused")
            << "END" << Reply{{"451 4.3.0 ", "try again later\r\n"}} << 10000
            << "Error de SMTP: 451 4.3.0 try again later\r\n\r\nPaso: envío del mensaje"
            << "Error de SMTP" << int(ui::vbInformation) << false;
        // The wait of 1500 ms is told as 2 seconds, so the text does not simply drop the fraction,
        // which would give 1.
        QTest::newRow("no reply to DATA")
            << "DATA" << Reply{{}, false, true} << 1500
            << "Error de SMTP: el servidor no respondió en 2 segundos.\r\n\r\nPaso: DATA"
            << "Error de SMTP" << int(ui::vbInformation) << false;
        QTest::newRow("closed after MAIL FROM")
            << "MAIL" << Reply{{}, true} << 10000
            << "Error de SMTP: el servidor cerró la conexión sin aceptar el mensaje.\r\n\r\n"
               "Paso: MAIL FROM"
            << "Error de SMTP" << int(ui::vbInformation) << false;
    }
    void outcomeIsToldInAMessageBox() {
        QFETCH(QString, phase);
        QFETCH(Reply, reply);
        QFETCH(int, timeoutMs);
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(bool, systemModal);
        ScriptedSmtpPeer peer;
        peer.setReply(phase, reply);
        setValues(loopback(peer.port()));
        // Set before the window is made, so that the new window's session works with the row's
        // timeout.
        frmEnviar::setDefaultReplyTimeout(timeoutMs);
        ui::DialogScript script;
        script.answer(ui::vbOK);
        // The window deletes itself after unloading, so a plain pointer would dangle. The QPointer
        // turns null, which is checked below.
        QPointer<frmEnviar> window = new frmEnviar;
        window->Show(ui::vbModal);  // returns when the window has unloaded itself
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().prompt, prompt);
        QCOMPARE(script.last().title, title);
        QCOMPARE(script.last().icon, icon);
        QCOMPARE(script.last().systemModal, systemModal);
        // Deletion and the closing of the socket can come after Show has returned, so both are
        // polled with the event loop running.
        QTRY_VERIFY(window.isNull());
        QTRY_VERIFY(peer.clientGone());
    }

    void connectionFailureIsAWinsockError() {
        // Listening on port 0 lets the system pick a free port. Once the listener is closed nobody
        // answers there, and the connection is refused, which Winsock numbers 10061.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        setValues(loopback(port));
        ui::DialogScript script;
        script.answer(ui::vbOK);
        QPointer<frmEnviar> window = new frmEnviar;
        window->Show(ui::vbModal);
        QCOMPARE(script.shown().size(), 1);
        QVERIFY2(script.last().prompt.startsWith(QStringLiteral("Winsock Error número 10061\r\n")),
                 qPrintable(script.last().prompt));
        // The first line takes 28 characters with its line break, so a size above 30 means that at
        // least three more follow it.
        QVERIFY(script.last().prompt.size() > 30);  // the error's description follows
        QCOMPARE(script.last().title, QStringLiteral("Error de Winsock"));
        QCOMPARE(script.last().icon, int(ui::vbExclamation));
    }

    // A stalled server: keys do nothing, Cancelar ends it at once and quietly.
    void cancelStopsAStalledDialogueAndKeysDoNot() {
        ScriptedSmtpPeer peer;
        // The peer falls silent at RCPT, so the dialogue stays open there until something on this
        // side ends it.
        peer.setReply(QStringLiteral("RCPT"), Reply{{}, false, true});
        setValues(loopback(peer.port()));
        ui::DialogScript script;
        QPointer<frmEnviar> window = new frmEnviar;
        bool stillOpenAfterKeys = false;
        // The steps are handed over before Show, which blocks; they run while the window is modal.
        testing::onNextModal([&](QWidget*) {
            // A failed check in here leaves just this lambda, and Show would go on waiting for the
            // stalled session. The guard cancels the session in that case. The window may already
            // be gone by then, hence the test of the pointer.
            const auto stop = qScopeGuard([&] {
                if (window)
                    window->session()->cancel();
            });
            // HELO, MAIL and RCPT make three verbs, so from here on the session is waiting for the
            // reply that does not come.
            QTRY_COMPARE(peer.verbs().size(), 3);
            QTest::keyClick(window, Qt::Key_Escape);
            QTest::keyClick(window, Qt::Key_Return);
            window->close();  // what the window manager's close would do
            // Whatever those posted (an unload, a deferred delete) has run.
            QCoreApplication::sendPostedEvents();
            // Deferred deletes are asked for by type, because the general call can leave them for
            // an outer event loop.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Recorded here because the window no longer exists once Show has returned. The null
            // check comes first, so a window that a key did close gives false and not a crash.
            stillOpenAfterKeys = window && window->isVisible() && window->session()->running();
            QTest::mouseClick(window->cancelButton(), Qt::LeftButton);
        });
        window->Show(ui::vbModal);
        QVERIFY(stillOpenAfterKeys);
        // The script was given no answer, and cancelling must not ask for one.
        QVERIFY(script.shown().isEmpty());
        QTRY_VERIFY(peer.clientGone());
        QCOMPARE(peer.verbs(), QStringList({"HELO", "MAIL", "RCPT"}));
    }

    // For looking at: the window while it waits for the server (COMEX_SCREENSHOTS=1).
    void screenshot() {
        if (qEnvironmentVariableIsEmpty("COMEX_SCREENSHOTS"))
            QSKIP("COMEX_SCREENSHOTS not set");
        ScriptedSmtpPeer peer;
        peer.setReply(QStringLiteral("RCPT"), Reply{{}, false, true});
        setValues(loopback(peer.port()));
        auto* window = new frmEnviar;
        // A modeless window does not end by itself while the peer is stalled, so the guard stops
        // the session and then unloads it, also after a failed check.
        const auto unload = qScopeGuard([window] {
            window->session()->cancel();
            window->Unload();
        });
        window->Show(ui::vbModeless);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE(peer.verbs().size(), 3);
        QVERIFY(!testing::saveScreenshot(window, QStringLiteral("sorvenna-enviar")).isEmpty());
    }
};

QTEST_MAIN(TestFrmEnviar)

#include "tst_frmEnviar.moc"
