/*
 * Prints a rich-text document through Qt, or draws its pages into images when a recorder is
 * installed. The recorder is checked first, so a recorded job reserves no file and leaves the
 * printer's settings alone. Otherwise any PDF path is reserved and set before the printer is
 * checked, and a failure removes that file before the error is thrown.
 */
#include "printing/TextDocumentJob.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <memory>

#include "printing/Backend.h"
#include "printing/Printers.h"
#include "printing/Recorder.h"

namespace printing {

namespace {

// The pages as pictures for the recording back end, laid out on the printer's sheet.
void recordPages(const QTextDocument& document, const QPrinter& printer, const QString& jobName,
                 Recorder& recorder) {
    const QPageLayout layout = printer.pageLayout();
    const QRectF paintMm = layout.paintRect(QPageLayout::Millimeter);
    const double pointsPerMm = 72.0 / 25.4;
    // Setting the page size lays the text out again, so it is done on a copy and the caller's
    // document stays as it is.
    std::unique_ptr<QTextDocument> copy(document.clone());
    // A printable width of 254 mm becomes 720 points here and 1500 pixels in the image.
    copy->setPageSize(QSizeF(paintMm.width() * pointsPerMm, paintMm.height() * pointsPerMm));
    const double scale = 150.0 / 72.0;  // 150 dots to the inch
    const QSizeF pagePt = copy->pageSize();
    PrintedDocument job;
    job.name = jobName;
    job.deviceName = printer.printerName();
    job.copies = printer.copyCount();
    for (int page = 0; page < copy->pageCount(); ++page) {
        QImage image((pagePt * scale).toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(scale, scale);
        // The layout is one tall column of pages; page 2 of 800-point pages is moved up by 1600
        // when counting from 0, and the clip keeps its neighbours out.
        painter.translate(0, -page * pagePt.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(QPointF(0, page * pagePt.height()), pagePt);
        copy->documentLayout()->draw(&painter, context);
        painter.end();
        PrintedPage printed;
        printed.pageSize = layout.pageSize();
        printed.orientation = layout.orientation();
        PrintedItem item;
        item.kind = PrintedItem::Picture;
        item.rect = paintMm;
        item.image = image;
        printed.items.append(item);
        job.pages.append(printed);
    }
    recorder.record(job);
}

}  // namespace

void printTextDocument(QPrinter& printer, const QTextDocument& document, const QString& jobName,
                       bool newPdfFile) {
    if (Recorder* recorder = Recorder::installed()) {
        recordPages(document, printer, jobName, *recorder);
        return;
    }
    QString reserved;
    if (printingToPdfFolder() || newPdfFile) {
        reserved = reservePdfPath(pdfFolder(), jobName);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(reserved);
    }
    // Checked after the switch to PDF, so it judges the output that will really be used.
    if (!printer.isValid()) {
        if (!reserved.isEmpty())
            QFile::remove(reserved);
        throw printerError(QStringLiteral("no printer \"%1\"").arg(printer.printerName()));
    }
    document.print(&printer);
    // QTextDocument::print returns nothing, so the printer's state is what tells of a failure.
    if (printer.printerState() == QPrinter::Error) {
        if (!reserved.isEmpty())
            QFile::remove(reserved);
        throw printerError(QStringLiteral("cannot print on \"%1\"")
                               .arg(printer.outputFileName().isEmpty() ? printer.printerName()
                                                                       : printer.outputFileName()));
    }
}

}  // namespace printing
