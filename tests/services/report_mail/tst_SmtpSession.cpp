/*
 * The SMTP session is run against a scripted peer whose reply at each phase can be split, refused,
 * withheld or replaced by a close. Each dialogue test sets the peer's replies first, starts the
 * session on the peer's port, and lets the event loop turn until the session stops running. It
 * then compares the session's result and failed state with the commands and data the peer
 * recorded. A last table checks the parsing of the server setting without any network.
 */
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest/QTest>

#include "ScriptedSmtpPeer.h"
#include "report_mail/Global.h"
#include "report_mail/SmtpSession.h"
#include "vb/VbError.h"

using sorvenna::ServerAddress;
using sorvenna::SmtpSession;
using Reply = ScriptedSmtpPeer::Reply;
using Result = SmtpSession::Result;

// QtTest stores column values in QVariant, so Reply must be a known metatype before it can serve
// as a data column.
Q_DECLARE_METATYPE(Reply)
Q_DECLARE_METATYPE(SmtpSession::Result)

namespace {

sorvenna::MailValues sampleValues() {
    sorvenna::MailValues v;
    // The blanks around both addresses are deliberate: the commands must drop them while the
    // header lines keep them.
    v.mailDesde = QStringLiteral(" ana@envia.test ");
    v.nombreDesde = QStringLiteral("Ana Remitente");
    v.asunto = QStringLiteral("Presupuesto Fenwold 17/12/2026");
    v.mensajeHtml = QStringLiteral("<html>\r\n<body>Total</body>\r\n</html>");
    v.mailPara = QStringLiteral(" cliente@recibe.test ");
    v.nombrePara = QStringLiteral("Cliente SA");
    return v;
}

ServerAddress loopback(quint16 port) {
    ServerAddress address;
    address.host = QStringLiteral("127.0.0.1");
    address.port = port;
    // The port is marked as given explicitly, as in a setting that has the form host:port.
    address.portGiven = true;
    return address;
}

// Runs one dialogue against the peer to its end.
void runDialogue(SmtpSession& session, ScriptedSmtpPeer& peer,
                 const sorvenna::MailValues& values = sampleValues()) {
    // The wait processes events, which the session needs in order to advance, and gives up after
    // ten seconds. Tests that want other session settings apply them before calling this.
    session.start(loopback(peer.port()), values, QStringLiteral("Conectando"));
    QTRY_VERIFY_WITH_TIMEOUT(!session.running(), 10000);
}

// The complete dialogue in order. Comparing with it catches a step that is skipped, repeated or
// sent too early.
const QStringList kAllVerbs = {"HELO", "MAIL", "RCPT", "DATA", "QUIT"};

}  // namespace

// Every dialogue test creates its own session, and its own peer where it needs one, so no scripted
// reply or result carries over to the next.
class TestSmtpSession : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sendsTheWholeDialogue() {
        ScriptedSmtpPeer peer;
        SmtpSession session;
        QStringList statuses;
        // Connected before the start, so the first status texts are captured too.
        connect(&session, &SmtpSession::statusChanged,
                [&](const QString& status) { statuses.append(status); });
        runDialogue(session, peer);

        QCOMPARE(session.result(), Result::Sent);
        // Addresses trimmed in the commands; HELO names the sender's address up to its "@".
        QCOMPARE(peer.commands(), QStringList({"HELO ana", "MAIL FROM:<ana@envia.test>",
                                               "RCPT TO:<cliente@recibe.test>", "DATA", "QUIT"}));
        // ... and as held in the header lines, with no blank after the colons.
        QCOMPARE(peer.data(), QByteArray("Content-Type: text/html;Charset = \"iso-8859-1\"\r\n"
                                         "From:Ana Remitente < ana@envia.test >\r\n"
                                         "To:Cliente SA < cliente@recibe.test >\r\n"
                                         "Subject:Presupuesto Fenwold 17/12/2026\r\n"
                                         "\r\n"
                                         "<html>\r\n<body>Total</body>\r\n</html>\r\n"));
        const QStringList steps = {"HELO ana\r\n",
                                   "DESDE:ana@envia.test\r\n",
                                   "PARA:<cliente@recibe.test>\r\n",
                                   "DATA\r\n",
                                   "ASUNTO: Presupuesto Fenwold 17/12/2026\r\n",
                                   ".\r\n",
                                   "TERMINANDO SESSION\r\n"};
        // The list search compares whole strings, so each step must have appeared alone, before
        // any reply was added below it. The order of the steps is not checked here.
        for (const QString& step : steps)
            QVERIFY2(statuses.contains(step), qPrintable(step));
        // Each reply shows under the status before the next step replaces it.
        QVERIFY(statuses.contains(
            QStringLiteral("DATA\r\n354 End data with <CR><LF>.<CR><LF>\r\n\r\n")));
        // The peer may notice the disconnect a little after the session has finished, hence a wait
        // in place of a plain check.
        QTRY_VERIFY(peer.clientGone());
    }

    // Replies arriving in pieces or over several lines advance the dialogue once each.
    void repliesInPiecesAdvanceOnce_data() {
        // The phase names the point where the scripted reply is used: "greeting" before any
        // command, a verb after that command, and "END" after the message text. The first member
        // of Reply lists the pieces in sending order.
        QTest::addColumn<QString>("phase");
        QTest::addColumn<Reply>("reply");
        // The pieces join to "220 peer.test\r\n". The first holds only "22", so not even the code
        // is complete when it arrives.
        QTest::newRow("greeting in three pieces")
            << "greeting" << Reply{{"22", "0 peer", ".test\r\n"}};
        QTest::newRow("greeting of three lines")
            << "greeting" << Reply{{"220-peer.test ESMTP\r\n", "220-no UCE\r\n", "220 ready\r\n"}};
        // A hyphen after the code announces further lines and a blank marks the last one. The cut
        // falls inside "10000", so the second piece starts in the middle of a line that is not the
        // last.
        QTest::newRow("HELO reply split inside a line")
            << "HELO" << Reply{{"250-peer.test\r\n250-SIZE 1000", "0\r\n250 8BITMIME\r\n"}};
        // The final line is complete except for its line feed, and the dialogue must wait for that
        // byte.
        QTest::newRow("line end split from its line") << "RCPT" << Reply{{"250 2.1.5 Ok\r", "\n"}};
        QTest::newRow("acceptance in two pieces")
            << "END" << Reply{{"250 2.0.0 Ok", ": queued as 4711\r\n"}};
        QTest::newRow("bare line feeds") << "MAIL" << Reply{{"250-one\n", "250 two\n"}};
    }
    void repliesInPiecesAdvanceOnce() {
        QFETCH(QString, phase);
        QFETCH(Reply, reply);
        ScriptedSmtpPeer peer;
        peer.setReply(phase, reply);
        SmtpSession session;
        runDialogue(session, peer);
        QCOMPARE(session.result(), Result::Sent);
        // Taking one piece or one line as a whole reply would advance too often, which shows as a
        // wrong verb list or as a command sent during the reply.
        QCOMPARE(peer.verbs(), kAllVerbs);
        QVERIFY2(!peer.commandDuringReply(), "a command came before the reply had ended");
    }

    // A refusal (4xx, 5xx) before the message is taken ends the dialogue at that step: nothing
    // more is sent.
    void refusalEndsTheDialogue_data() {
        QTest::addColumn<QString>("phase");
        QTest::addColumn<QByteArray>("reply");
        // The state counts the replies already accepted: 0 while waiting for the greeting, 1 after
        // HELO, 2 after MAIL, 3 after RCPT, 4 after DATA and 5 after the message text.
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("verbs");
        QTest::addColumn<QString>("shown");
        QTest::newRow("greeting 554") << "greeting" << QByteArray("554 5.3.2 no service\r\n") << 0
                                      << QStringList() << "554 5.3.2 no service";
        QTest::newRow("HELO 501") << "HELO" << QByteArray("501 5.5.4 bad HELO\r\n") << 1
                                  << QStringList({"HELO"}) << "501 5.5.4 bad HELO";
        QTest::newRow("MAIL FROM 451") << "MAIL" << QByteArray("451 4.3.0 try later\r\n") << 2
                                       << QStringList({"HELO", "MAIL"}) << "451 4.3.0 try later";
        QTest::newRow("RCPT TO 550 over two lines")
            << "RCPT" << QByteArray("550-5.1.1 no such user\r\n550 5.1.1 see the list\r\n") << 3
            << QStringList({"HELO", "MAIL", "RCPT"})
            << "550-5.1.1 no such user\r\n550 5.1.1 see the list";
        QTest::newRow("DATA 554") << "DATA" << QByteArray("554 5.5.1 no valid recipients\r\n") << 4
                                  << QStringList({"HELO", "MAIL", "RCPT", "DATA"})
                                  << "554 5.5.1 no valid recipients";
        QTest::newRow("message 552")
            << "END" << QByteArray("552 5.3.4 too big\r\n") << 5
            << QStringList({"HELO", "MAIL", "RCPT", "DATA"}) << "552 5.3.4 too big";
        // A code of the 2xx class can be a refusal as well: 221 is not among the codes that
        // advance the dialogue, so HELO answered with it ends the session in state 1.
        QTest::newRow("HELO 221") << "HELO" << QByteArray("221 closing\r\n") << 1
                                  << QStringList({"HELO"}) << "221 closing";
    }
    void refusalEndsTheDialogue() {
        QFETCH(QString, phase);
        QFETCH(QByteArray, reply);
        QFETCH(int, state);
        QFETCH(QStringList, verbs);
        QFETCH(QString, shown);
        ScriptedSmtpPeer peer;
        peer.setReply(phase, reply);
        SmtpSession session;
        runDialogue(session, peer);
        QCOMPARE(session.result(), Result::ReplyRefused);
        QCOMPARE(session.failedState(), state);
        // The reply is kept with the line breaks between its lines but without the last one.
        QCOMPARE(session.reply(), shown);
        // Waiting for the disconnect first means that a command sent after the refusal would
        // already be in the list compared next.
        QTRY_VERIFY(peer.clientGone());
        QCOMPARE(peer.verbs(), verbs);
    }

    void anyOfTheThreeCodesAdvances() {
        ScriptedSmtpPeer peer;
        // The codes are not tied to their usual step. RCPT answered with 354, normally the reply
        // to DATA, still leads on to DATA, and 250 is accepted for QUIT.
        peer.setReply(QStringLiteral("RCPT"), QByteArray("354 odd but accepted\r\n"));
        peer.setReply(QStringLiteral("QUIT"), QByteArray("250 still here\r\n"));
        SmtpSession session;
        runDialogue(session, peer);
        QCOMPARE(session.result(), Result::Sent);
        QCOMPARE(peer.verbs(), kAllVerbs);
        QVERIFY(peer.data().contains("Subject:"));
    }

    // After the server has taken the message, what it says to QUIT does not undo the sending.
    void afterAcceptanceTheMessageCountsAsSent_data() {
        // The second member of Reply makes the peer close the connection, the third makes it stay
        // silent. Both are false when left out.
        QTest::addColumn<Reply>("quit");
        QTest::newRow("221") << Reply{{"221 bye\r\n"}};
        QTest::newRow("refusal") << Reply{{"500 what\r\n"}};
        QTest::newRow("closed without reply") << Reply{{}, true};
        QTest::newRow("no reply at all") << Reply{{}, false, true};
    }
    void afterAcceptanceTheMessageCountsAsSent() {
        QFETCH(Reply, quit);
        ScriptedSmtpPeer peer;
        peer.setReply(QStringLiteral("QUIT"), quit);
        SmtpSession session;
        // Keeps the silent row short, since there the session ends only when its time runs out.
        session.setReplyTimeout(300);
        runDialogue(session, peer);
        QCOMPARE(session.result(), Result::Sent);
    }

    void silenceTimesOut_data() {
        // The rows cover silence before any command, in the middle of the commands and after the
        // message text. In each, the failed state must name the step whose reply was missing.
        QTest::addColumn<QString>("phase");
        QTest::addColumn<int>("state");
        QTest::newRow("greeting") << "greeting" << 0;
        QTest::newRow("RCPT TO") << "RCPT" << 3;
        QTest::newRow("message") << "END" << 5;
    }
    void silenceTimesOut() {
        QFETCH(QString, phase);
        QFETCH(int, state);
        ScriptedSmtpPeer peer;
        peer.setReply(phase, Reply{{}, false, true});
        SmtpSession session;
        session.setReplyTimeout(300);
        QElapsedTimer clock;
        clock.start();
        runDialogue(session, peer);
        QCOMPARE(session.result(), Result::TimedOut);
        QCOMPARE(session.failedState(), state);
        // The lower bound shows that the session really waited. It lies 50 ms under the time-out
        // to leave room for timer inaccuracy.
        QVERIFY(clock.elapsed() >= 250);
        QTRY_VERIFY(peer.clientGone());
    }

    // A reply that keeps coming in pieces is not cut by the time-out.
    void slowPiecesDoNotTimeOut() {
        ScriptedSmtpPeer peer;
        // Each gap of 200 ms is shorter than the 350 ms time-out, but the three gaps between four
        // pieces add up to 600 ms. The dialogue succeeds only if every piece starts the wait
        // afresh.
        peer.setGapMs(200);
        peer.setReply(QStringLiteral("greeting"),
                      Reply{{"220-a\r\n", "220-b\r\n", "220-c\r\n", "220 d\r\n"}});
        SmtpSession session;
        session.setReplyTimeout(350);
        runDialogue(session, peer);
        QCOMPARE(session.result(), Result::Sent);
    }

    void closingEarlyIsAFailure_data() {
        QTest::addColumn<QString>("phase");
        QTest::addColumn<int>("state");
        QTest::newRow("before the greeting") << "greeting" << 0;
        QTest::newRow("after HELO") << "HELO" << 1;
        QTest::newRow("after the message") << "END" << 5;
    }
    void closingEarlyIsAFailure() {
        QFETCH(QString, phase);
        QFETCH(int, state);
        ScriptedSmtpPeer peer;
        // No bytes are sent before the close, so there is no reply to report and the result has to
        // be ClosedEarly, distinct from a refusal or a socket error.
        peer.setReply(phase, Reply{{}, true});
        SmtpSession session;
        runDialogue(session, peer);
        QCOMPARE(session.result(), Result::ClosedEarly);
        QCOMPARE(session.failedState(), state);
    }

    // A refusal followed at once by the close is reported as the refusal.
    void refusalThenCloseShowsTheRefusal() {
        ScriptedSmtpPeer peer;
        // The text and the close can reach the session almost together, so the bytes received must
        // be evaluated before the disconnect decides the result.
        peer.setReply(QStringLiteral("greeting"), Reply{{"421 4.3.2 busy\r\n"}, true});
        SmtpSession session;
        runDialogue(session, peer);
        QCOMPARE(session.result(), Result::ReplyRefused);
        QCOMPARE(session.reply(), QStringLiteral("421 4.3.2 busy"));
    }

    void refusedConnectionIsASocketError() {
        QTcpServer closed;
        // Port 0 lets the system choose a free port. Closing the listener again leaves a port
        // number on which nothing is expected to answer.
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        SmtpSession session;
        session.start(loopback(port), sampleValues(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(!session.running(), 10000);
        QCOMPARE(session.result(), Result::SocketError);
        // This is the Winsock number for a refused connection, so the session reports that
        // numbering and not the errno value of the platform.
        QCOMPARE(session.socketErrorNumber(), 10061);
        QVERIFY(!session.socketErrorText().isEmpty());
    }

    void cancelStopsAStalledDialogue() {
        ScriptedSmtpPeer peer;
        peer.setReply(QStringLiteral("RCPT"), Reply{{}, false, true});
        SmtpSession session;
        session.start(loopback(peer.port()), sampleValues(), QString());
        // Cancelling waits until RCPT has arrived, so the session is certainly in the middle of
        // the dialogue and stalled on a reply.
        QTRY_COMPARE(peer.verbs().size(), 3);
        session.cancel();
        // The result is read with no event processing in between, so cancel() must set it before
        // returning.
        QCOMPARE(session.result(), Result::Cancelled);
        QTRY_VERIFY(peer.clientGone());
        // Cancelling drops the connection without sending QUIT.
        QCOMPARE(peer.verbs(), QStringList({"HELO", "MAIL", "RCPT"}));
    }

    void messageLinesAreDotStuffedAndEndInCrLf() {
        ScriptedSmtpPeer peer;
        sorvenna::MailValues values = sampleValues();
        // The text mixes CRLF, a lone "\n" and a lone "\r". Each ends a line, so ".dos" and
        // ".cuatro" count as line starts and get a second dot, as in "\n.dos\r" becoming
        // "\r\n..dos\r\n".
        values.mensajeHtml = QStringLiteral(".\r\n.oculto\r\nuno\n.dos\rtres\r.cuatro\r\n");
        values.asunto = QStringLiteral("Año 2026");
        SmtpSession session;
        runDialogue(session, peer, values);
        QCOMPARE(session.result(), Result::Sent);
        const QByteArray data = peer.data();
        // The header ends at the first blank line, and adding 4 skips the "\r\n\r\n" itself. The
        // peer's data still has the doubled dots, so it shows the bytes as sent.
        const QByteArray body = data.mid(data.indexOf("\r\n\r\n") + 4);
        QCOMPARE(body, QByteArray("..\r\n..oculto\r\nuno\r\n..dos\r\ntres\r\n..cuatro\r\n\r\n"));
        QVERIFY(data.contains("Subject:A\xf1o 2026\r\n"));  // the system's code page
    }

    void heloWithoutAnAtSign_data() {
        // An empty value in the helo column stands for a sender that leaves nothing before the "@"
        // or nothing after trimming. The exact argument then depends on the machine and cannot be
        // listed.
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("helo");
        QTest::newRow("no at sign") << " ventas "
                                    << "HELO ventas";
        QTest::newRow("at sign first") << "@envia.test"
                                       << "";
        QTest::newRow("blanks only") << "   "
                                     << "";
    }
    void heloWithoutAnAtSign() {
        QFETCH(QString, sender);
        QFETCH(QString, helo);
        ScriptedSmtpPeer peer;
        sorvenna::MailValues values = sampleValues();
        values.mailDesde = sender;
        SmtpSession session;
        runDialogue(session, peer, values);
        QCOMPARE(session.result(), Result::Sent);
        // value(0) gives an empty string when no command arrived, so the checks below fail cleanly
        // and nothing is read out of range.
        const QString sent = peer.commands().value(0);
        // "HELO " has five characters, so a length above five proves that some argument follows.
        if (helo.isEmpty())  // the machine's name stands in for an empty argument
            QVERIFY2(sent.size() > 5 && sent.startsWith(QLatin1String("HELO ")), qPrintable(sent));
        else
            QCOMPARE(sent, helo);
    }

    void serverSetting_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("given");
        QTest::addColumn<int>("error");
        // Without a colon the port falls back to 25 and is marked as not given.
        QTest::newRow("host only") << "smtp.envia.test"
                                   << "smtp.envia.test" << 25 << false << 0;
        QTest::newRow("blanks around both parts") << "  smtp.envia.test : 587  "
                                                  << "smtp.envia.test" << 587 << true << 0;
        // In rows with an error number the host and port columns are not compared, because parsing
        // throws before it yields an address.
        QTest::newRow("port not a number") << "smtp.envia.test:abc"
                                           << "" << 0 << true << 13;
        QTest::newRow("colon without port") << "smtp.envia.test:"
                                            << "" << 0 << true << 13;
        // 70000 is a valid number but above 65535, the highest port, so it has its own error
        // number, apart from text that is no number at all.
        QTest::newRow("port out of range") << "smtp.envia.test:70000"
                                           << "" << 0 << true << 380;
    }
    void serverSetting() {
        QFETCH(QString, setting);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(bool, given);
        QFETCH(int, error);
        try {
            const ServerAddress address = sorvenna::parseServer(setting);
            // Reached only when parsing did not throw, so a row that expects an error fails here
            // if none was raised.
            QCOMPARE(error, 0);
            QCOMPARE(address.host, host);
            QCOMPARE(int(address.port), port);
            QCOMPARE(address.portGiven, given);
        } catch (const vb::Error& e) {
            // An unexpected error in a row that should parse fails too, since its number is
            // compared with 0. The cast is there because QCOMPARE wants both sides of the same
            // type.
            QCOMPARE(e.number(), long(error));
        }
    }
};

// A core application is enough here: sockets and timers need an event loop but no windows.
QTEST_GUILESS_MAIN(TestSmtpSession)

#include "tst_SmtpSession.moc"
