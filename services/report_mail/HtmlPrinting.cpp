#include "report_mail/HtmlPrinting.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <memory>

#include "printing/Backend.h"
#include "printing/Printer.h"
#include "printing/Printers.h"
#include "printing/Recorder.h"
#include "vb/VbError.h"

namespace sorvenna {

namespace {

PrintDialogHook& dialogHook() {
    static PrintDialogHook hook;
    return hook;
}

bool showPrintDialog(QPrinter& printer, QWidget* parent) {
    if (const PrintDialogHook& hook = dialogHook())
        return hook(printer, parent);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Imprimir"));
    return dialog.exec() == QDialog::Accepted;
}

vb::Error printerError(const QString& what) {
    return vb::Error(482, QStringLiteral("Printer error: ") + what, QStringLiteral("printing"));
}

// The dialog opens on the printer the suite uses: a print queue, or the PDF printer's folder.
// Gives the file name offered for the PDF printer (empty for a queue).
QString preselectCurrentPrinter(QPrinter& printer, const QString& jobName) {
    const printing::PrinterInfo device = printing::CurrentPrinter().device();
    if (!device.isPdf) {
        printer.setPrinterName(device.deviceName);
        return {};
    }
    QString name = jobName;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString offered = QDir(printing::pdfFolder()).filePath(name + QStringLiteral(".pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(offered);
    return offered;
}

// The pages as pictures for the recording back end, laid out on the printer's sheet.
void recordPages(const QTextDocument& document, const QPrinter& printer, const QString& jobName,
                 printing::Recorder& recorder) {
    const QPageLayout layout = printer.pageLayout();
    const QRectF paintMm = layout.paintRect(QPageLayout::Millimeter);
    const double pointsPerMm = 72.0 / 25.4;
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->setPageSize(QSizeF(paintMm.width() * pointsPerMm, paintMm.height() * pointsPerMm));
    const double scale = 150.0 / 72.0;  // 150 dots to the inch
    const QSizeF pagePt = copy->pageSize();
    printing::PrintedDocument job;
    job.name = jobName;
    job.deviceName = printer.printerName();
    job.copies = printer.copyCount();
    for (int page = 0; page < copy->pageCount(); ++page) {
        QImage image((pagePt * scale).toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(scale, scale);
        painter.translate(0, -page * pagePt.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(QPointF(0, page * pagePt.height()), pagePt);
        copy->documentLayout()->draw(&painter, context);
        painter.end();
        printing::PrintedPage printed;
        printed.pageSize = layout.pageSize();
        printed.orientation = layout.orientation();
        printing::PrintedItem item;
        item.kind = printing::PrintedItem::Picture;
        item.rect = paintMm;
        item.image = image;
        printed.items.append(item);
        job.pages.append(printed);
    }
    recorder.record(job);
}

}  // namespace

void setPrintDialogHook(PrintDialogHook hook) {
    dialogHook() = std::move(hook);
}

bool printHtml(const QTextDocument& document, const QString& jobName, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(jobName);
    printer.setCreator(QStringLiteral("comex"));
    const QString offered = preselectCurrentPrinter(printer, jobName);
    if (!showPrintDialog(printer, parent))
        return false;
    if (printing::Recorder* recorder = printing::Recorder::installed()) {
        recordPages(document, printer, jobName, *recorder);
        return true;
    }
    QString reserved;
    // The PDF printer's own name for the file, kept by the user, becomes a new file, as the
    // PDF printer makes one per job; a file the user named is theirs to replace.
    const bool offeredKept = !offered.isEmpty() && printer.outputFormat() == QPrinter::PdfFormat &&
                             printer.outputFileName() == offered;
    if (printing::printingToPdfFolder() || offeredKept) {
        reserved = printing::reservePdfPath(printing::pdfFolder(), jobName);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(reserved);
    }
    if (!printer.isValid()) {
        if (!reserved.isEmpty())
            QFile::remove(reserved);
        throw printerError(QStringLiteral("no printer \"%1\"").arg(printer.printerName()));
    }
    document.print(&printer);
    if (printer.printerState() == QPrinter::Error) {
        if (!reserved.isEmpty())
            QFile::remove(reserved);
        throw printerError(QStringLiteral("cannot print on \"%1\"")
                               .arg(printer.outputFileName().isEmpty() ? printer.printerName()
                                                                       : printer.outputFileName()));
    }
    return true;
}

}  // namespace sorvenna
