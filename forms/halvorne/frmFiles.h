#pragma once

#include "ui/Form.h"

class QListWidget;

namespace halvorne {

// "Seleccione un documento": the documents of the base folder's "out". Insert creates one (it
// becomes the document to edit), Enter chooses the selected one, Delete removes it after
// asking, Esc leaves with the document to edit as it stands.
class frmFiles : public ui::Form {
    Q_OBJECT
public:
    frmFiles();

    QListWidget* lstFiles;

    void lpMostrar();
    bool lpNuevo();
    bool lp_Seleccionar(const QString& texto);
    bool lf_Eliminar(const QString& texto);

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    QString carpeta_;  // the documents' folder, ending with "\"
};

}  // namespace halvorne
