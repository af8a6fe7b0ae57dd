/*
 * Asks CUPS about one queue and turns the answer into a record of texts. GetPrinterDetails reads
 * the queue's options, statusWord folds its state and reasons into one word of bits, and
 * StatusText names that word or, for a non-zero error code, hands over to ApiErrorText. The order
 * of the CUPS calls matters, because the error text depends on the library's last error.
 */
#include "ostrabe/PrinterDetails.h"

#include <cups/cups.h>

#include <QHash>

#include "formkit/ErrorTrap.h"
#include "printing/Printer.h"

namespace ostrabe {

namespace {

constexpr int kPrinting = 4;
constexpr int kStopped = 5;

struct Condicion {
    qint32 bit;
    const char* text;
};

// StatusText compares the whole word with each entry, so entry 0 stands for a word with no bit
// set. Bits such as 32 or 512 are never set by statusWord, but still have a text for a caller that
// passes them.
constexpr Condicion kCondiciones[] = {
    {0, "Ready"},
    {1, "Paused"},
    {2, "Error"},
    {4, "Deleting..."},
    {8, "Paper Jam"},
    {16, "Paper Out"},
    {32, "Manual Feed Required"},
    {64, "Paper Problem"},
    {128, "Offline"},
    {256, "Downloading Job"},
    {512, "Busy"},
    {1024, "Printing"},
    {2048, "Output Bill Full"},
    {4096, "Not Available"},
    {8192, "Waiting"},
    {16384, "Processing Job"},
    {32768, "Initializing"},
    {65536, "Warming Up"},
    {131072, "Toner Low"},
    {262144, "Toner Out"},
    {524288, "Page too Complex"},
    {1048576, "User Intervention Required"},
    {2097152, "Out of Memory"},
    {4194304, "Door Open"},
    {8388608, "Unable to connect"},
    {16777216, "Power Save Mode"},
};

// The print system's reasons (their "-error", "-warning" or "-report" cut off) and the
// condition each one is.
const QHash<QString, qint32>& bitsDeRazones() {
    // Built at the first call and kept. Several reasons may share a bit: "cover-open" and
    // "door-open" both end as "Door Open".
    static const QHash<QString, qint32> bits = {
        {QStringLiteral("paused"), 1},
        {QStringLiteral("moving-to-paused"), 1},
        {QStringLiteral("media-jam"), 8},
        {QStringLiteral("media-empty"), 16},
        {QStringLiteral("media-needed"), 16},
        {QStringLiteral("media-low"), 64},
        {QStringLiteral("offline"), 128},
        {QStringLiteral("output-area-full"), 2048},
        {QStringLiteral("shutdown"), 4096},
        {QStringLiteral("toner-low"), 131072},
        {QStringLiteral("marker-supply-low"), 131072},
        {QStringLiteral("toner-empty"), 262144},
        {QStringLiteral("marker-supply-empty"), 262144},
        {QStringLiteral("door-open"), 4194304},
        {QStringLiteral("cover-open"), 4194304},
        {QStringLiteral("interlock-open"), 4194304},
        {QStringLiteral("connecting-to-device"), 8388608},
        {QStringLiteral("timed-out"), 8388608},
    };
    return bits;
}

QString opcionDestino(const cups_dest_t* dest, const char* name) {
    // An option the queue lacks comes back as a null pointer, which fromUtf8 turns into an empty
    // string. The text is copied, so it outlives cupsFreeDests.
    return QString::fromUtf8(cupsGetOption(name, dest->num_options, dest->options));
}

qint32 trabajosPendientes(const QByteArray& name) {
    cups_job_t* jobs = nullptr;
    // The 0 asks for the jobs of all users, not just the current one. A failed request returns -1,
    // which is raised to 0 below, so a failure reads as no jobs.
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 0, CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(qMax(count, 0), jobs);
    return qMax(count, 0);
}

}  // namespace

qint32 statusWord(int state, const QStringList& reasons) {
    qint32 word = 0;
    if (state == kPrinting)
        word |= 1024;
    if (state == kStopped)
        word |= 1;
    // Taken by copy, because the suffix is cut off the reason before the lookup.
    for (QString reason : reasons) {
        bool error = false;
        // "media-empty-error" becomes "media-empty", which sets bit 16, "Paper Out". The kind of
        // suffix is remembered only to decide what happens to a reason the table lacks: an error
        // sets bit 2, while a warning, a report or a plain reason such as "none" sets nothing.
        for (const char* suffix : {"-error", "-warning", "-report"}) {
            if (reason.endsWith(QLatin1String(suffix))) {
                error = QLatin1String(suffix) == QLatin1String("-error");
                reason.chop(int(qstrlen(suffix)));
                break;
            }
        }
        const auto known = bitsDeRazones().constFind(reason);
        if (known != bitsDeRazones().constEnd())
            word |= known.value();
        else if (error)
            word |= 2;  // a fault the status texts have no name for
    }
    return word;
}

QString ApiErrorText(qint32 errorCode) {
    QString text;
    forms::trapErrors(QStringLiteral(" PrinterDetails[ApiErrorText] "), [&] {
        // CUPS keeps its detailed message for the last error only; another code gets the general
        // text of its IPP status.
        const QString message = errorCode == qint32(cupsLastError())
                                    ? QString::fromUtf8(cupsLastErrorString())
                                    : QString::fromUtf8(ippErrorString(ipp_status_t(errorCode)));
        // The print system names a code it does not know by its number alone.
        if (!message.isEmpty() && !message.startsWith(QLatin1String("0x")))
            text = message;
        else
            text = QStringLiteral("Error (%1) not defined.").arg(errorCode);
    });
    return text;
}

QString StatusText(qint32 status, qint32 errorCode) {
    QString text;
    forms::trapErrors(QStringLiteral(" PrinterDetails[StatusText] "), [&] {
        if (errorCode != 0) {
            text = ApiErrorText(errorCode);
            return;
        }
        // An exact match, not a test of single bits. A stopped queue with reason "paused" gives 1
        // and reads "Paused"; a printing one low on toner gives 1024 + 131072 = 132096, matches no
        // entry and is shown as "20400".
        for (const Condicion& c : kCondiciones) {
            if (c.bit == status) {
                text = QString::fromLatin1(c.text);
                return;
            }
        }
        // The unsigned cast keeps a word with its top bit set from being written with a minus
        // sign.
        text = QString::number(quint32(status), 16).toUpper();
    });
    return text;
}

PrinterRecord GetPrinterDetails(const std::optional<QString>& printer) {
    PrinterRecord record;
    forms::trapErrors(QStringLiteral(" PrinterDetails[GetPrinterDetails] "), [&] {
        const QByteArray name =
            (printer ? *printer : printing::CurrentPrinter().deviceName()).toUtf8();
        if (name.isEmpty())
            return;
        cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
        if (!dest)
            return;  // no such printer, or no print system to ask
        // Filled apart and copied to the result at the end, so an error on the way leaves the
        // result empty, not half filled.
        PrinterRecord read;
        if (opcionDestino(dest, "printer-is-shared") == QLatin1String("true"))
            read.share = QString::fromUtf8(name);
        read.port = opcionDestino(dest, "device-uri");
        read.driver = opcionDestino(dest, "printer-make-and-model");
        read.comment = opcionDestino(dest, "printer-info");
        read.location = opcionDestino(dest, "printer-location");
        const QString state = opcionDestino(dest, "printer-state");
        const QStringList reasons =
            opcionDestino(dest, "printer-state-reasons").split(u',', Qt::SkipEmptyParts);
        cupsFreeDests(1, dest);
        // A queue the print system could not describe: its error stands for the status.
        const qint32 errorCode = state.isEmpty() ? qint32(cupsLastError()) : 0;
        // Worked out before the jobs are counted: ApiErrorText looks at the last CUPS error, and
        // another request would replace it.
        read.status = StatusText(statusWord(state.toInt(), reasons), errorCode);
        read.jobs = trabajosPendientes(name);
        record = read;
    });
    return record;
}

}  // namespace ostrabe
