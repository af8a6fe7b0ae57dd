/*
 * Builds a key legend as a centred, bold Tahoma label 270 twips high, named Lbl_Opciones; the
 * caller gives its text, place, width and colour.
 */
#include "caldoria/Controls.h"

#include <QLabel>

#include "ui/Fonts.h"
#include "ui/Twips.h"

namespace caldoria {

QLabel* lineaTeclas(QWidget* window, const QString& keys, int left, int top, int width,
                    quint32 color) {
    QLabel* legend = etiqueta(window, keys, left, top, width, 270, "Lbl_Opciones");
    legend->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, true));
    legend->setAlignment(Qt::AlignCenter);
    ui::setForeColor(legend, color);
    return legend;
}

}  // namespace caldoria
