#pragma once

#include <QHash>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>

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

// One print command of a user (all the sheets of one certificate, say), from its start to its
// end on one thread. While one is under way:
//  - the jobs that end as PDF files go into one file named after `documentName`, written when
//    the command finishes, with its jobs' pages in the order they ended (with copies, the
//    whole set again), so its fonts are embedded once;
//  - the printers collection and the printable areas of sheets are read once.
// Jobs on a CUPS printer still go to the printer one by one, and a recorder installed for
// tests still sees every job.
class PrintCommand {
public:
    explicit PrintCommand(const QString& documentName);
    // Writes what the finished jobs gathered when finish() was not called (a command cut
    // short by an error keeps the sheets printed before it); a failure then is only logged.
    ~PrintCommand();
    PrintCommand(const PrintCommand&) = delete;
    PrintCommand& operator=(const PrintCommand&) = delete;

    // Writes the PDF file, if any job went to one. Raises 482 when it cannot be written.
    void finish();
    // The PDF file of the command (reserved when its first job ended); empty before that.
    QString outputFile() const { return path_; }

    // The command under way on this thread, if any.
    static PrintCommand* current();

    // For the back ends and the printers collection.
    const QList<PrinterInfo>& printers();
    std::optional<QRectF> knownArea(const QString& device, const QPageSize& size,
                                    QPageLayout::Orientation orientation) const;
    void rememberArea(const QString& device, const QPageSize& size,
                      QPageLayout::Orientation orientation, const QRectF& area);
    QString addPdfJob(const QString& folder, const PrintedDocument& document);

private:
    QString documentName_;
    PrintCommand* outer_;
    std::optional<QList<PrinterInfo>> printers_;
    QHash<QString, QRectF> areas_;
    QString folder_;
    QString path_;
    QList<PrintedDocument> jobs_;
    bool finished_ = false;
};

// The error of a job that cannot be produced: 482 "Printer error: <what>".
vb::Error printerError(const QString& what);

// A new file name in `folder` for a job titled `documentName`:
// "<name>-<yyyyMMdd-hhmmss-zzz>-<n>.pdf", never one that exists. The file is created empty
// so that a concurrent job cannot take the same name.
QString reservePdfPath(const QString& folder, const QString& documentName);

}  // namespace printing
