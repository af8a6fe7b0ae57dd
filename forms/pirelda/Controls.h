#pragma once

#include "formkit/Controls.h"

namespace pirelda {

using forms::caja;
using forms::casilla;
using forms::etiqueta;
using forms::fuenteVentana;
using forms::lineaTeclas;

// The white band across the top of the note's windows: "Pirelda" and the window's section.
inline void bandaTitulo(QWidget* window, int width, const QString& section,
                        quint32 sectionColor = 0x000000) {
    forms::bandaTitulo(window, width, QStringLiteral("Pirelda"), section, sectionColor);
}

}  // namespace pirelda
