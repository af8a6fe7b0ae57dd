/*
 * Creates the captions and text boxes of the form pages. Each control is made as a child of the
 * page passed in, so Qt deletes it with that page and callers keep plain pointers. Sizes and
 * positions are given in twips and go through ui::setGeometryTwips last, once font and limits are
 * set.
 */
#include "sgp/Controls.h"

#include <QLabel>
#include <QLineEdit>

#include "ui/Fonts.h"
#include "ui/MultiLineBox.h"
#include "ui/Twips.h"

namespace sgp {

QLabel* rotulo(QWidget* parent, const QString& text, int left, int top, int width, int height) {
    auto* label = new QLabel(text, parent);
    ui::setGeometryTwips(label, left, top, width, height);
    return label;
}

QLabel* rotuloCuadro(QWidget* parent, const QString& text, int left, int top, int width) {
    QLabel* label = rotulo(parent, text, left, top, width);
    label->setAutoFillBackground(true);
    ui::setBackColor(label, 0xFFC0C0);
    return label;
}

QLineEdit* cajaLinea(QWidget* parent, const QString& name, int left, int top, int width,
                     int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFont(ui::vbFont(QStringLiteral("Courier New"), 9));
    // QLineEdit has a large limit of its own, so 0 skips the call; passing 0 on would give a box
    // that accepts no text.
    if (maxLength > 0) {
        box->setMaxLength(maxLength);
    }
    ui::setGeometryTwips(box, left, top, width, 330);
    return box;
}

ui::MultiLineBox* cajaMultiLinea(QWidget* parent, const QString& name, int left, int top, int width,
                                 int height, int maxLength) {
    auto* box = new ui::MultiLineBox(parent);
    box->setObjectName(name);
    box->setFont(ui::vbFont(QStringLiteral("Courier New"), 9));
    box->setMaxLength(maxLength);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui::setGeometryTwips(box, left, top, width, height);
    return box;
}

}  // namespace sgp
