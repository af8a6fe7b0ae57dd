#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "PlatformExport.h"

// The printers collection: the system's printers (CUPS queues) in the system's order, and
// after them a printer that writes PDF files, which is always there.
namespace COMEX_PLATFORM_EXPORT printing {

struct PrinterInfo {
    QString deviceName;  // what users pick and callers match exactly
    QString driverName;  // "CUPS", or "PDF" for the PDF printer
    QString port;        // where the output goes: the queue's location, or the PDF folder
    bool isPdf = false;

    bool operator==(const PrinterInfo&) const = default;
};

// The device name of the PDF printer.
QString pdfPrinterName();

// The folder the PDF printer writes to: $COMEX_PRINT_TO_PDF when set, else the user's
// documents folder.
QString pdfFolder();

// True when $COMEX_PRINT_TO_PDF is set: every job, whatever its printer, becomes a PDF file
// in that folder (headless runs and tests).
bool printingToPdfFolder();

// The system's printers in their order, then the PDF printer.
QList<PrinterInfo> Printers();

// The system's default printer; the PDF printer when the system has none.
PrinterInfo DefaultPrinter();

// The printer whose device name equals `deviceName` exactly (letter case included).
std::optional<PrinterInfo> findPrinter(const QString& deviceName);

}  // namespace printing
