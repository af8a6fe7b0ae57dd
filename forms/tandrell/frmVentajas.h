#pragma once

#include <QList>

#include "ui/Form.h"

class QLineEdit;
class QPushButton;

namespace forms {
class ClCntrl;
}

namespace tandrell {

// "Agregar Relación Ventaja": one advantage of the client whose CUIT is the dialog's Tag,
// typed or picked from the listings library; F11 adds it, Esc leaves.
class frmVentajas : public ui::Form {
    Q_OBJECT
public:
    frmVentajas();

    // Adds the relation: false (after its message, if any) when nothing was added. A failure
    // raises 11111 with the source "TANDRELL.frmVentajas.GrabarRelVentaja::" + source.
    bool GrabarRelVentaja();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void pickInto(QLineEdit* box, const char* member, const char* section);

    QLineEdit* txtIdVentaja;
    QPushButton* cmdVentaja;
    QLineEdit* txtIdSubRegimen;
    QPushButton* cmdSubReg;
    QLineEdit* txtNCM;
    QList<forms::ClCntrl*> helpers_;
};

}  // namespace tandrell
