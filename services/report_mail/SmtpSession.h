#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QString>

#include "report_mail/Global.h"
#include "report_mail/SmtpReplyReader.h"

class QTcpSocket;
class QTimer;

namespace sorvenna {

// Where the server setting points: "host" (port 25) or "host:port", blanks around either
// part ignored. A port that is not a whole number raises vb::Error 13, one outside 1..65535
// error 380.
struct ServerAddress {
    QString host;
    quint16 port = 25;
    bool portGiven = false;
};
ServerAddress parseServer(const QString& servidor);

// One plain SMTP dialogue that sends one HTML message: greeting, HELO, MAIL FROM, RCPT TO,
// DATA, the message, QUIT. It is driven by the socket's events on the calling thread; each
// whole reply (however it arrived) advances it by one step. Replies 220, 250 and 354 are
// accepted at every step; any other reply before the message has been accepted ends the
// dialogue. Once the server has accepted the message the dialogue counts as sent, whatever
// comes after.
class SmtpSession : public QObject {
    Q_OBJECT

public:
    enum class Result {
        Running,
        Sent,          // the server accepted the message
        ReplyRefused,  // a reply other than 220, 250 or 354 before that
        TimedOut,      // no reply within the time-out
        ClosedEarly,   // the server closed the connection before accepting the message
        SocketError,   // the connection failed
        Cancelled,     // the user stopped it
    };

    // The dialogue states: what has been sent and whose reply is awaited.
    enum State {
        Greeting = 0,
        Helo = 1,
        MailFrom = 2,
        RcptTo = 3,
        Data = 4,
        Message = 5,
        Quit = 6
    };

    static constexpr int kDefaultReplyTimeoutMs = 60000;

    explicit SmtpSession(QObject* parent = nullptr);
    ~SmtpSession() override;

    // How long a reply may take (from the command, or from the last bytes received).
    void setReplyTimeout(int milliseconds) { replyTimeoutMs_ = milliseconds; }
    int replyTimeout() const { return replyTimeoutMs_; }

    // Connects to the server and sends the message of `values`. The status becomes
    // `initialStatus`.
    void start(const ServerAddress& server, const MailValues& values, const QString& initialStatus);
    // Stops a running dialogue (nothing more is sent; the connection is dropped).
    void cancel();

    int state() const { return state_; }
    Result result() const { return result_; }
    bool running() const { return result_ == Result::Running; }
    // The status text (each line ends with CR LF).
    QString status() const { return status_; }
    // The state in which the dialogue ended.
    int failedState() const { return failedState_; }
    // The reply that ended it (ReplyRefused), as text for people.
    QString reply() const { return reply_; }
    // Winsock's number for the socket error, and the error's description (SocketError).
    int socketErrorNumber() const { return socketErrorNumber_; }
    QString socketErrorText() const { return socketErrorText_; }

    // The step whose reply state `state` awaits, for messages.
    static QString stepName(int state);
    // Winsock's error number for a socket error.
    static int winsockNumber(QAbstractSocket::SocketError error);

Q_SIGNALS:
    void statusChanged(const QString& status);
    void finished();

private:
    void onReadyRead();
    void onDisconnected();
    void onSocketError(QAbstractSocket::SocketError error);
    void onTimeout();
    void handleReply(const QByteArray& reply);
    void send(const QByteArray& bytes);
    void setStatus(const QString& status);
    void finish(Result result);
    void armTimer();

    QTcpSocket* socket_;
    QTimer* timer_;
    SmtpReplyReader reader_;
    MailValues values_;
    int replyTimeoutMs_ = kDefaultReplyTimeoutMs;
    int state_ = Greeting;
    bool accepted_ = false;  // the server has taken the message
    Result result_ = Result::Running;
    QString status_;
    int failedState_ = Greeting;
    QString reply_;
    int socketErrorNumber_ = 0;
    QString socketErrorText_;
};

}  // namespace sorvenna
