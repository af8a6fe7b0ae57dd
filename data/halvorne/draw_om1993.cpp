// Draws the five partial sheets of customs form OM1993 ("adj1.crn" to "adj5.crn"), each the
// whole printable area of an A4 sheet (210 x 297 mm), from one layout: the places below are
// where the editor prints (its header items and its first body line, in millimetres from the
// top-left corner of the printable area), so picture and print always agree. Every text
// prints in Courier New at the size the clerk chooses, 9 points unless changed (1.905 mm a
// character, about 3.6 mm a line). Not part of the build; after changing the layout:
//   g++ -std=c++20 -fPIC draw_om1993.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_om1993
//   QT_QPA_PLATFORM=offscreen /tmp/draw_om1993 data/halvorne
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

namespace {

constexpr double kDpm = 150 / 25.4;
constexpr double kWidth = 210, kHeight = 297;

// Where the editor prints, and the box drawn around each place.
struct Place {
    const char* caption;
    double textX, textY;  // as the editor prints it
    double left, right;   // the box
};
const Place kSubRegimen{"SUBRÉGIMEN", 54, 2, 53, 206};
const Place kHeader[] = {
    {"ADUANA", 41, 9, 40, 89},
    {"OFICIALIZACIÓN", 90, 9, 89, 124},
    {"AÑO / AD. / TIPO / Nº REG. / DC", 125, 9, 124, 173},
    {"FOJAS", 174, 9, 173, 206},
};
constexpr double kBodyX = 6, kBodyY = 15, kBodyLines = 72, kLineHeight = 3.6;

class Sheet {
public:
    Sheet() : image_(int(kWidth * kDpm), int(kHeight * kDpm), QImage::Format_Grayscale8) {
        image_.fill(Qt::white);
        p_.begin(&image_);
        p_.setRenderHint(QPainter::Antialiasing);
        p_.scale(kDpm, kDpm);
        p_.setPen(QPen(Qt::black, 0.3));
    }
    QPainter& p() { return p_; }
    // Text whose baseline is at y; right-aligned at x when `right`.
    void text(double x, double y, const QString& s, double size, bool bold = false,
              bool right = false) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setBold(bold);
        f.setPixelSize(qMax(1, int(size * 25.4 / 72 * kDpm)));
        p_.save();
        p_.scale(1 / kDpm, 1 / kDpm);
        p_.setFont(f);
        const double width = QFontMetricsF(f).horizontalAdvance(s);
        p_.drawText(QPointF(x * kDpm - (right ? width : 0), y * kDpm), s);
        p_.restore();
    }
    void save(const QString& file) {
        p_.end();
        image_.save(file, "PNG");
    }

private:
    QImage image_;
    QPainter p_;
};

void draw(int parcial, const QString& file) {
    Sheet s;
    QPainter& p = s.p();
    // First row: the sub-regime's description.
    p.drawRect(QRectF(4, 0.5, 202, 7));
    p.drawLine(QPointF(kSubRegimen.left, 0.5), QPointF(kSubRegimen.left, 7.5));
    s.text(6, 5.2, QString::fromUtf8(kSubRegimen.caption), 7, true);
    // Second row: the customs office's description and the three declaration values, each
    // captioned small in its top right corner, above the line the editor prints on.
    p.drawRect(QRectF(4, 7.5, 202, 7));
    s.text(6, 12.2, QString::fromUtf8(kHeader[0].caption), 7, true);
    for (const Place& place : kHeader) {
        p.drawLine(QPointF(place.left, 7.5), QPointF(place.left, 14.5));
        if (&place != &kHeader[0])
            s.text(place.right - 0.6, 8.9, QString::fromUtf8(place.caption), 4, false, true);
    }
    // The body: 72 lines, faintly ruled below each.
    const double bottom = kBodyY + kBodyLines * kLineHeight + 1;
    p.drawRect(QRectF(4, 14.5, 202, bottom - 14.5));
    p.save();
    p.setPen(QPen(QColor(200, 200, 200), 0.15));
    for (int line = 1; line < kBodyLines; ++line) {
        const double y = kBodyY + line * kLineHeight;
        p.drawLine(QPointF(kBodyX, y), QPointF(204, y));
    }
    p.restore();
    s.text(6, bottom + 5, QStringLiteral("FORMULARIO OM-1993 - HOJA ADICIONAL"), 7, true);
    s.text(204, bottom + 5, QStringLiteral("PARCIAL %1").arg(parcial), 9, true, true);
    s.text(6, bottom + 9,
           QStringLiteral("Cada renglón admite 80 caracteres; la hoja admite 72 renglones."), 5.5);
    s.save(file);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    for (int parcial = 1; parcial <= 5; ++parcial)
        draw(parcial, folder + QStringLiteral("/adj%1.crn").arg(parcial));
    return 0;
}
