#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QString>
#include <optional>

#include "PlatformExport.h"
#include "printing/PrintedDocument.h"
#include "printing/Printers.h"

namespace COMEX_PLATFORM_EXPORT printing {

// The printer object as the system's code drives it. Positions are in the scale chosen by
// ScaleMode (twips until set; the callers set millimetres), measured from the top-left
// corner of the device's printable area, as on the original platform. Drawing builds the
// job in memory; EndDoc sends it to the device's back end (see Backend.h), KillDoc drops it.
// Nothing reaches a printer or a file before EndDoc, so a cancelled job leaves no trace and
// a page opened by NewPage but never drawn on is not printed at the end.
class Printer {
public:
    enum ScaleMode { Twips = 1, Points = 2, Inches = 5, Millimetres = 6, Centimetres = 7 };
    enum Orientation { Portrait = 1, Landscape = 2 };

    Printer();  // on the default printer
    explicit Printer(const PrinterInfo& device);
    ~Printer();  // a job still open is ended, as when the original program ends
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // The device; changing it while a job is open raises error 5.
    void setDevice(const PrinterInfo& device);
    const PrinterInfo& device() const { return device_; }
    QString deviceName() const { return device_.deviceName; }
    QString driverName() const { return device_.driverName; }
    QString port() const { return device_.port; }

    // The title of the next job (the PDF file's name starts with it).
    void setDocumentName(const QString& name) { documentName_ = name; }
    QString documentName() const { return documentName_; }

    int scaleMode() const { return scaleMode_; }
    void setScaleMode(int mode);  // 1, 2, 5, 6 or 7; anything else raises error 380
    double currentX() const;
    double currentY() const;
    void setCurrentX(double x);
    void setCurrentY(double y);
    // The printable area's size in the current scale.
    double scaleWidth() const;
    double scaleHeight() const;
    // Where the printable area begins on the sheet, in millimetres.
    QPointF printableOffsetMm() const;

    QString fontName() const { return fontName_; }
    void setFontName(const QString& name) { changeFont(fontName_, name); }
    double fontSize() const { return fontSize_; }
    void setFontSize(double points);  // must be above 0 (error 380)
    bool fontBold() const { return bold_; }
    void setFontBold(bool on) { changeFont(bold_, on); }
    bool fontItalic() const { return italic_; }
    void setFontItalic(bool on) { changeFont(italic_, on); }
    bool fontUnderline() const { return underline_; }
    void setFontUnderline(bool on) { changeFont(underline_, on); }
    bool fontTransparent() const { return transparent_; }
    void setFontTransparent(bool on) { transparent_ = on; }

    // Draws `text` with its top-left corner at the current position. With `newLine` the
    // position then goes to the start of the next line (CurrentX 0, CurrentY + the line's
    // height); without it, to the end of the text on the same line. Each line break in
    // `text` starts a new line at X 0.
    void print(const QString& text = QString(), bool newLine = true);
    // Width and height of `text` in the current font and scale (height: one line per line of
    // the text).
    double textWidth(const QString& text) const;
    double textHeight(const QString& text = QStringLiteral("A")) const;

    // Draws the picture in `file` (any format, told from its content, whatever the file's
    // extension) stretched to width x height with its top-left corner at x, y. A missing
    // file raises error 53, an unreadable picture error 481. A file drawn again in the same
    // job, unchanged, is not read again, and the job's pages share its one image, which a PDF
    // file then holds once.
    void paintPicture(const QString& file, double x, double y, double width, double height);
    void paintPicture(const QImage& image, double x, double y, double width, double height);

    void newPage();
    void endDoc();
    void killDoc();
    // The page being drawn, from 1 (VB's Page).
    int page() const { return pages_.isEmpty() ? 1 : int(pages_.size()); }
    bool jobOpen() const { return !pages_.isEmpty(); }

    // Windows paper number (1 Letter, 5 Legal, 9 A4, 14 Folio, ...); unknown raises 380.
    int paperSize() const { return paperSize_; }
    void setPaperSize(int windowsPaper);
    int orientation() const { return orientation_; }
    void setOrientation(int orientation);  // 1 portrait, 2 landscape
    int copies() const { return copies_; }
    void setCopies(int copies);  // at least 1

    // The PDF file of the last job that ended, when it went to a PDF file.
    QString lastOutputFile() const { return lastOutput_; }

private:
    double toMm(double value) const;
    double fromMm(double mm) const;
    PrintedPage& currentPage();
    void addText(const QString& line);
    // The font of the settings and its measure, made when first asked for after a change:
    // callers set every font property before each text, mostly to the values they had.
    struct CurrentFont {
        QFont font;
        TextMeasure measure;
    };
    const CurrentFont& current() const;
    template <typename T>
    void changeFont(T& property, const T& value) {
        if (property == value)
            return;
        property = value;
        current_.reset();
    }

    PrinterInfo device_;
    QString documentName_;
    int scaleMode_ = Twips;
    double xMm_ = 0;
    double yMm_ = 0;
    QString fontName_ = QStringLiteral("Arial");
    double fontSize_ = 10;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    bool transparent_ = true;
    int paperSize_ = 9;
    int orientation_ = Portrait;
    int copies_ = 1;
    QList<PrintedPage> pages_;
    // The pictures the open job has read, by file; dropped when the job ends.
    struct ReadPicture {
        QDateTime modified;
        qint64 size = 0;
        QImage image;
    };
    QHash<QString, ReadPicture> pictures_;
    QString lastOutput_;
    mutable std::optional<CurrentFont> current_;
};

namespace detail {
// A new printer object on the default printer, whose job still open when the application
// object goes is ended then.
Printer* makeCurrentPrinter();
bool selectDevice(Printer& printer, const QString& deviceName);
}  // namespace detail

// The printer object of this program, or of this component (VB's Printer): at first on the
// default printer. A component loaded into a program has its own, as it had on Windows.
COMEX_PER_COMPONENT inline Printer& CurrentPrinter() {
    static Printer* const printer = detail::makeCurrentPrinter();
    return *printer;
}

// Makes the printer whose device name equals `deviceName` exactly the current printer's
// device. No match: the current printer stays and the answer is false.
COMEX_PER_COMPONENT inline bool SetCurrentPrinter(const QString& deviceName) {
    return detail::selectDevice(CurrentPrinter(), deviceName);
}

}  // namespace printing
