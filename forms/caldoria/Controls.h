#pragma once

#include "common/Controls.h"

namespace caldoria {

using forms::caja;
using forms::etiqueta;

// The white band across the top of the component's windows: "Certificados de Origen" and the
// window's section.
inline void bandaTitulo(QWidget* window, int width, const QString& section,
                        quint32 sectionColor = 0x000000) {
    forms::bandaTitulo(window, width, QStringLiteral("Certificados de Origen"), section,
                       sectionColor);
}

// The bold key line at the foot of a window.
QLabel* lineaTeclas(QWidget* window, const QString& keys, int left, int top, int width,
                    quint32 color = 0x800000);

}  // namespace caldoria
