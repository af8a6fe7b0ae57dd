/*
 * Builds the list of devices from the queues Qt reports, followed by the PDF printer. Lookup by
 * name searches that same list, while the default printer is asked of Qt directly and falls back
 * to PDF.
 */
#include "printing/Printers.h"

#include <QDir>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "printing/Backend.h"

namespace printing {

namespace {

PrinterInfo fromSystem(const QPrinterInfo& info) {
    return PrinterInfo{info.printerName(), QStringLiteral("CUPS"), info.location(), false};
}

PrinterInfo pdfPrinter() {
    return PrinterInfo{pdfPrinterName(), QStringLiteral("PDF"), pdfFolder(), true};
}

}  // namespace

QString pdfPrinterName() {
    return QStringLiteral("Archivo PDF");
}

bool printingToPdfFolder() {
    // A variable that is set but empty counts as not set, the same rule pdfFolder follows.
    return !qEnvironmentVariableIsEmpty("COMEX_PRINT_TO_PDF");
}

QString pdfFolder() {
    const QString env = qEnvironmentVariable("COMEX_PRINT_TO_PDF");
    if (!env.isEmpty())
        return QDir::cleanPath(env);
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt may know no documents folder and return an empty path; the home folder is used then.
    if (documents.isEmpty())
        documents = QDir::homePath();
    return documents;
}

QList<PrinterInfo> Printers() {
    // Asking the print system is slow: one print command asks once.
    if (PrintCommand* command = PrintCommand::current())
        return command->printers();
    QList<PrinterInfo> list;
    const QList<QPrinterInfo> system = QPrinterInfo::availablePrinters();
    for (const QPrinterInfo& info : system) {
        // A queue bearing the PDF printer's name is left out: findPrinter returns the first match,
        // so it would hide the real PDF printer at the end.
        if (info.printerName() != pdfPrinterName())
            list.append(fromSystem(info));
    }
    list.append(pdfPrinter());
    return list;
}

PrinterInfo DefaultPrinter() {
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (!system.isNull() && !system.printerName().isEmpty())
        return fromSystem(system);
    return pdfPrinter();
}

std::optional<PrinterInfo> findPrinter(const QString& deviceName) {
    if (deviceName.isEmpty())
        return std::nullopt;
    const QList<PrinterInfo> list = Printers();
    for (const PrinterInfo& info : list) {
        if (info.deviceName == deviceName)
            return info;
    }
    return std::nullopt;
}

}  // namespace printing
