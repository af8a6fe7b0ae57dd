#include "printing/PrintedDocument.h"

#include <QFontMetricsF>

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

QSizeF textSizeMm(const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font, &measureDevice());
    return QSizeF(toMm(metrics.horizontalAdvance(text)), toMm(metrics.height()));
}

double ascentMm(const QFont& font) {
    const QFontMetricsF metrics(font, &measureDevice());
    return toMm(metrics.ascent());
}

}  // namespace printing
