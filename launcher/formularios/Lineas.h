#pragma once

#include <Qt>

class QFrame;
class QWidget;

namespace launcher {

// A line of the window designs, from (x1, y1) to (x2, y2) in twips, horizontal or vertical,
// drawn dotted or dashed.
QFrame* linea(QWidget* parent, int x1, int y1, int x2, int y2, Qt::PenStyle style = Qt::DotLine);
// A filled rectangle (&HBBGGRR).
QFrame* banda(QWidget* parent, int left, int top, int width, int height, quint32 colour);

}  // namespace launcher
