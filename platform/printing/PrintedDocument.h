#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <memory>

#include "PlatformExport.h"

// A print job as the printer object builds it: pages of texts and pictures placed in
// millimetres from the origin of the printable area. Back ends turn it into paper, a PDF
// file or a record for tests.
namespace COMEX_PLATFORM_EXPORT printing {

struct PrintedItem {
    enum Kind { Text, Picture };
    Kind kind = Text;
    // Millimetres from the origin of the printable area: the text's cell (top-left corner,
    // width and height in its font) or the rectangle the picture is stretched to.
    QRectF rect;
    QString text;
    QString fontName;     // as the caller named it ("Courier New")
    QString fontFamily;   // the installed family it is drawn with ("Liberation Mono")
    double fontSize = 0;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool transparent = true;  // false: the text's cell is blanked before the text is drawn
    QString pictureFile;      // Picture: the file it came from (empty for an image in memory)
    QImage image;             // Picture
};

struct PrintedPage {
    QPageSize pageSize;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int paperSize = 0;  // the Windows paper number it was asked for
    QList<PrintedItem> items;
};

struct PrintedDocument {
    QString name;        // job title
    QString deviceName;  // the printer it was printed on
    int copies = 1;
    QList<PrintedPage> pages;
};

struct FontMeasures;

// Measures texts in one font, in millimetres. A font's measures are looked up once and its
// widths remembered: a print command lays out the same captions, codes and names on sheet
// after sheet, and asks for a line's width several times while placing it.
class TextMeasure {
public:
    explicit TextMeasure(const QFont& font);
    double widthMm(const QString& line) const;  // one line of text
    double lineHeightMm() const;
    double ascentMm() const;

private:
    std::shared_ptr<FontMeasures> measures_;
};

// The size in millimetres of one line of `text` in `font` (height: the font's line height).
QSizeF textSizeMm(const QFont& font, const QString& text);
// The ascent of `font` in millimetres (from the top of the cell to the baseline).
double ascentMm(const QFont& font);

}  // namespace printing
