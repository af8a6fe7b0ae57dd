/*
 * Draws the windows' lines and filled bands as frames placed in twips; the parent widget owns and
 * deletes them.
 */
#include "formularios/Lineas.h"

#include <QFrame>
#include <algorithm>

#include "ui/Twips.h"

namespace launcher {

QFrame* linea(QWidget* parent, int x1, int y1, int x2, int y2, Qt::PenStyle style) {
    auto* line = new QFrame(parent);
    const bool horizontal = y1 == y2;
    const QString side = horizontal ? QStringLiteral("top") : QStringLiteral("left");
    line->setStyleSheet(QStringLiteral("QFrame { border: none; border-%1: 1px %2 #404040; }")
                            .arg(side, style == Qt::DashLine ? QStringLiteral("dashed")
                                                             : QStringLiteral("dotted")));
    // The ends may come in either order. From (4920, 600) to (120, 600) gives left 120, width 4800
    // and height 15: the minimum of 15 twips, one pixel at 96 dpi, keeps the flat side visible.
    ui::setGeometryTwips(line, std::min(x1, x2), std::min(y1, y2), std::max(15, std::abs(x2 - x1)),
                         std::max(15, std::abs(y2 - y1)));
    return line;
}

QFrame* banda(QWidget* parent, int left, int top, int width, int height, quint32 colour) {
    auto* band = new QFrame(parent);
    band->setAutoFillBackground(true);
    ui::setBackColor(band, colour);
    ui::setGeometryTwips(band, left, top, width, height);
    return band;
}

}  // namespace launcher
