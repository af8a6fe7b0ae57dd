#pragma once

#include <QList>

#include "ui/Form.h"

class QLineEdit;

namespace forms {
class ClCntrl;
}

namespace caldoria {

// Adds one origin norm to the open certificate: its order (unique within the certificate) and
// its text. F11 saves and closes, Esc leaves.
class frmNuevaNorma : public ui::Form {
    Q_OBJECT
public:
    frmNuevaNorma();

    QLineEdit* txtOrden;
    QLineEdit* txtNorma;

    void Grabar();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    QList<forms::ClCntrl*> Cntrl;
};

}  // namespace caldoria
