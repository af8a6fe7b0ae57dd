#pragma once

#include <QList>

#include "ui/Form.h"

class QLabel;
class QLineEdit;

namespace forms {
class ClCntrl;
}

namespace caldoria {

// Adds or changes one goods line of the open certificate: its Tag holds the line's NroOrden
// to change, or nothing to add one. F11 saves and closes, Esc leaves.
class frm_AMArticulos : public ui::Form {
    Q_OBJECT
public:
    frm_AMArticulos();

    QLabel* lbMensaje;
    QLineEdit* txtNCM;
    QLineEdit* txtDenoMerc;
    QLineEdit* txtPesoCant;
    QLineEdit* Txt_Unidad;
    QLineEdit* txtValorFobUsd;

    void Inicio();
    void CargarDatosArt();
    bool GuardarArticulo();

protected:
    void Form_Activate() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void cerrar();

    bool modificar_ = false;
    bool iniciado_ = false;
    QString clave_;
    QList<forms::ClCntrl*> Cntrl;
};

}  // namespace caldoria
