#pragma once

#include "formkit/NewRecordDialog.h"

class QComboBox;
class QLineEdit;

namespace caldoria {

// The new-certificate window: the key typed into "Interno Nro" (or, left blank, the moment of
// creation) and a descriptive name. Enter creates the certificate and opens it; Esc leaves.
// Its NuevoRegistro also creates, unshown, the certificate of an imported operation.
class Frm_GuardaDatos : public forms::NewRecordDialog {
    Q_OBJECT
public:
    Frm_GuardaDatos();

    QLineEdit* txtInterno;
    QLineEdit* Txt_Descripcion;
    QComboBox* Cbx_Pais;

    // Creates the certificate's row; true when created. A typed key already in use is
    // refused with a message; a generated key already taken moves on to the next free second.
    bool NuevoRegistro(QString& NomDesc) override;

protected:
    QString typedDescription() const override;
    forms::RecordList& list() override;
    void openEntry() override;

private:
    bool nuevoImportado(const QString& NomDesc);
};

}  // namespace caldoria
