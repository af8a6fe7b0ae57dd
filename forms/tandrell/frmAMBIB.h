#pragma once

#include <QVariant>

#include <QList>

#include "ui/Form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace forms {
class ClCntrl;
}

namespace tandrell {

// "Carga de Jurisdicción": adds a distribution row of the current client (empty Tag) or
// modifies the row of the code in its Tag. F11 saves and closes, Esc closes.
class frmAMBIB : public ui::Form {
    Q_OBJECT
public:
    frmAMBIB();

    bool f_Agregar();
    bool f_Modificar();

protected:
    void Form_Activate() override;
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_Unload(bool& cancel) override;

private:
    void lp_CargarNuevo();
    void lp_CargarExistente();
    // Steps 1 and 2 of both saves: the code chosen, or "" (after its message) when the dialog
    // cannot save.
    QString chosenCode(bool& ok);
    // Whether the current client already has a row of the code (after the message, when told
    // to give it: within a transaction it waits until the transaction ends).
    bool alreadyThere(const QString& code, bool tell = true);
    static void sayThere(const QString& code);

    QComboBox* cboProvincia;
    QComboBox* cboIdProvincia;
    QLineEdit* txtValor;
    QCheckBox* chkExento;
    QList<forms::ClCntrl*> helpers_;
    bool loaded_ = false;
    // The row's stored share and exemption when the dialog opened: a row that no longer holds
    // them was saved meanwhile by another station.
    QVariant storedValue_;
    QVariant storedExempt_;
};

}  // namespace tandrell
