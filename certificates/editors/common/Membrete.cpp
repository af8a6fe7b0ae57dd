/*
 * Draws a framed white picture with a text centred in it, lowering the font size in half-point
 * steps until the text fits inside the frame.
 */
#include "Membrete.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/Fonts.h"

namespace editors {

QPixmap membrete(QSize tamano, const QColor& tinta, const QString& texto, double puntos) {
    QPixmap picture(tamano);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(tinta);
    // Qt outlines a rectangle one pixel past its width and height; without the -1 the right and
    // bottom edges would fall outside the picture.
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    // A few pixels inside the frame on every side; the smallest size tried still draws.
    const QRect dentro = picture.rect().adjusted(4, 2, -4, -2);
    QFont font = ui::vbFont(QStringLiteral("Times New Roman"), puntos, true);
    // From 8 points it tries 8, 7.5, 7 and 6.5; from 6 or less it measures nothing.
    for (double p = puntos; p > 6; p -= 0.5) {
        font.setPointSizeF(p);
        const QRect ocupa = QFontMetrics(font).boundingRect(dentro, Qt::AlignCenter, texto);
        if (ocupa.width() <= dentro.width() && ocupa.height() <= dentro.height())
            break;
    }
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, texto);
    return picture;
}

}  // namespace editors
