#include "printing/PrintedDocument.h"

#include <QFontMetricsF>
#include <QHash>

namespace printing {

namespace {

// Measuring on a fine-grained device keeps text widths independent of the screen.
constexpr double kMeasureDpi = 1200.0;

const QImage& measureDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        const int dotsPerMetre = qRound(kMeasureDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

double toMm(double dots) {
    return dots * 25.4 / kMeasureDpi;
}

}  // namespace

struct FontMeasures {
    explicit FontMeasures(const QFont& font) : metrics(font, &measureDevice()) {}
    QFontMetricsF metrics;
    QHash<QString, double> widthsMm;
};

namespace {

// Building metrics means a font look-up: a page measures many texts in a few fonts.
const std::shared_ptr<FontMeasures>& measuresOf(const QFont& font) {
    thread_local QHash<QString, std::shared_ptr<FontMeasures>> known;
    const QString key = font.key();
    auto it = known.constFind(key);
    if (it == known.constEnd()) {
        if (known.size() > 64)
            known.clear();
        it = known.insert(key, std::make_shared<FontMeasures>(font));
    }
    return *it;
}

// Enough widths for every text of a long print command in one font, at little memory.
constexpr qsizetype kWidthsKept = 2000;

}  // namespace

TextMeasure::TextMeasure(const QFont& font) : measures_(measuresOf(font)) {}

double TextMeasure::widthMm(const QString& line) const {
    if (line.isEmpty())
        return 0;
    QHash<QString, double>& widths = measures_->widthsMm;
    if (const auto it = widths.constFind(line); it != widths.constEnd())
        return *it;
    if (widths.size() >= kWidthsKept)
        widths.clear();
    const double width = toMm(measures_->metrics.horizontalAdvance(line));
    widths.insert(line, width);
    return width;
}

double TextMeasure::lineHeightMm() const {
    return toMm(measures_->metrics.height());
}

double TextMeasure::ascentMm() const {
    return toMm(measures_->metrics.ascent());
}

QSizeF textSizeMm(const QFont& font, const QString& text) {
    const TextMeasure measure(font);
    return QSizeF(measure.widthMm(text), measure.lineHeightMm());
}

double ascentMm(const QFont& font) {
    return TextMeasure(font).ascentMm();
}

}  // namespace printing
