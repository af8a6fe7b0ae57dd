#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <memory>

#include "PlatformExport.h"
#include "printing/PrintedDocument.h"
#include "printing/Printers.h"
#include "vb/VbError.h"

namespace COMEX_PLATFORM_EXPORT printing {

// Where a finished print job goes. print() raises vb::Error (482 "Printer error") when the
// output cannot be produced.
class Backend {
public:
    virtual ~Backend() = default;
    // The printable area of a sheet, in millimetres from the sheet's top-left corner (the
    // whole sheet unless the device has margins it cannot print on).
    virtual QRectF printableAreaMm(const QPageSize& size,
                                   QPageLayout::Orientation orientation) const;
    virtual void print(const PrintedDocument& document) = 0;
    // The file the last job was written to (PDF back end), empty otherwise.
    virtual QString outputFile() const { return {}; }
};

// A CUPS queue; copies are left to the print system.
std::unique_ptr<Backend> makeCupsBackend(const QString& queue);
// One PDF file per job in `folder`, every copy written out; the sheet is all printable.
std::unique_ptr<Backend> makePdfBackend(const QString& folder);
// The back end a job on `device` goes to: an installed Recorder first, then the folder of
// $COMEX_PRINT_TO_PDF, then the PDF printer's folder or the CUPS queue.
std::unique_ptr<Backend> backendFor(const PrinterInfo& device);

// The error of a job that cannot be produced: 482 "Printer error: <what>".
vb::Error printerError(const QString& what);

// A new file name in `folder` for a job titled `documentName`:
// "<name>-<yyyyMMdd-hhmmss-zzz>-<n>.pdf", never one that exists. The file is created empty
// so that a concurrent job cannot take the same name.
QString reservePdfPath(const QString& folder, const QString& documentName);

}  // namespace printing
