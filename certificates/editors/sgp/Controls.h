#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;
namespace ui {
class MultiLineBox;
}

// The controls the GSP, Form B and extra-zone windows lay out, built from their design's twips.
namespace sgp {

// A caption at a twips rectangle.
QLabel* rotulo(QWidget* parent, const QString& text, int left, int top, int width,
               int height = 240);
// A caption on the header boxes' band colour.
QLabel* rotuloCuadro(QWidget* parent, const QString& text, int left, int top, int width);
// A one-line header box in Courier New 9 taking at most `maxLength` characters (0: any).
QLineEdit* cajaLinea(QWidget* parent, const QString& name, int left, int top, int width,
                     int maxLength);
// A multi-line header box in Courier New 9.
ui::MultiLineBox* cajaMultiLinea(QWidget* parent, const QString& name, int left, int top, int width,
                                 int height, int maxLength);

}  // namespace sgp
