#pragma once

#include "formkit/NewRecordDialog.h"

class QLineEdit;

namespace pirelda {

// Creates a note: its name, declaration number, customs office and office of destination.
class Frm_GuardaDatos : public forms::NewRecordDialog {
    Q_OBJECT
public:
    Frm_GuardaDatos();

    QLineEdit* Txt_Descripcion;
    QLineEdit* Txt_DestExpImpNro;
    QLineEdit* Txt_Aduana;
    QLineEdit* Txt_OfDestino;

    // Inserts the note under a new key and fills the entry window with it.
    bool NuevoRegistro(QString& descripcion) override;

protected:
    QString typedDescription() const override;
    forms::RecordList& list() override;
    void openEntry() override;
};

}  // namespace pirelda
