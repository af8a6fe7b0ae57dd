#pragma once

#include "formkit/NewRecordDialog.h"

class QLineEdit;

namespace ostrabe {

// Creates a slip from its descriptive name and opens it in the entry window.
class Frm_NotaCreditoGuardar : public forms::NewRecordDialog {
    Q_OBJECT
public:
    Frm_NotaCreditoGuardar();

    QLineEdit* txt_NombDescr;
    QLineEdit* txt_IdOper;
    QLineEdit* txt_Estado;

    bool NuevoRegistro(QString& descripcion) override;

protected:
    QString typedDescription() const override;
    forms::RecordList& list() override;
    void openEntry() override;
};

}  // namespace ostrabe
