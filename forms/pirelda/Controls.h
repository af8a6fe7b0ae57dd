#pragma once

#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace pirelda {

// Builders for the windows' controls, placed in twips; each control is named as the window's
// code names it.
QLabel* etiqueta(QWidget* parent, const QString& caption, int left, int top, int width, int height,
                 const char* name = nullptr);
QLineEdit* caja(QWidget* parent, const char* name, int left, int top, int width, int height,
                int maxLength = 0);
QCheckBox* casilla(QWidget* parent, const char* name, const QString& caption, int left, int top,
                   int width, int height);
void fuenteVentana(QWidget* window);
// The window's design font, then the white band across the top of a window: "Pirelda" and the
// window's section.
void bandaTitulo(QWidget* window, int width, const QString& section,
                 quint32 sectionColor = 0x000000);

}  // namespace pirelda
