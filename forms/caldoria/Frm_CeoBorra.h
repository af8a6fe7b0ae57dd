#pragma once

#include <optional>

#include "ui/Form.h"

class QLineEdit;

namespace caldoria {

// The delete confirmation of the certificate selected in the list: Enter deletes it with its
// articles and norms, all or nothing; Esc leaves.
class Frm_CeoBorra : public ui::Form {
    Q_OBJECT
public:
    Frm_CeoBorra();

    QLineEdit* txt_IdOperacion;
    QLineEdit* txt_Estado;
    QLineEdit* txt_Descripcion;

    void EliminarBoleta();
    // Deletes the certificate in one transaction: true when its row was deleted. A failure
    // undoes every delete and says so.
    bool BorrarRegistro(const QString& key);

protected:
    void Form_Activate() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    // The certificate rows deleted; nullopt when the delete failed, was undone and said so.
    std::optional<qint32> borrar(const QString& key);
};

}  // namespace caldoria
