/*
 * Shows a finished report in a window, prints it and writes it to PDF. The constructor lays the
 * job out once into a document whose positions are in millimetres, and paint() draws that document
 * both for the preview widget and for exportPdf(), scaling to the dots of the device it is given.
 * print() runs the job again instead, unless its dialog chose a PDF file, which exportPdf() then
 * writes. Both buttons go through runShowingErrors(), so a vb::Error raised by either action ends
 * in a message box.
 */
#include "report/ReportPreview.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>

#include "printing/Backend.h"
#include "printing/FontMap.h"
#include "printing/Printers.h"
#include "report/ReportJob.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/VbError.h"

namespace report {

namespace {

// A page without a valid size falls back to A4. The margins are zero so that an item's position
// counts from the corner of the paper, not from a printable area.
QPageLayout sheetOf(const printing::PrintedPage& page) {
    const QPageSize size = page.pageSize.isValid() ? page.pageSize : QPageSize(QPageSize::A4);
    return QPageLayout(size, page.orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Item rectangles are in millimetres. At 1200 dots per inch dotsPerMm is 1200 / 25.4, about 47.24,
// so an item at x = 10 starts near dot 472.
void paintPreviewItem(QPainter& painter, const printing::PrintedItem& item, double dotsPerMm) {
    const QRectF rect(item.rect.x() * dotsPerMm, item.rect.y() * dotsPerMm,
                      item.rect.width() * dotsPerMm, item.rect.height() * dotsPerMm);
    if (item.kind == printing::PrintedItem::Picture) {
        // The image is stretched to fill the rectangle, whatever its own proportions.
        painter.drawImage(rect, item.image);
        return;
    }
    const QFont font =
        printing::makeFont(item.fontName, item.fontSize, item.bold, item.italic, item.underline);
    painter.setFont(font);
    // An opaque text blanks its whole box first and so covers whatever earlier items drew there:
    // the order of the page's items matters.
    if (!item.transparent)
        painter.fillRect(rect, Qt::white);
    // drawText() at a point takes the baseline, while the rectangle gives the top of the text,
    // hence the added ascent. It is measured for the painter's device because the preview and the
    // PDF differ in resolution. The rectangle's width neither breaks nor cuts the text.
    const double ascent = QFontMetricsF(font, painter.device()).ascent();
    painter.drawText(QPointF(rect.x(), rect.y() + ascent), item.text);
}

}  // namespace

ReportPreview::ReportPreview(std::unique_ptr<ReportJob> job, const QString& name,
                             const QString& caption)
    : job_(std::move(job)) {
    // Must come before the widgets: the sheet given to the printer below and each paint request
    // read document_.
    document_ = job_->layOut();
    setObjectName(name);
    setCaption(caption);
    setKeyPreview(true);
    setStartUpPosition(CenterScreen);
    setClientSizeTwips(11000, 9000);
    cmdImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    ui::setGeometryTwips(cmdImprimir, 60, 60, 1500, 375);
    cmdExportar = new QPushButton(QStringLiteral("&Exportar PDF"), this);
    cmdExportar->setObjectName(QStringLiteral("cmdExportar"));
    ui::setGeometryTwips(cmdExportar, 1620, 60, 1500, 375);
    // The preview draws on a printer of its own; a PDF one reads no printer driver.
    auto* printer = new QPrinter(QPrinter::ScreenResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    // Full page puts the origin at the paper's corner, to match the zero margins of sheetOf().
    printer->setFullPage(true);
    if (!document_.pages.isEmpty())
        printer->setPageLayout(sheetOf(document_.pages.first()));
    preview_ = new QPrintPreviewWidget(printer, this);
    // The widget does not own the printer it is given.
    connect(preview_, &QObject::destroyed, this, [printer] { delete printer; });
    preview_->setObjectName(QStringLiteral("preview"));
    ui::setGeometryTwips(preview_, 60, 495, 10880, 8445);
    // The widget asks again whenever it needs its pages; they are drawn from document_, without
    // running the job.
    connect(preview_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* p) { paint(*p); });
    connect(cmdImprimir, &QPushButton::clicked, this,
            [this] { runShowingErrors([this] { print(); }); });
    connect(cmdExportar, &QPushButton::clicked, this,
            [this] { runShowingErrors([this] { askAndExport(); }); });
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::showModal(std::unique_ptr<ReportJob> job, const QString& name,
                              const QString& caption) {
    auto* window = new ReportPreview(std::move(job), name, caption);
    window->Show(ui::vbModal);
}

void ReportPreview::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyEscape) {
        // The code is passed by reference; as in Visual Basic, 0 marks the key as used up.
        keyCode = 0;
        Unload();
    }
}

// The buttons need this wrapper because Qt does not support exceptions leaving a slot. Direct
// callers of print() and exportPdf() get the error itself.
void ReportPreview::runShowingErrors(const std::function<void()>& action) {
    try {
        action();
    } catch (const vb::Error& e) {
        ui::MsgBox(QStringLiteral("%1 - %2").arg(e.number()).arg(e.description()), ui::vbCritical,
                   caption());
    }
}

QString ReportPreview::print() {
    if (printing::printingToPdfFolder()) {
        job_->printReport();
        return job_->lastOutputFile();
    }
    QPrinter printer(QPrinter::HighResolution);
    // A job that names no printer starts the dialog on the default one.
    printer.setPrinterName(job_->printerName().isEmpty() ? printing::DefaultPrinter().deviceName
                                                         : job_->printerName());
    printer.setCopyCount(job_->copiesToPrinter());
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("dlgImprimir"));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // The dialog's own "print to file" names a PDF file: the previewed sheets go there.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // The job does not run on this path, and its printer and copies stay as they were.
        exportPdf(printer.outputFileName());
        return printer.outputFileName();
    }
    // The printer and copies chosen are stored in the job before it runs, so the next Imprimir of
    // this window opens its dialog with them.
    job_->setPrinterName(printer.printerName());
    job_->setCopiesToPrinter(qMax(1, printer.copyCount()));
    job_->printReport();
    return job_->lastOutputFile();
}

void ReportPreview::askAndExport() {
    QFileDialog dialog(this, QStringLiteral("Exportar PDF"),
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                       QStringLiteral("PDF (*.pdf)"));
    dialog.setObjectName(QStringLiteral("dlgExportar"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // Qt's own dialog: the same keys on every desktop, and reachable from the window tests.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The caption is only the proposed file name; the default suffix above completes a typed name
    // that has none.
    dialog.selectFile(caption() + QStringLiteral(".pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    exportPdf(dialog.selectedFiles().first());
}

void ReportPreview::exportPdf(const QString& file) const {
    if (document_.pages.isEmpty())
        throw printing::printerError(QStringLiteral("the report has no pages"));
    {
        // The inner block destroys the writer before the check below, so that the file is finished
        // and closed when its size is read.
        QPdfWriter writer(file);
        // Has to precede paint(), which takes its scale from the device's resolution.
        writer.setResolution(1200);
        writer.setTitle(caption());
        writer.setCreator(QStringLiteral("comex"));
        paint(writer);
    }
    // An absent or empty file counts as a failed write, and the empty one is removed rather than
    // left behind.
    if (!QFileInfo(file).isFile() || QFileInfo(file).size() == 0) {
        QFile::remove(file);
        throw printing::printerError(QStringLiteral("cannot write \"%1\"").arg(file));
    }
}

void ReportPreview::paint(QPagedPaintDevice& device) const {
    if (document_.pages.isEmpty())
        return;
    // Set before the painter begins, because beginning opens the first page with the layout of
    // that moment.
    device.setPageLayout(sheetOf(document_.pages.first()));
    QPainter painter;
    if (!painter.begin(&device))
        throw printing::printerError(QStringLiteral("cannot start the report's sheets"));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::black);
    const double dotsPerMm = device.logicalDpiX() / 25.4;
    for (qsizetype i = 0; i < document_.pages.size(); ++i) {
        const printing::PrintedPage& page = document_.pages.at(i);
        if (i > 0) {
            // A printer keeps the sheet of its first page; a file takes each page's own.
            const QPageLayout sheet = sheetOf(page);
            // The layout is changed before newPage(), as it applies to the page started next. It
            // is touched only when the sheet differs from the one before.
            if (!sheet.isEquivalentTo(sheetOf(document_.pages.at(i - 1))))
                device.setPageLayout(sheet);
            device.newPage();
        }
        for (const printing::PrintedItem& item : page.items)
            paintPreviewItem(painter, item, dotsPerMm);
    }
    painter.end();
}

}  // namespace report
