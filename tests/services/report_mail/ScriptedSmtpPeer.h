#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <QTcpServer>
#include <QTcpSocket>

// An SMTP server on a loopback port that answers from a script, for the faults a real
// server does not show on demand: replies in pieces, replies of several lines, refusals at a
// chosen step, silence, and closing the connection early.
//
// Phases: "greeting", "HELO", "MAIL", "RCPT", "DATA", "END" (the message's end mark), "QUIT".
class ScriptedSmtpPeer : public QObject {
    Q_OBJECT

public:
    struct Reply {
        QList<QByteArray> pieces;  // written one after the other, `gapMs` apart
        bool close = false;        // close the connection instead (after the pieces)
        bool silent = false;       // answer nothing
    };

    explicit ScriptedSmtpPeer(QObject* parent = nullptr);
    ~ScriptedSmtpPeer() override;

    quint16 port() const;
    void setReply(const QString& phase, const Reply& reply) { replies_[phase] = reply; }
    void setReply(const QString& phase, const QByteArray& text) { replies_[phase] = {{text}}; }
    void setGapMs(int ms) { gapMs_ = ms; }

    // The command lines received, without their line ends ("HELO ana", "MAIL FROM:<...>").
    const QStringList& commands() const { return commands_; }
    QStringList verbs() const;
    // What came between DATA's invitation and the end mark, as received.
    const QByteArray& data() const { return data_; }
    // A command that came while a reply was still being written in pieces.
    bool commandDuringReply() const { return commandDuringReply_; }
    bool connected() const { return client_ != nullptr; }
    bool clientGone() const { return clientGone_; }

private:
    void onNewConnection();
    void onReadyRead();
    void answer(const QString& phase);
    void writePieces(const Reply& reply, int index);

    QTcpServer* server_;
    QPointer<QTcpSocket> client_;
    QHash<QString, Reply> replies_;
    int gapMs_ = 30;
    QByteArray buffer_;
    bool inData_ = false;
    bool replying_ = false;
    bool commandDuringReply_ = false;
    bool clientGone_ = false;
    QStringList commands_;
    QByteArray data_;
};
