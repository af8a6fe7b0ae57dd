#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real SMTP server (smtp_sink.py on aiosmtpd) on a free loopback port, started for one test
// and stopped with it. Each message it accepts lands in a folder.
class SmtpSink {
public:
    SmtpSink();
    ~SmtpSink();
    SmtpSink(const SmtpSink&) = delete;
    SmtpSink& operator=(const SmtpSink&) = delete;

    bool started() const { return port_ != 0; }
    QString error() const { return error_; }
    quint16 port() const { return port_; }

    int messageCount() const;
    // The n-th message (from 1) as the server received it, and its envelope: "helo",
    // "mail_from", "rcpt_tos".
    QByteArray message(int n) const;
    QJsonObject envelope(int n) const;

private:
    QString python() const;

    QTemporaryDir folder_;
    QProcess process_;
    quint16 port_ = 0;
    QString error_;
};
