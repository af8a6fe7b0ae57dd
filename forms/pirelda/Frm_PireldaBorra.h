#pragma once

#include "ui/Form.h"

class QLineEdit;

namespace pirelda {

// Asks before deleting the note of the list's current row.
class Frm_PireldaBorra : public ui::Form {
    Q_OBJECT
public:
    Frm_PireldaBorra();

    QLineEdit* txt_IdOperacion;
    QLineEdit* txt_Estado;
    QLineEdit* txt_Descripcion;

    bool BorrarRegistro(QString& key);

protected:
    void Form_Activate() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void EliminarBoleta();
};

}  // namespace pirelda
