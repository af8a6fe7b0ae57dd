/*
 * Collects drawing calls as items on in-memory pages and hands them to a back end as one document
 * when the job ends. A job is open exactly while the page list is not empty; the first text,
 * picture or new page fills it, and ending or dropping the job empties it. Positions are kept in
 * millimetres, and the scale mode is applied only as values come in or go out. Each item copies
 * the font settings in force when it is drawn, so later changes touch only later items.
 */
#include "printing/Printer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

#include "printing/Backend.h"
#include "printing/FontMap.h"
#include "printing/PaperSize.h"
#include "printing/PrintingLog.h"
#include "vb/VbError.h"

namespace printing {

Q_LOGGING_CATEGORY(lcPrinting, "comex.printing")

namespace {

constexpr long kInvalidPropertyValue = 380;
constexpr long kInvalidPicture = 481;

vb::Error invalidValue(const QString& property) {
    return vb::Error(kInvalidPropertyValue,
                     QStringLiteral("Invalid property value (%1)").arg(property),
                     QStringLiteral("Printer"));
}

// Millimetres take the default branch, and setScaleMode lets no value through that is not listed
// in the enum. In twips a value of 1440 gives 1440 * 25.4 / 1440 = 25.4 mm.
double mmPerUnit(int scaleMode) {
    switch (scaleMode) {
        case Printer::Twips:
            return 25.4 / 1440.0;
        case Printer::Points:
            return 25.4 / 72.0;
        case Printer::Inches:
            return 25.4;
        case Printer::Centimetres:
            return 10.0;
        default:
            return 1.0;
    }
}

QPageLayout::Orientation qtOrientation(int orientation) {
    return orientation == Printer::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Ends a job nobody is left to report a failure to; the job is lost as it would be on paper,
// and the log says so.
void endQuietly(Printer& printer, const char* when) {
    // Nothing may escape from here: the callers are a destructor and a routine run at exit. endDoc
    // empties the page list before it prints, so the job is closed even when printing throws.
    try {
        printer.endDoc();
    } catch (const vb::Error& e) {
        qCWarning(lcPrinting, "A job left open %s could not be printed: %s", when,
                  qPrintable(e.description()));
    } catch (...) {
        qCWarning(lcPrinting, "A job left open %s could not be printed", when);
    }
}

}  // namespace

Printer::Printer() : Printer(DefaultPrinter()) {}

Printer::Printer(const PrinterInfo& device) : device_(device) {
    // The name is read once, at construction; an application name set later does not reach this
    // printer, and setDocumentName replaces it.
    documentName_ = QCoreApplication::applicationName();
}

Printer::~Printer() {
    if (!jobOpen())
        return;
    endQuietly(*this, "when its printer object went");
}

void Printer::setDevice(const PrinterInfo& device) {
    if (jobOpen())
        throw vb::Error(vb::kInvalidProcedureCall,
                        QStringLiteral("The printer cannot change while a job is open"),
                        QStringLiteral("Printer"));
    device_ = device;
}

void Printer::setScaleMode(int mode) {
    if (mode != Twips && mode != Points && mode != Inches && mode != Millimetres &&
        mode != Centimetres)
        throw invalidValue(QStringLiteral("ScaleMode"));
    // The current position is stored in millimetres, so it stays at the same spot on the paper: a
    // CurrentX of 1440 in twips reads 25.4 after a change to millimetres.
    scaleMode_ = mode;
}

double Printer::toMm(double value) const {
    return value * mmPerUnit(scaleMode_);
}
double Printer::fromMm(double mm) const {
    return mm / mmPerUnit(scaleMode_);
}

double Printer::currentX() const {
    return fromMm(xMm_);
}
double Printer::currentY() const {
    return fromMm(yMm_);
}
void Printer::setCurrentX(double x) {
    xMm_ = toMm(x);
}
void Printer::setCurrentY(double y) {
    yMm_ = toMm(y);
}

double Printer::scaleWidth() const {
    // The area is worked out anew on each call from the present device, paper and orientation
    // settings, not from the page being drawn, which may have been started with others.
    return fromMm(backendFor(device_)
                      ->printableAreaMm(pageSizeForPaper(paperSize_), qtOrientation(orientation_))
                      .width());
}

double Printer::scaleHeight() const {
    return fromMm(backendFor(device_)
                      ->printableAreaMm(pageSizeForPaper(paperSize_), qtOrientation(orientation_))
                      .height());
}

QPointF Printer::printableOffsetMm() const {
    return backendFor(device_)
        ->printableAreaMm(pageSizeForPaper(paperSize_), qtOrientation(orientation_))
        .topLeft();
}

void Printer::setFontSize(double points) {
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    // The largest size accepted is 2160.
    if (!(points > 0) || points > 2160)
        throw invalidValue(QStringLiteral("FontSize"));
    changeFont(fontSize_, points);
}

const Printer::CurrentFont& Printer::current() const {
    // Building the font and its measure is put off until a text needs them, and changeFont drops
    // them only when a value really differs. The reference returned is good until the next such
    // change, so don't hold it across a font setter.
    if (!current_) {
        const QFont font = makeFont(fontName_, fontSize_, bold_, italic_, underline_);
        current_.emplace(CurrentFont{font, TextMeasure(font)});
    }
    return *current_;
}

PrintedPage& Printer::currentPage() {
    if (pages_.isEmpty()) {
        // The first page takes the paper and orientation set at the moment of the first drawing,
        // not those at construction.
        PrintedPage page;
        page.paperSize = paperSize_;
        page.pageSize = pageSizeForPaper(paperSize_);
        page.orientation = qtOrientation(orientation_);
        pages_.append(page);
    }
    return pages_.last();
}

void Printer::addText(const QString& line) {
    // An empty line adds no item, so a page that received only blank lines still counts as
    // undrawn: endDoc drops it if it is the last, and a change of paper still applies to it.
    if (line.isEmpty())
        return;
    const CurrentFont& font = current();
    PrintedItem item;
    item.kind = PrintedItem::Text;
    item.rect = QRectF(xMm_, yMm_, font.measure.widthMm(line), font.measure.lineHeightMm());
    item.text = line;
    // Both names are kept: the one the caller asked for and the family of the font that makeFont
    // built from it.
    item.fontName = fontName_;
    item.fontFamily = font.font.family();
    item.fontSize = fontSize_;
    item.bold = bold_;
    item.italic = italic_;
    item.underline = underline_;
    item.transparent = transparent_;
    currentPage().items.append(item);
}

void Printer::print(const QString& text, bool newLine) {
    QString normalised = text;
    // The pairs must be replaced first; otherwise the next step would turn each \r\n into two line
    // breaks.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = normalised.split(QLatin1Char('\n'));
    const double lineHeight = current().measure.lineHeightMm();
    currentPage();  // printing, even a blank line, starts the page
    // Only the first line starts at the current X. With "A\r\nB" at X 20, Y 10 and a line height
    // of 4 mm, A goes to (20, 10) and B to (0, 14); the position ends at (0, 18) with newLine,
    // else at Y 14 and X the width of B.
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            xMm_ = 0;
            yMm_ += lineHeight;
        }
        addText(lines[i]);
    }
    if (newLine) {
        xMm_ = 0;
        yMm_ += lineHeight;
    } else {
        // Adding works for both cases: a single line continues from where it started, and after a
        // line break X is already 0.
        xMm_ += current().measure.widthMm(lines.last());
    }
}

double Printer::textWidth(const QString& text) const {
    const TextMeasure& measure = current().measure;
    if (!text.contains(QLatin1Char('\n')))
        return fromMm(measure.widthMm(text));
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    double widest = 0;
    const QStringList lines = normalised.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        widest = qMax(widest, measure.widthMm(line));
    return fromMm(widest);
}

double Printer::textHeight(const QString& text) const {
    // Lines are the breaks plus one, so an empty text is one line high and "A\nB\n" is three.
    const int lines = int(QString(text)
                              .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                              .count(QLatin1Char('\n'))) +
                      1;
    return fromMm(current().measure.lineHeightMm() * lines);
}

void Printer::paintPicture(const QString& file, double x, double y, double width, double height) {
    const QFileInfo info(file);
    if (!info.isFile())
        throw vb::Error(vb::kFileNotFound, QStringLiteral("File not found: ") + file,
                        QStringLiteral("Printer"));
    // A form's background goes under every page: decoding it once per page cost most of a
    // page's work, and every copy of it went into the PDF file.
    const auto known = pictures_.constFind(file);
    // The time and size must both match what was stored when the file was read; a file changed
    // during the job is decoded again and replaces its entry.
    if (known != pictures_.constEnd() && known->modified == info.lastModified() &&
        known->size == info.size()) {
        paintPicture(known->image, x, y, width, height);
    } else {
        QImageReader reader(file);
        reader.setDecideFormatFromContent(true);
        // Applies the rotation or mirroring that the picture's metadata asks for.
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        // Thrown before any page is touched, so an unreadable picture does not open a job.
        if (image.isNull())
            throw vb::Error(
                kInvalidPicture,
                QStringLiteral("Invalid picture: %1 (%2)").arg(file, reader.errorString()),
                QStringLiteral("Printer"));
        pictures_.insert(file, ReadPicture{info.lastModified(), info.size(), image});
        paintPicture(image, x, y, width, height);
    }
    // The overload taking an image has just appended its item and knows no path, so the path is
    // added to that last item here.
    currentPage().items.last().pictureFile = file;
}

void Printer::paintPicture(const QImage& image, double x, double y, double width, double height) {
    PrintedItem item;
    item.kind = PrintedItem::Picture;
    // All four values are in the current scale. Unlike text, a picture leaves the current position
    // where it was.
    item.rect = QRectF(toMm(x), toMm(y), toMm(width), toMm(height));
    item.image = image;
    currentPage().items.append(item);
}

void Printer::newPage() {
    // Makes sure there is a page to leave. Called before any drawing, newPage therefore gives two
    // pages, the first blank, and drawing goes on to the second.
    currentPage();
    PrintedPage page;
    page.paperSize = paperSize_;
    page.pageSize = pageSizeForPaper(paperSize_);
    page.orientation = qtOrientation(orientation_);
    pages_.append(page);
    xMm_ = 0;
    yMm_ = 0;
}

void Printer::endDoc() {
    QList<PrintedPage> pages;
    // The job's state is taken out and reset before anything can throw. If the back end fails, the
    // printer is already free for a new job or another device, and the failed pages are not sent
    // again.
    pages.swap(pages_);
    pictures_.clear();
    xMm_ = 0;
    yMm_ = 0;
    // A page that was opened but never drawn on is not sent: NewPage then EndDoc ends the
    // job without an empty sheet. A job with nothing on it is not sent at all.
    if (!pages.isEmpty() && pages.last().items.isEmpty())
        pages.removeLast();
    if (pages.isEmpty())
        return;
    PrintedDocument document;
    document.name = documentName_.isEmpty() ? QStringLiteral("Documento") : documentName_;
    document.deviceName = device_.deviceName;
    document.copies = copies_;
    document.pages = pages;
    std::unique_ptr<Backend> backend = backendFor(device_);
    backend->print(document);
    // Reached only when printing succeeded; after a failure the file of the earlier job stays
    // recorded.
    lastOutput_ = backend->outputFile();
}

void Printer::killDoc() {
    // Only the job goes: font, paper, copies, scale and the last output file stay as they were.
    pages_.clear();
    pictures_.clear();
    xMm_ = 0;
    yMm_ = 0;
}

void Printer::setPaperSize(int windowsPaper) {
    const QPageSize size = pageSizeForPaper(windowsPaper);
    if (!size.isValid())
        throw invalidValue(QStringLiteral("PaperSize"));
    paperSize_ = windowsPaper;
    // The page being started takes the new size as long as nothing is drawn on it.
    if (!pages_.isEmpty() && pages_.last().items.isEmpty()) {
        pages_.last().paperSize = windowsPaper;
        pages_.last().pageSize = size;
    }
}

void Printer::setOrientation(int orientation) {
    if (orientation != Portrait && orientation != Landscape)
        throw invalidValue(QStringLiteral("Orientation"));
    orientation_ = orientation;
    // A page with something drawn on it keeps its orientation, and the new one starts with the
    // next page.
    if (!pages_.isEmpty() && pages_.last().items.isEmpty())
        pages_.last().orientation = qtOrientation(orientation);
}

void Printer::setCopies(int copies) {
    if (copies < 1 || copies > 9999)
        throw invalidValue(QStringLiteral("Copies"));
    copies_ = copies;
}

namespace detail {

Printer* makeCurrentPrinter() {
    // Each lives until the application object goes; a job still open then is ended.
    static QList<Printer*> made;
    // The empty list marks the first call, so the exit routine is registered once and then serves
    // every printer added later. These printers are never deleted, so their destructors cannot end
    // the open jobs.
    if (made.isEmpty()) {
        qAddPostRoutine([] {
            for (Printer* p : std::as_const(made)) {
                if (p->jobOpen())
                    endQuietly(*p, "at exit");
            }
        });
    }
    made.append(new Printer());
    return made.last();
}

bool selectDevice(Printer& printer, const QString& deviceName) {
    // An unknown name gives false even while a job is open; a known one then raises error 5 from
    // setDevice, even if it is the present device.
    const std::optional<PrinterInfo> found = findPrinter(deviceName);
    if (!found)
        return false;
    printer.setDevice(*found);
    return true;
}

}  // namespace detail

}  // namespace printing
