/*
 * Plays the server's side of one SMTP conversation from a table of replies kept by phase. A new
 * connection gets the greeting; after that, received bytes gather in buffer_, are cut into command
 * lines or the message body, and each one found leads through answer() to writePieces(). The
 * replies set at construction let a plain session succeed, and a test replaces those it wants
 * different before their phase comes. It all runs on signals and timers, so the thread's event
 * loop must be running.
 */
#include "ScriptedSmtpPeer.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

ScriptedSmtpPeer::ScriptedSmtpPeer(QObject* parent)
    : QObject(parent), server_(new QTcpServer(this)) {
    replies_[QStringLiteral("greeting")] = {{"220 peer.test ready\r\n"}};
    replies_[QStringLiteral("HELO")] = {{"250 peer.test\r\n"}};
    replies_[QStringLiteral("MAIL")] = {{"250 2.1.0 Ok\r\n"}};
    replies_[QStringLiteral("RCPT")] = {{"250 2.1.5 Ok\r\n"}};
    replies_[QStringLiteral("DATA")] = {{"354 End data with <CR><LF>.<CR><LF>\r\n"}};
    replies_[QStringLiteral("END")] = {{"250 2.0.0 Ok: queued\r\n"}};
    replies_[QStringLiteral("QUIT")] = {{"221 2.0.0 Bye\r\n"}, true};
    connect(server_, &QTcpServer::newConnection, this, &ScriptedSmtpPeer::onNewConnection);
    // Port 0 lets the system choose a free port, which port() then reports.
    server_->listen(QHostAddress::LocalHost, 0);
}

ScriptedSmtpPeer::~ScriptedSmtpPeer() {
    if (client_)
        client_->abort();
}

quint16 ScriptedSmtpPeer::port() const {
    return server_->serverPort();
}

QStringList ScriptedSmtpPeer::verbs() const {
    QStringList verbs;
    // Cuts at the first blank and then at the first colon, so both "MAIL FROM:<a>" and "MAIL:x"
    // give "MAIL". The case stays as the client sent it.
    for (const QString& command : commands_)
        verbs.append(command.section(QLatin1Char(' '), 0, 0).section(QLatin1Char(':'), 0, 0));
    return verbs;
}

void ScriptedSmtpPeer::onNewConnection() {
    QTcpSocket* socket = server_->nextPendingConnection();
    // One client is served in the peer's lifetime: client_ stays set after a disconnect, so later
    // connections are dropped too.
    if (client_) {
        socket->abort();
        return;
    }
    client_ = socket;
    connect(socket, &QTcpSocket::readyRead, this, &ScriptedSmtpPeer::onReadyRead);
    connect(socket, &QTcpSocket::disconnected, this, [this] { clientGone_ = true; });
    answer(QStringLiteral("greeting"));
}

void ScriptedSmtpPeer::onReadyRead() {
    buffer_.append(client_->readAll());
    // One read may bring half a line or several lines. What is incomplete stays in buffer_ for the
    // next signal.
    while (client_) {
        if (inData_) {
            const qsizetype end = buffer_.indexOf("\r\n.\r\n");
            if (end < 0)
                return;
            // Keeps the line end before the lone dot and drops the rest of the mark. For
            // "Hi\r\n.\r\n" the mark is found at 2: data_ gets the 4 bytes "Hi\r\n" and 7 bytes
            // leave the buffer.
            data_ = buffer_.left(end + 2);
            buffer_.remove(0, end + 5);
            inData_ = false;
            answer(QStringLiteral("END"));
            continue;
        }
        const qsizetype end = buffer_.indexOf("\r\n");
        if (end < 0)
            return;
        const QString line = QString::fromLatin1(buffer_.left(end));
        buffer_.remove(0, end + 2);
        commands_.append(line);
        // replying_ is set only between the pieces of a reply, so this catches a client that does
        // not wait for the whole of it.
        if (replying_)
            commandDuringReply_ = true;
        const QString verb =
            line.section(QLatin1Char(' '), 0, 0).section(QLatin1Char(':'), 0, 0).toUpper();
        if (verb == QLatin1String("DATA")) {
            const Reply& reply = replies_[QStringLiteral("DATA")];
            // What follows is a message body only if the script invites one. After a refusal such
            // as 554 the next lines are read as commands again.
            if (!reply.pieces.isEmpty() && reply.pieces.last().startsWith("354"))
                inData_ = true;
        }
        // A verb without a script, such as EHLO by default, gets the 500 reply from answer().
        answer(replies_.contains(verb) ? verb : QStringLiteral("unknown"));
    }
}

void ScriptedSmtpPeer::answer(const QString& phase) {
    const Reply reply =
        replies_.value(phase, Reply{{"500 5.5.2 Error: command not recognized\r\n"}});
    if (reply.silent)
        return;
    writePieces(reply, 0);
}

void ScriptedSmtpPeer::writePieces(const Reply& reply, int index) {
    if (!client_)
        return;
    if (index >= reply.pieces.size()) {
        replying_ = false;
        if (reply.close)
            client_->disconnectFromHost();
        return;
    }
    replying_ = index + 1 < reply.pieces.size();
    client_->write(reply.pieces[index]);
    client_->flush();
    if (index + 1 >= reply.pieces.size()) {
        writePieces(reply, index + 1);
        return;
    }
    // With three pieces and a gap of 30 ms they leave at about 0, 30 and 60 ms. The reply is
    // captured by value because the caller's copy is gone by then, and `this` as context cancels
    // the timer if the peer is destroyed.
    QTimer::singleShot(gapMs_, this, [this, reply, index] { writePieces(reply, index + 1); });
}
