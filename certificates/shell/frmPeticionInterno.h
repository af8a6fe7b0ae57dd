#pragma once

#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Asks the name of a new certificate and starts it through the list of saved certificates.
class frmPeticionInterno : public ui::Form {
    Q_OBJECT
public:
    frmPeticionInterno();

    QLabel* Label1 = nullptr;
    QLineEdit* txtInterno = nullptr;
    QPushButton* Command1 = nullptr;

    // Starts the certificate with the typed name (ConsultaFormularios::Ok_Click), then empties
    // the box.
    void Aceptar();

protected:
    void Form_KeyDown(int& keyCode, int shift) override;
};
