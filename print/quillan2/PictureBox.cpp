/*
 * Draws text and pictures into an image in memory, with positions and sizes given in twips and
 * turned into pixels at the moment of drawing. Print works from a current position that it moves
 * down after each call, while PaintPicture uses the position it is given. Measuring and printing
 * build the font from the same name and size and measure against the same image, so their results
 * agree.
 */
#include "quillan2/PictureBox.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>

#include "automation/Value.h"
#include "paths/Paths.h"
#include "printing/FontMap.h"
#include "vb/VbError.h"

namespace quillan2 {

namespace {

// There are 1440 twips to an inch, so this means 96 pixels per inch: 300 twips are 20 pixels.
constexpr double kTwipsPerPixel = 15.0;

QImage loadPicture(const QVariant& picture) {
    // A QImage is used directly; anything else is taken as the text of a file path.
    if (picture.metaType() == QMetaType::fromType<QImage>())
        return picture.value<QImage>();
    const QString file = paths::resolve(automation::Value(picture).toString());
    if (!QFileInfo(file).isFile())
        throw vb::Error(vb::kFileNotFound, QStringLiteral("File not found: ") + file,
                        QStringLiteral("PictureBox"));
    QImageReader reader(file);
    // The content decides the format, so a JPEG file named .bmp still loads.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        throw vb::Error(481, QStringLiteral("Invalid picture"), QStringLiteral("PictureBox"));
    return image;
}

}  // namespace

PictureBox::PictureBox(int widthPx, int heightPx)
    : image_(widthPx, heightPx, QImage::Format_RGB32) {
    // A new QImage has undefined pixels until it is filled.
    image_.fill(Qt::white);
}

void PictureBox::setFontSize(double size) {
    // Written as a negation so that NaN is refused along with zero and negative sizes; the old
    // size then stays.
    if (!(size > 0))
        throw vb::Error(380, QStringLiteral("Invalid property value"),
                        QStringLiteral("PictureBox"));
    fontSize_ = size;
}

QFont PictureBox::font() const {
    QFont f = printing::makeFont(fontName_, fontSize_);
    return f;
}

void PictureBox::Print(const QVariant& text) {
    const QString s = text.isValid() ? automation::Value(text).toString() : QString();
    const QFont f = font();
    QPainter painter(&image_);
    painter.setFont(f);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(f, &image_);
    // drawText expects the baseline, while y_ is the top of the line, hence the ascent. With y_ at
    // 300 and an ascent of 12, the baseline is at pixel 32.
    painter.drawText(QPointF(x_ / kTwipsPerPixel, y_ / kTwipsPerPixel + metrics.ascent()), s);
    x_ = 0;
    y_ += metrics.height() * kTwipsPerPixel;
}

double PictureBox::TextWidth(const QString& text) const {
    const QFontMetricsF metrics(font(), &image_);
    return metrics.horizontalAdvance(text) * kTwipsPerPixel;
}

double PictureBox::TextHeight(const QString& text) const {
    const QFontMetricsF metrics(font(), &image_);
    // Text without a line feed, even empty text, counts as one line; "a", line feed, "b" counts as
    // two.
    const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
    return metrics.height() * double(lines) * kTwipsPerPixel;
}

void PictureBox::PaintPicture(const QVariant& picture, double x, double y, const QVariant& width,
                              const QVariant& height, const QVariant& opcode) {
    const QImage source = loadPicture(picture);
    // A left-out width or height keeps the picture's own pixels, each independently; a given 1500
    // twips becomes 100 pixels and stretches the picture.
    QRectF target(x / kTwipsPerPixel, y / kTwipsPerPixel, source.width(), source.height());
    if (width.isValid())
        target.setWidth(automation::Value(width).toDouble() / kTwipsPerPixel);
    if (height.isValid())
        target.setHeight(automation::Value(height).toDouble() / kTwipsPerPixel);
    QPainter painter(&image_);
    // Combines the bits of picture and background: white in the picture leaves the background as
    // it is, black turns it black.
    if (opcode.isValid() && automation::Value(opcode).toLong() == kSrcAnd)
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(target, source);
}

}  // namespace quillan2
