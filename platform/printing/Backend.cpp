/*
 * Turns a finished PrintedDocument into sheets on a CUPS queue, pages in a PDF file, or an entry
 * in a recorder. backendFor chooses the back end; the printer and PDF back ends both end in
 * paintDocument, which scales millimetres to device dots. While a PrintCommand is current on the
 * thread, PDF jobs are only collected, and finish() or the destructor writes them as one file.
 * Failures raised here go through printerError, so callers see error 482.
 */
#include "printing/Backend.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLoggingCategory>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>

#include "printing/FontMap.h"
#include "printing/PrintingLog.h"
#include "printing/Recorder.h"
#include "vb/VbError.h"

namespace printing {

namespace {

// The innermost command on this thread. Constructors push and destructors pop through outer_, so
// nested commands must end in the reverse order of their start.
thread_local PrintCommand* currentCommand = nullptr;

// The sheet size and orientation are part of the key because margins can differ with both:
// portrait A4 on a queue "Laser" gives "Laser|A4|0".
QString areaKey(const QString& device, const QPageSize& size,
                QPageLayout::Orientation orientation) {
    return device + QLatin1Char('|') + size.key() + QLatin1Char('|') +
           QString::number(int(orientation));
}

QPageLayout layoutOf(const PrintedPage& page) {
    // An unknown paper number yields an invalid size; it prints as A4, the same fallback
    // Backend::printableAreaMm uses, so layout and sheet agree.
    const QPageSize size = page.pageSize.isValid() ? page.pageSize : QPageSize(QPageSize::A4);
    return QPageLayout(size, page.orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// The font of the texts being painted: consecutive texts mostly share one, and choosing a
// font on the painter costs a look-up.
struct PaintFont {
    QString name;
    // Matches no real point size, so the first text sets the painter's font.
    double size = -1;
    bool bold = false, italic = false, underline = false;
    double ascent = 0;

    // Works only while nothing else changes the painter's font, since an unchanged item returns
    // without touching the painter. The font carries over from page to page.
    void use(QPainter& painter, const PrintedItem& item) {
        if (item.fontName == name && item.fontSize == size && item.bold == bold &&
            item.italic == italic && item.underline == underline)
            return;
        name = item.fontName;
        size = item.fontSize;
        bold = item.bold;
        italic = item.italic;
        underline = item.underline;
        const QFont font = makeFont(name, size, bold, italic, underline);
        painter.setFont(font);
        // Measured on the painter's own device, so it is in the same dots as the scaled
        // rectangles.
        ascent = QFontMetricsF(font, painter.device()).ascent();
    }
};

// Items are painted in list order, so later ones cover earlier ones. With 1200 dpi, x = 10 mm
// lands at 10 * 1200 / 25.4, about 472 dots.
void paintItem(QPainter& painter, PaintFont& current, const PrintedItem& item, double dotsPerMm) {
    const QRectF rect(item.rect.x() * dotsPerMm, item.rect.y() * dotsPerMm,
                      item.rect.width() * dotsPerMm, item.rect.height() * dotsPerMm);
    if (item.kind == PrintedItem::Picture) {
        painter.drawImage(rect, item.image);
        return;
    }
    current.use(painter, item);
    if (!item.transparent)
        painter.fillRect(rect, Qt::white);
    // drawText takes the baseline, while the item's rectangle starts at the top of the cell; the
    // ascent bridges the two. The text is neither wrapped nor clipped to the cell.
    painter.drawText(QPointF(rect.x(), rect.y() + current.ascent), item.text);
}

// Sets up the sheet of `page`: the whole sheet printable (a file), or the device's own
// margins kept (a printer, whose painter origin is then its printable area).
void setUpSheet(QPagedPaintDevice& device, const PrintedPage& page, bool edgeToEdge) {
    if (edgeToEdge) {
        device.setPageLayout(layoutOf(page));
    } else {
        device.setPageSize(layoutOf(page).pageSize());
        device.setPageOrientation(page.orientation);
    }
}

// Paints every page `repeat` times (all pages, then all pages again) on `device`, a printer or
// a file, named by `target` in its errors.
void paintDocument(QPagedPaintDevice& device, const QString& target,
                   const PrintedDocument& document, int repeat, bool edgeToEdge) {
    // The document must have at least one page. Its sheet is set before begin(), which opens the
    // first page with the layout then in force.
    setUpSheet(device, document.pages.first(), edgeToEdge);
    QPainter painter;
    if (!painter.begin(&device))
        throw printerError(QStringLiteral("cannot start the job on \"%1\"").arg(target));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::black);
    PaintFont font;
    // One scale serves both axes.
    const double dotsPerMm = device.logicalDpiX() / 25.4;
    // begin() has already opened a sheet, so newPage() is called before every page but the first:
    // two pages repeated twice come out as 1 2 1 2 with three calls.
    bool first = true;
    for (int copy = 0; copy < repeat; ++copy) {
        for (const PrintedPage& page : document.pages) {
            if (!first) {
                // A changed layout takes effect at the next newPage(), so it must be set before
                // that call.
                setUpSheet(device, page, edgeToEdge);
                if (!device.newPage())
                    throw printerError(QStringLiteral("cannot start a new page"));
            }
            first = false;
            for (const PrintedItem& item : page.items)
                paintItem(painter, font, item, dotsPerMm);
        }
    }
    // Ended explicitly because the painter's destructor could not report a failure.
    if (!painter.end())
        throw printerError(QStringLiteral("cannot finish the job"));
}

// Writes `document` (all its pages `repeat` times) to a new PDF file at `path`; the file is
// removed when it cannot be finished.
// A PDF writer, not a printer set to PDF: a printer object reads the system's default
// printer and its driver description first, a third of a one-page print.
void writePdf(const QString& path, const PrintedDocument& document, int repeat) {
    QPdfWriter writer(path);
    writer.setResolution(1200);  // a high-resolution printer's
    writer.setTitle(document.name);
    writer.setCreator(QStringLiteral("comex"));
    try {
        // A copy count of zero or less still writes the pages once.
        paintDocument(writer, path, document, qMax(1, repeat), true);
    } catch (...) {
        // This also gives up the name that reservePdfPath claimed by creating the file.
        QFile::remove(path);
        throw;
    }
}

class CupsBackend final : public Backend {
public:
    explicit CupsBackend(QString queue) : queue_(std::move(queue)) {}

    QRectF printableAreaMm(const QPageSize& size,
                           QPageLayout::Orientation orientation) const override {
        // Asking the driver is slow, so inside a command each queue, size and orientation is asked
        // for once; outside one, every call builds a QPrinter.
        PrintCommand* command = PrintCommand::current();
        if (command) {
            if (const std::optional<QRectF> known = command->knownArea(queue_, size, orientation))
                return *known;
        }
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(queue_);
        printer.setPageSize(size);
        printer.setPageOrientation(orientation);
        // The sheet less the driver's margins, measured from the sheet's corner. Its top-left is
        // where the painter's origin falls in print(), which keeps full-page mode off.
        const QRectF area = printer.pageLayout().paintRect(QPageLayout::Millimeter);
        if (command)
            command->rememberArea(queue_, size, orientation, area);
        return area;
    }

    void print(const PrintedDocument& document) override {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(queue_);
        // The name is read back so that the job starts only on the queue asked for.
        if (!printer.isValid() || printer.printerName() != queue_)
            throw printerError(QStringLiteral("no printer \"%1\"").arg(queue_));
        printer.setDocName(document.name);
        printer.setFullPage(false);
        printer.setCopyCount(document.copies);
        printer.setCollateCopies(true);
        // The repeat is 1 because the copy count is already set on the printer; passing 3 copies
        // here as well would ask for 9 sets.
        paintDocument(printer, queue_, document, 1, false);
    }

private:
    QString queue_;
};

class PdfBackend final : public Backend {
public:
    explicit PdfBackend(QString folder) : folder_(std::move(folder)) {}

    // Within a command the job is only queued, and outputFile() names a file that stays empty
    // until the command finishes. Otherwise the file is complete on return, and a failed job
    // leaves the previous output name in place.
    void print(const PrintedDocument& document) override {
        if (PrintCommand* command = PrintCommand::current()) {
            output_ = command->addPdfJob(folder_, document);
            return;
        }
        const QString path = reservePdfPath(folder_, document.name);
        writePdf(path, document, document.copies);
        output_ = path;
    }

    QString outputFile() const override { return output_; }

private:
    QString folder_;
    QString output_;
};

// Does not own the recorder, which must outlive it. The printable area is the base class's whole
// sheet.
class RecordingBackend final : public Backend {
public:
    explicit RecordingBackend(Recorder* recorder) : recorder_(recorder) {}
    void print(const PrintedDocument& document) override { recorder_->record(document); }

private:
    Recorder* recorder_;
};

}  // namespace

PrintCommand::PrintCommand(const QString& documentName)
    : documentName_(documentName), outer_(currentCommand) {
    currentCommand = this;
}

PrintCommand::~PrintCommand() {
    // An exception leaving a destructor would end the program, so the printing error stops here.
    // The command stays current until finish() is done.
    try {
        finish();
    } catch (const vb::Error& e) {
        qCWarning(lcPrinting) << "print command" << documentName_ << "lost:" << e.description();
    }
    currentCommand = outer_;
}

PrintCommand* PrintCommand::current() {
    return currentCommand;
}

// The list is kept until the command ends, so a printer added meanwhile does not appear. The
// reference is valid only as long as the command.
const QList<PrinterInfo>& PrintCommand::printers() {
    if (!printers_) {
        // Read while no command is current, so this reads the system's list.
        currentCommand = outer_;
        printers_ = Printers();
        currentCommand = this;
    }
    return *printers_;
}

std::optional<QRectF> PrintCommand::knownArea(const QString& device, const QPageSize& size,
                                              QPageLayout::Orientation orientation) const {
    const auto it = areas_.constFind(areaKey(device, size, orientation));
    if (it == areas_.constEnd())
        return std::nullopt;
    return *it;
}

void PrintCommand::rememberArea(const QString& device, const QPageSize& size,
                                QPageLayout::Orientation orientation, const QRectF& area) {
    areas_.insert(areaKey(device, size, orientation), area);
}

QString PrintCommand::addPdfJob(const QString& folder, const PrintedDocument& document) {
    // A job added after finish() would never be written, so it is refused.
    if (finished_)
        throw printerError(QStringLiteral("the print command has ended"));
    // The first job fixes the file; later ones join it whatever folder they name.
    if (path_.isEmpty()) {
        path_ = reservePdfPath(folder, documentName_);
        folder_ = folder;
    }
    jobs_.append(document);
    return path_;
}

void PrintCommand::finish() {
    if (finished_)
        return;
    // Set before writing, so that a failed write is not tried again by the destructor.
    finished_ = true;
    if (jobs_.isEmpty())
        return;
    // The whole set of sheets once per copy, as a printer collates them.
    PrintedDocument all;
    all.name = documentName_;
    all.deviceName = jobs_.first().deviceName;
    int copies = 1;
    for (const PrintedDocument& job : std::as_const(jobs_))
        copies = qMax(copies, job.copies);
    // Each round takes the jobs that still owe a copy: job A with 1 copy and job B with 2 give A
    // B, then B.
    for (int copy = 0; copy < copies; ++copy) {
        for (const PrintedDocument& job : std::as_const(jobs_)) {
            if (job.copies > copy)
                all.pages += job.pages;
        }
    }
    jobs_.clear();
    // The copies are already laid out in all.pages, hence a repeat of 1.
    writePdf(path_, all, 1);
}

vb::Error printerError(const QString& what) {
    constexpr long kPrinterError = 482;
    return vb::Error(kPrinterError, QStringLiteral("Printer error: ") + what,
                     QStringLiteral("printing"));
}

QRectF Backend::printableAreaMm(const QPageSize& size, QPageLayout::Orientation orientation) const {
    const QPageSize valid = size.isValid() ? size : QPageSize(QPageSize::A4);
    // With no margins the rectangle starts at 0,0: A4 gives 210 x 297 mm upright and 297 x 210 in
    // landscape.
    return QPageLayout(valid, orientation, QMarginsF()).fullRect(QPageLayout::Millimeter);
}

std::unique_ptr<Backend> makeCupsBackend(const QString& queue) {
    return std::make_unique<CupsBackend>(queue);
}

std::unique_ptr<Backend> makePdfBackend(const QString& folder) {
    return std::make_unique<PdfBackend>(folder);
}

std::unique_ptr<Backend> backendFor(const PrinterInfo& device) {
    if (Recorder* recorder = Recorder::installed())
        return std::make_unique<RecordingBackend>(recorder);
    // The folder setting also diverts jobs meant for a CUPS queue.
    if (printingToPdfFolder() || device.isPdf)
        return makePdfBackend(pdfFolder());
    return makeCupsBackend(device.deviceName);
}

QString reservePdfPath(const QString& folder, const QString& documentName) {
    if (!QDir().mkpath(folder))
        throw printerError(QStringLiteral("cannot create the folder \"%1\"").arg(folder));
    // A job title may hold anything; only a plain file name may reach the folder.
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    // The order matters: "../x" becomes ".._x" and then "_x", while a title of ".." loses both
    // dots and falls back to the default name.
    QString name = documentName.trimmed();
    name.replace(unsafe, QStringLiteral("_"));
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    if (name.isEmpty())
        name = QStringLiteral("Documento");
    name.truncate(80);
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
    // The stamp counts milliseconds, so the number separates jobs within the same one. If no
    // attempt succeeds, as in a folder that cannot be written to, the loop runs out and the error
    // below is raised.
    for (int n = 1; n < 10000; ++n) {
        const QString path =
            QDir(folder).filePath(QStringLiteral("%1-%2-%3.pdf").arg(name, stamp).arg(n));
        QFile file(path);
        // NewOnly makes the existence test and the creation one step; a separate check would let
        // two jobs take the same name.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
    }
    throw printerError(QStringLiteral("cannot create a file in \"%1\"").arg(folder));
}

}  // namespace printing
