/*
 * Runs one SMTP dialogue as a state machine driven by socket and timer signals. start() connects;
 * received bytes pass through reader_, and each whole reply makes handleReply send the next
 * command and move state_ on. finish() ends the dialogue: it stores the result, cuts the
 * connection and emits finished(), and the running() tests keep later events from acting. Once
 * accepted_ is set, a refused reply, a time-out, a lost connection or a cancel still gives Sent.
 * finish() also detaches the socket's signals, so one object serves one dialogue.
 */
#include "report_mail/SmtpSession.h"

#include <QHostInfo>
#include <QTcpSocket>
#include <QTimer>

#include "report_mail/SmtpMessage.h"
#include "vb/Constants.h"
#include "vb/Text1252.h"
#include "vb/VbError.h"

namespace sorvenna {

namespace {

const QString kSource = QStringLiteral("SorvennaxDLL");

bool isAcceptedCode(const QByteArray& code) {
    return code == "220" || code == "250" || code == "354";
}

// The argument of HELO: the sender's address up to its "@" (the whole address when it has
// none; the machine's name when that leaves nothing).
QString heloArgument(const QString& address) {
    const QString trimmed = address.trimmed();
    const qsizetype at = trimmed.indexOf(QLatin1Char('@'));
    const QString name = at >= 0 ? trimmed.left(at) : trimmed;
    if (!name.trimmed().isEmpty())
        return name;
    const QString host = QHostInfo::localHostName();
    return host.isEmpty() ? QStringLiteral("localhost") : host;
}

}  // namespace

ServerAddress parseServer(const QString& servidor) {
    ServerAddress address;
    const QString trimmed = servidor.trimmed();
    // The first colon splits the text: "host : 2525" gives "host" and 2525, while "host:" and
    // "a:b:25" fail because what follows is not a number.
    const qsizetype colon = trimmed.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        address.host = trimmed;
        return address;
    }
    address.host = trimmed.left(colon).trimmed();
    address.portGiven = true;
    bool ok = false;
    // Read as 64 bits so that a value such as 70000 reaches the range check instead of being cut
    // down to a valid but wrong 16-bit port.
    const qlonglong port = trimmed.mid(colon + 1).trimmed().toLongLong(&ok);
    if (!ok)
        throw vb::Error::standard(vb::kTypeMismatch, kSource);
    if (port < 1 || port > 65535)
        throw vb::Error(380, QStringLiteral("Invalid property value"), kSource);
    address.port = static_cast<quint16>(port);
    return address;
}

SmtpSession::SmtpSession(QObject* parent)
    : QObject(parent), socket_(new QTcpSocket(this)), timer_(new QTimer(this)) {
    // The timer fires once for each wait; armTimer starts it afresh.
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &SmtpSession::onTimeout);
    connect(socket_, &QTcpSocket::readyRead, this, &SmtpSession::onReadyRead);
    connect(socket_, &QTcpSocket::disconnected, this, &SmtpSession::onDisconnected);
    connect(socket_, &QTcpSocket::errorOccurred, this, &SmtpSession::onSocketError);
}

SmtpSession::~SmtpSession() {
    // Detached first, because abort() on an open connection emits disconnected(), which would call
    // a handler of an object being destroyed.
    socket_->disconnect(this);
    socket_->abort();
}

QString SmtpSession::stepName(int state) {
    switch (state) {
        case Greeting:
            return QStringLiteral("saludo del servidor");
        case Helo:
            return QStringLiteral("HELO");
        case MailFrom:
            return QStringLiteral("MAIL FROM");
        case RcptTo:
            return QStringLiteral("RCPT TO");
        case Data:
            return QStringLiteral("DATA");
        case Message:
            return QStringLiteral("envío del mensaje");
        default:
            return QStringLiteral("QUIT");
    }
}

// Errors without a case of their own, such as those of proxies and TLS, share the default number.
int SmtpSession::winsockNumber(QAbstractSocket::SocketError error) {
    switch (error) {
        case QAbstractSocket::ConnectionRefusedError:
            return 10061;
        case QAbstractSocket::RemoteHostClosedError:
            return 10054;
        case QAbstractSocket::HostNotFoundError:
            return 11001;
        case QAbstractSocket::SocketAccessError:
            return 10013;
        case QAbstractSocket::SocketResourceError:
            return 10055;
        case QAbstractSocket::SocketTimeoutError:
            return 10060;
        case QAbstractSocket::NetworkError:
            return 10050;
        case QAbstractSocket::AddressInUseError:
            return 10048;
        case QAbstractSocket::SocketAddressNotAvailableError:
            return 10049;
        case QAbstractSocket::UnsupportedSocketOperationError:
            return 10045;
        default:
            return 10053;
    }
}

void SmtpSession::start(const ServerAddress& server, const MailValues& values,
                        const QString& initialStatus) {
    // A copy is kept, so changes to the thread's shared mail values do not alter a message under
    // way.
    values_ = values;
    reader_.clear();
    accepted_ = false;
    result_ = Result::Running;
    status_ = initialStatus;
    state_ = Greeting;
    // Started before connecting, so the wait for the greeting includes the host lookup and the
    // connection itself.
    armTimer();
    socket_->connectToHost(server.host, server.port);
}

void SmtpSession::cancel() {
    if (running())
        finish(accepted_ ? Result::Sent : Result::Cancelled);
}

void SmtpSession::armTimer() {
    // A time-out of zero or less starts no timer, and the dialogue then waits without limit.
    if (replyTimeoutMs_ > 0)
        timer_->start(replyTimeoutMs_);
}

void SmtpSession::setStatus(const QString& status) {
    status_ = status;
    Q_EMIT statusChanged(status_);
}

void SmtpSession::send(const QByteArray& bytes) {
    socket_->write(bytes);
}

void SmtpSession::onReadyRead() {
    if (!running())
        return;
    reader_.append(socket_->readAll());
    // Any bytes restart the wait, even part of a reply, so a slow server is given up only after a
    // full period of silence.
    armTimer();
    // One read may hold several replies. The condition is tested each round because handling a
    // reply can end the dialogue.
    while (running()) {
        const std::optional<QByteArray> reply = reader_.takeReply();
        if (!reply)
            break;
        handleReply(*reply);
    }
    // Tested after the whole replies have been taken out, so only an unfinished rest counts
    // towards the limit.
    if (running() && reader_.overflowed()) {
        reply_ = QStringLiteral("(una respuesta de más de 64 KB sin terminar)");
        finish(Result::ReplyRefused);
    }
}

void SmtpSession::handleReply(const QByteArray& reply) {
    // The reply is added to the text of the command it answers; the next step then replaces the
    // status, so a listener gets one signal for each.
    setStatus(status_ + vb::decode1252(reply) + vb::vbCrLf);
    // In a reply of several lines the code is taken from the first line.
    const QByteArray code = reply.left(3);
    if (!isAcceptedCode(code)) {
        reply_ = vb::decode1252(replyText(reply));
        finish(accepted_ ? Result::Sent : Result::ReplyRefused);
        return;
    }
    const QString from = values_.mailDesde.trimmed();
    const QString to = values_.mailPara.trimmed();
    // state_ names the step just answered, and its case sends the next one: an accepted reply in
    // Helo sends MAIL FROM and moves to MailFrom. The state must change with the command, or the
    // next reply would be credited to the wrong step.
    switch (state_) {
        case Greeting: {
            const QString helo = QStringLiteral("HELO ") + heloArgument(values_.mailDesde);
            send(vb::encode1252(helo + vb::vbCrLf));
            state_ = Helo;
            setStatus(helo + vb::vbCrLf);
            break;
        }
        case Helo:
            send(vb::encode1252(QStringLiteral("MAIL FROM:<") + from + QStringLiteral(">") +
                                vb::vbCrLf));
            state_ = MailFrom;
            setStatus(QStringLiteral("DESDE:") + from + vb::vbCrLf);
            break;
        case MailFrom:
            send(vb::encode1252(QStringLiteral("RCPT TO:<") + to + QStringLiteral(">") +
                                vb::vbCrLf));
            state_ = RcptTo;
            setStatus(QStringLiteral("PARA:<") + to + QStringLiteral(">") + vb::vbCrLf);
            break;
        case RcptTo:
            send(QByteArrayLiteral("DATA\r\n"));
            state_ = Data;
            setStatus(QStringLiteral("DATA") + vb::vbCrLf);
            break;
        case Data:
            // Header, text and end mark go out without waiting in between, since the server
            // answers only after the end mark.
            send(messageHeader(values_));
            setStatus(QStringLiteral("ASUNTO: ") + values_.asunto + vb::vbCrLf);
            send(messageBody(values_));
            send(messageEndMark());
            state_ = Message;
            setStatus(QStringLiteral(".") + vb::vbCrLf);
            break;
        case Message:
            // Set on the reply to the end mark and before QUIT is sent, so trouble while saying
            // goodbye cannot turn a delivered message into a failure.
            accepted_ = true;
            send(QByteArrayLiteral("QUIT\r\n"));
            state_ = Quit;
            setStatus(QStringLiteral("TERMINANDO SESSION") + vb::vbCrLf);
            break;
        default:
            finish(Result::Sent);
            break;
    }
    if (running())
        armTimer();
}

void SmtpSession::onDisconnected() {
    // The last reply may still be unread when the connection closes; it is handled first, as it
    // can decide between Sent and ClosedEarly.
    if (running() && socket_->bytesAvailable() > 0)
        onReadyRead();
    if (running())
        finish(accepted_ ? Result::Sent : Result::ClosedEarly);
}

void SmtpSession::onSocketError(QAbstractSocket::SocketError error) {
    if (!running())
        return;
    if (error == QAbstractSocket::RemoteHostClosedError) {
        // Replies the server sent before closing still count.
        onReadyRead();
        if (running())
            finish(accepted_ ? Result::Sent : Result::ClosedEarly);
        return;
    }
    // Number and text are stored before finish(), because listeners of finished() read them.
    socketErrorNumber_ = winsockNumber(error);
    socketErrorText_ = socket_->errorString();
    finish(accepted_ ? Result::Sent : Result::SocketError);
}

void SmtpSession::onTimeout() {
    if (running())
        finish(accepted_ ? Result::Sent : Result::TimedOut);
}

void SmtpSession::finish(Result result) {
    // The result is set before the socket is touched, so running() is already false for anything
    // that follows. The signals are detached before abort() for the same reason as in the
    // destructor, and finished() comes last so that listeners find the final values.
    result_ = result;
    failedState_ = state_;
    timer_->stop();
    socket_->disconnect(this);
    socket_->abort();
    Q_EMIT finished();
}

}  // namespace sorvenna
