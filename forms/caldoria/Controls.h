#pragma once

#include "formkit/Controls.h"

namespace caldoria {

using forms::caja;
using forms::etiqueta;
using forms::lineaTeclas;

// The white band across the top of the component's windows: "Certificados de Origen" and the
// window's section.
inline void bandaTitulo(QWidget* window, int width, const QString& section,
                        quint32 sectionColor = 0x000000) {
    forms::bandaTitulo(window, width, QStringLiteral("Certificados de Origen"), section,
                       sectionColor);
}

}  // namespace caldoria
