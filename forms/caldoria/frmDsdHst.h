#pragma once

#include "ui/Form.h"

class QLineEdit;
class QPushButton;

namespace caldoria {

// The page-range window of a print: the first and last page, within the pages the
// certificate has (kept in each box's Tag). Enter accepts, Esc cancels (range 0 to 0).
class frmDsdHst : public ui::Form {
    Q_OBJECT
public:
    frmDsdHst();

    QLineEdit* txtDesde;
    QLineEdit* txtHasta;
    QPushButton* cmdAceptar;
    QPushButton* Command2;

    bool Validar_Guardar();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void cmdAceptar_Click();
    void Command2_Click();
};

}  // namespace caldoria
