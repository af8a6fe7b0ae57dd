/*
 * Makes the labels, boxes, check boxes and title band of the note's windows in one uniform way.
 * Every position is in twips relative to the parent, and the parent given to each control also
 * owns and deletes it.
 */
#include "pirelda/Controls.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "ui/Fonts.h"
#include "ui/Twips.h"

namespace pirelda {

void fuenteVentana(QWidget* window) {
    // The windows' design font; its controls take it unless they name their own.
    window->setFont(ui::vbFont(QStringLiteral("MS Sans Serif"), 8.25));
}

QLabel* etiqueta(QWidget* parent, const QString& caption, int left, int top, int width, int height,
                 const char* name) {
    auto* label = new QLabel(caption, parent);
    // A label without a name cannot be found later with findChild, which is enough for fixed
    // captions.
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    ui::setGeometryTwips(label, left, top, width, height);
    return label;
}

QLineEdit* caja(QWidget* parent, const char* name, int left, int top, int width, int height,
                int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    ui::setGeometryTwips(box, left, top, width, height);
    // Zero means no limit of its own: the box keeps Qt's default length.
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

QCheckBox* casilla(QWidget* parent, const char* name, const QString& caption, int left, int top,
                   int width, int height) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    // The caption stands left of the box, as on the printed form.
    box->setLayoutDirection(Qt::RightToLeft);
    ui::setGeometryTwips(box, left, top, width, height);
    return box;
}

void bandaTitulo(QWidget* window, int width, const QString& section, quint32 sectionColor) {
    fuenteVentana(window);
    auto* band = new QFrame(window);
    band->setObjectName(QStringLiteral("Shape_Titulo"));
    ui::setBackColor(band, ui::kWhite);
    ui::setGeometryTwips(band, 0, 0, width, 705);
    // Both labels are children of the band, so they move with it and their places count from its
    // corner. The section ends at 360 + 240 = 600, inside the band's height of 705.
    QLabel* title = etiqueta(band, QStringLiteral("Pirelda"), 150, 60, 3105, 300, "Lbl_Titulo");
    title->setFont(ui::vbFont(QStringLiteral("Tahoma"), 9.75, true));
    QLabel* part = etiqueta(band, section, 150, 360, 4000, 240, "Lbl_Seccion");
    part->setFont(ui::vbFont(QStringLiteral("Tahoma"), 9));
    ui::setForeColor(part, sectionColor);
}

}  // namespace pirelda
