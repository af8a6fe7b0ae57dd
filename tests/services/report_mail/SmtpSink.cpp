/*
 * Runs smtp_sink.py as a child process and reads back what it stores. The constructor finds a
 * suitable Python, starts the script with a temporary folder as its argument and takes the port
 * from the first line it prints. A failure on the way leaves port_ at 0 and a reason in error_, so
 * started() is to be checked first. The other methods only read the files in the folder.
 */
#include "SmtpSink.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>

namespace {
const QString kScript = QStringLiteral(COMEX_REPORT_MAIL_TEST_DIR "/smtp_sink.py");
}

SmtpSink::SmtpSink() {
    const QString interpreter = python();
    if (interpreter.isEmpty()) {
        error_ = QStringLiteral("no python3 with aiosmtpd (Debian package python3-aiosmtpd)");
        return;
    }
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -u turns off Python's output buffering; without it the port line could stay in the script
    // while the loop below waits for it.
    process_.start(interpreter, {QStringLiteral("-u"), kScript, folder_.path()});
    if (!process_.waitForStarted(10000)) {
        error_ = process_.errorString();
        return;
    }
    // A script that ends early also ends the wait; the line read is then empty and fails the check
    // on the port.
    while (!process_.canReadLine() && process_.state() == QProcess::Running)
        process_.waitForReadyRead(200);
    bool ok = false;
    const uint port = QString::fromLatin1(process_.readLine()).trimmed().toUInt(&ok);
    // Checked before the cast to 16 bits, where 65537 would turn into 1.
    if (!ok || port == 0 || port > 65535) {
        error_ = QStringLiteral("the SMTP server did not start");
        return;
    }
    port_ = static_cast<quint16>(port);
}

SmtpSink::~SmtpSink() {
    // The script has to be gone before folder_ is deleted, or it could still write there.
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

// Tries the system's Python first and then the one on the path, and takes the first that can
// import aiosmtpd. The result is empty if neither can.
QString SmtpSink::python() const {
    QStringList candidates = {QStringLiteral("/usr/bin/python3")};
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (!onPath.isEmpty())
        candidates.append(onPath);
    for (const QString& candidate : candidates) {
        if (!QFile::exists(candidate))
            continue;
        QProcess probe;
        probe.start(candidate, {QStringLiteral("-c"), QStringLiteral("import aiosmtpd")});
        if (probe.waitForFinished(20000) && probe.exitStatus() == QProcess::NormalExit &&
            probe.exitCode() == 0)
            return candidate;
    }
    return {};
}

int SmtpSink::messageCount() const {
    return int(QDir(folder_.path()).entryList({QStringLiteral("*.eml")}, QDir::Files).size());
}

QByteArray SmtpSink::message(int n) const {
    // The number is padded to four digits: message 7 is 0007.eml.
    QFile file(folder_.filePath(QStringLiteral("%1.eml").arg(n, 4, 10, QLatin1Char('0'))));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject SmtpSink::envelope(int n) const {
    QFile file(folder_.filePath(QStringLiteral("%1.json").arg(n, 4, 10, QLatin1Char('0'))));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Text that is not valid JSON gives an empty object, the same as a missing file.
    return QJsonDocument::fromJson(file.readAll()).object();
}
