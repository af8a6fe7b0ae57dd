#pragma once

#include "ui/Form.h"

class QLineEdit;

namespace pirelda {

// Creates a note: its name, declaration number, customs office and office of destination.
class Frm_GuardaDatos : public ui::Form {
    Q_OBJECT
public:
    Frm_GuardaDatos();

    QLineEdit* Txt_Descripcion;
    QLineEdit* Txt_DestExpImpNro;
    QLineEdit* Txt_Aduana;
    QLineEdit* Txt_OfDestino;

    // Inserts the note under a new key and fills the entry window with it.
    bool NuevoRegistro(QString& descripcion);

protected:
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void CrearNuevo();
};

}  // namespace pirelda
