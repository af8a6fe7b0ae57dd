/*
 * Maps Qt's three check states to the numbers 0, 1 and 2 and back; a number other than 1 or 2
 * unticks the box.
 */
#include "ui/CheckBox.h"

#include <QCheckBox>

namespace ui {

int checkValue(const QCheckBox* box) {
    switch (box->checkState()) {
        case Qt::Checked:
            return vbChecked;
        case Qt::PartiallyChecked:
            return vbGrayed;
        default:
            return vbUnchecked;
    }
}

void setCheckValue(QCheckBox* box, int value) {
    if (value == vbGrayed) {
        // The box stays tri-state afterwards, even once 0 or 1 is set.
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
    } else {
        box->setCheckState(value == vbChecked ? Qt::Checked : Qt::Unchecked);
    }
}

}  // namespace ui
