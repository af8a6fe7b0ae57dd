/*
 * Runs a second program and gathers its output while the test waits for a line or for the end.
 * Each way of waiting goes through read(), which moves the available bytes into the buffers and
 * splits standard output into trimmed lines. The process is started by the constructor and killed
 * by the destructor if it is still running.
 */
#include "OtherProgram.h"

#include <QDeadlineTimer>

OtherProgram::OtherProgram(const QString& program, const QStringList& arguments) {
    process_.setProgram(program);
    process_.setArguments(arguments);
    process_.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    process_.start();
    process_.waitForStarted(30000);
}

OtherProgram::~OtherProgram() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(30000);
    }
}

// Bytes after the last line break stay pending until the rest arrives: \"ab\\ncd\" gives the line
// \"ab\" and keeps \"cd\". Decoding whole lines also keeps a UTF-8 character from being split
// between two reads.
void OtherProgram::read() {
    pending_ += process_.readAllStandardOutput();
    errors_ += process_.readAllStandardError();
    qsizetype end = 0;
    while ((end = pending_.indexOf('\n')) >= 0) {
        lines_ << QString::fromUtf8(pending_.left(end)).trimmed();
        pending_.remove(0, end + 1);
    }
}

bool OtherProgram::waitForLine(const QString& line, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        read();
        if (lines_.contains(line)) {
            return true;
        }
        if (process_.state() == QProcess::NotRunning || deadline.hasExpired()) {
            // Output may have come in between the read above and this check, so it is read once
            // more before giving up.
            read();
            return lines_.contains(line);
        }
        // Waits in slices of at most 500 ms and at least 1, so the state and the deadline are
        // looked at again: with 1200 ms left it waits 500.
        process_.waitForReadyRead(
            int(qMax<qint64>(1, qMin<qint64>(deadline.remainingTime(), 500))));
    }
}

int OtherProgram::finish(int timeoutMs) {
    // waitForFinished also returns false for a process that has already ended, so the state
    // decides whether this was a timeout. A timeout kills the process and gives -1, as a crash
    // does.
    if (!process_.waitForFinished(timeoutMs) && process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(30000);
        read();
        return -1;
    }
    read();
    // The last line may lack its line break; with the process ended nothing more can complete it,
    // so it is taken as it is.
    if (!pending_.isEmpty()) {
        lines_ << QString::fromUtf8(pending_).trimmed();
        pending_.clear();
    }
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

void OtherProgram::closeInput() {
    process_.closeWriteChannel();
}

QStringList OtherProgram::lines() {
    read();
    return lines_;
}

QString OtherProgram::errors() {
    read();
    return QString::fromUtf8(errors_);
}

int OtherProgram::run(const QString& program, const QStringList& arguments, QStringList* lines,
                      int timeoutMs) {
    OtherProgram other(program, arguments);
    const int rc = other.finish(timeoutMs);
    if (lines) {
        *lines = other.lines();
    }
    return rc;
}
