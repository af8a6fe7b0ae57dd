// Draws the blank page of the mining certificate ("blank.crn", 190 x 278 mm, the part of the
// A4 sheet the pages print on): the title, the boxes of the page number and the page count and
// the frame of the text block, at the places Mineria.ini gives them. Not part of the build;
// after changing the layout:
//   g++ -std=c++20 -fPIC draw_blank.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_blank
//   QT_QPA_PLATFORM=offscreen /tmp/draw_blank data/mineria
// Millimetres from the picture's top-left corner; a text's Y is its top (Courier New 10: 2.117
// mm a character).
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

constexpr double kDpm = 150 / 25.4;
constexpr double kWidth = 190, kHeight = 278;

// As Mineria.ini places them.
constexpr double kPageX = 150, kPageY = 14, kCountX = 172, kCountY = 14;
constexpr double kBlockX = 12, kBlockY = 32, kColumns = 80, kLines = 50;
constexpr double kChar = 10 * 0.6 * 25.4 / 72;
constexpr double kLine = 4.3;

QRectF mm(double x, double y, double w, double h) {
    return QRectF(x * kDpm, y * kDpm, w * kDpm, h * kDpm);
}

void text(QPainter& p, double x, double y, double w, double h, const QString& s, int flags,
          double points, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(int(points * 25.4 / 72 * kDpm));
    font.setBold(bold);
    p.setFont(font);
    p.drawText(mm(x, y, w, h), flags, s);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QImage page(int(kWidth * kDpm), int(kHeight * kDpm), QImage::Format_Grayscale8);
    page.fill(Qt::white);
    QPainter p(&page);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 0.4 * kDpm));
    p.drawRect(mm(2, 2, kWidth - 4, kHeight - 4));

    text(p, 6, 5, 120, 7, QStringLiteral("CERTIFICADO DE ORIGEN DE MINERALES"),
         Qt::AlignLeft | Qt::AlignVCenter, 12, true);
    text(p, 6, 12, 120, 5, QStringLiteral("Secretaria de Mineria - Presentacion del exportador"),
         Qt::AlignLeft | Qt::AlignVCenter, 8);

    // The page number and the page count, each in a box three characters wide.
    text(p, kPageX - 12, kPageY - 1, 11, 6, QStringLiteral("Hoja"),
         Qt::AlignRight | Qt::AlignVCenter, 9);
    p.drawRect(mm(kPageX - 1, kPageY - 1.5, 3 * kChar + 2, 6.5));
    text(p, kCountX - 9, kCountY - 1, 8, 6, QStringLiteral("de"),
         Qt::AlignRight | Qt::AlignVCenter, 9);
    p.drawRect(mm(kCountX - 1, kCountY - 1.5, 3 * kChar + 2, 6.5));

    // The text block's frame, a little wider than its columns and lines.
    p.setPen(QPen(Qt::gray, 0.25 * kDpm));
    p.drawRect(mm(kBlockX - 2, kBlockY - 2, kColumns * kChar + 4, kLines * kLine + 4));

    p.setPen(QPen(Qt::black, 0.3 * kDpm));
    p.drawLine(mm(120, 262, 60, 0).topLeft(), mm(120, 262, 60, 0).topRight());
    text(p, 120, 263, 60, 5, QStringLiteral("Firma y sello del exportador"), Qt::AlignCenter, 8);
    p.end();
    return page.save(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/blank.crn"), "PNG") ? 0 : 1;
}
