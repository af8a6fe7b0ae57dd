#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace ostrabe {

// What the print system tells of one printer; every text empty and no jobs when nothing was
// read (an unknown printer, no print system).
struct PrinterRecord {
    QString server;
    QString share;  // the queue's name when the print system shares it
    QString port;   // where its jobs go
    QString driver;
    QString comment;
    QString location;
    QString separatorFile;
    QString printProcessor;
    QString dataType;
    QString parameters;
    QString status;   // StatusText of the queue's status word
    qint32 jobs = 0;  // jobs not yet printed
};

// The details of the printer named `printer` (none: the component's current printer) from the
// print system, with its status as text.
PrinterRecord GetPrinterDetails(const std::optional<QString>& printer = std::nullopt);

// The status word of a queue in the state (3 idle, 4 printing, 5 stopped) with the reasons the
// print system gives ("media-empty-error", "paused", ...): a bit for each condition of the
// status texts, OR'ed.
qint32 statusWord(int state, const QStringList& reasons);

// A non-zero error code: its message (ApiErrorText). Otherwise the text of the status word
// when it is one of the known conditions, else the word in upper-case hexadecimal.
QString StatusText(qint32 status, qint32 errorCode);
// The print system's message for the code, or "Error (code) not defined.".
QString ApiErrorText(qint32 errorCode);

}  // namespace ostrabe
