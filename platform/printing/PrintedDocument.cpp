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

// Building metrics means a font look-up: a page measures many texts in a few fonts.
const QFontMetricsF& metricsOf(const QFont& font) {
    thread_local QHash<QString, QFontMetricsF> known;
    const QString key = font.key();
    auto it = known.constFind(key);
    if (it == known.constEnd()) {
        if (known.size() > 64)
            known.clear();
        it = known.insert(key, QFontMetricsF(font, &measureDevice()));
    }
    return *it;
}

}  // namespace

QSizeF textSizeMm(const QFont& font, const QString& text) {
    const QFontMetricsF& metrics = metricsOf(font);
    return QSizeF(toMm(metrics.horizontalAdvance(text)), toMm(metrics.height()));
}

double ascentMm(const QFont& font) {
    return toMm(metricsOf(font).ascent());
}

}  // namespace printing
