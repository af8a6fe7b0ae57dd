#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace editors {

// The letterhead of the issuing chamber as the editors' picture boxes show it: a white box
// framed in `tinta`, the chamber's lines centred in bold Times New Roman of `puntos` points, or
// smaller when they would not fit inside the frame.
QPixmap membrete(QSize tamano, const QColor& tinta, const QString& texto, double puntos);

}  // namespace editors
