#pragma once

#include "ui/Form.h"

class QListWidget;

namespace wendrick {

// "Abrir Datos": the data sets of the output folder's "out". Insert creates one, Delete removes
// the chosen one unasked (read-only too), Enter opens it in the declaration window, Esc leaves.
class frmSEL : public ui::Form {
    Q_OBJECT
public:
    frmSEL();

    QListWidget* List1;

    void lpMostrar();
    void lpNuevo();
    void lpBorrar();
    void lpAbrir();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
};

}  // namespace wendrick
