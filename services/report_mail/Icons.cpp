/*
 * Supplies an icon from the desktop's theme or, when the theme has none of that name, one painted
 * here at three sizes. The painting routines start from a shared transparent canvas and work in
 * fractions of the requested size, so one routine serves every size. The sending window's picture
 * skips the theme and is always painted.
 */
#include "report_mail/Icons.h"

#include <QPainter>
#include <QPainterPath>

namespace sorvenna::icons {

namespace {

QPixmap canvas(int size) {
    QPixmap pixmap(size, size);
    // A new pixmap has undefined contents, so it must be cleared before a picture that leaves
    // parts uncovered is painted on it.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void drawEnvelope(QPainter& p, const QRectF& r) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x3a, 0x5f, 0x8f), r.width() / 16.0));
    p.setBrush(QColor(0xfd, 0xfd, 0xf4));
    p.drawRoundedRect(r, r.width() / 14.0, r.width() / 14.0);
    QPainterPath flap;
    flap.moveTo(r.topLeft());
    // The flap is an open line from corner to corner that dips to 58% of the height; the brush is
    // switched off before it is drawn, or its area would be filled.
    flap.lineTo(r.center().x(), r.top() + r.height() * 0.58);
    flap.lineTo(r.topRight());
    p.setBrush(Qt::NoBrush);
    p.drawPath(flap);
}

QPixmap envelope(int size) {
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    // The margin is a sixteenth of the size: at 32 pixels it is 2, and the envelope covers x 2 to
    // 30 and y 6.4 to 25.6.
    const double m = size / 16.0;
    drawEnvelope(p, QRectF(m, size * 0.2, size - 2 * m, size * 0.6));
    return pixmap;
}

QPixmap printer(int size) {
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Coordinates count sixteenths of the size: at 32 pixels u is 2, so the body starts at (2, 12)
    // and measures 28 by 12. The painting order matters, as the body must cover the lower edge of
    // the upper sheet and the lower sheet must cover the body.
    const double u = size / 16.0;
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), u * 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4 * u, 1.5 * u, 8 * u, 5 * u));  // paper going in
    p.setBrush(QColor(0x8a, 0x93, 0x9e));
    p.drawRoundedRect(QRectF(1 * u, 6 * u, 14 * u, 6 * u), u, u);  // body
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4 * u, 10 * u, 8 * u, 4.5 * u));  // paper coming out
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), u * 0.6));
    p.drawLine(QPointF(5.5 * u, 12 * u), QPointF(10.5 * u, 12 * u));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4c, 0xaf, 0x50));
    p.drawEllipse(QPointF(13 * u, 8 * u), 0.7 * u, 0.7 * u);
    return pixmap;
}

QPixmap page(int size) {
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double u = size / 16.0;
    QPainterPath sheet;
    sheet.moveTo(3 * u, 1 * u);
    sheet.lineTo(10 * u, 1 * u);
    sheet.lineTo(13 * u, 4 * u);
    sheet.lineTo(13 * u, 15 * u);
    sheet.lineTo(3 * u, 15 * u);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), u * 0.8));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.setPen(QPen(QColor(0x3a, 0x5f, 0x8f), u * 0.7));
    // The lines lie at 6, 8.2, 10.4 and 12.6 units, clear of the sheet's lower edge at 15.
    for (int line = 0; line < 4; ++line)
        p.drawLine(QPointF(5 * u, (6 + 2.2 * line) * u), QPointF(11 * u, (6 + 2.2 * line) * u));
    return pixmap;
}

QIcon themed(const char* name, QPixmap (*draw)(int)) {
    const QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
    if (!icon.isNull())
        return icon;
    QIcon drawn;
    // Each size is painted afresh instead of scaled, which keeps the pen widths in proportion.
    for (int size : {16, 24, 32})
        drawn.addPixmap(draw(size));
    return drawn;
}

}  // namespace

QIcon preview() {
    return themed("document-preview", page);
}

QIcon print() {
    return themed("document-print", printer);
}

QIcon send() {
    return themed("mail-send", envelope);
}

QPixmap mail(int size) {
    return envelope(size);
}

}  // namespace sorvenna::icons
