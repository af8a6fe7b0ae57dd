#pragma once

#include <QHash>
#include <QList>

#include "ui/Form.h"

class QComboBox;
class QLineEdit;

namespace mineria {

// The layout and print values of Mineria.ini: width and lines per page (used from the next
// start), font size and text block position (used by every print) and the printer (used at
// once). Esc saves them and closes, once every box holds what the certificate can use.
class Frm_Opciones : public ui::Form {
    Q_OBJECT
public:
    Frm_Opciones();

    QLineEdit* Txt_Columnas = nullptr;
    QLineEdit* Txt_Filas = nullptr;
    QLineEdit* Txt_FontSize = nullptr;
    QLineEdit* Txt_BloqTextX = nullptr;
    QLineEdit* Txt_BloqTextY = nullptr;
    QComboBox* Cbx_Impresoras = nullptr;

    void CargarDatos();
    void GuardarDatos();
    // The first box holding what the certificate cannot use, after a message naming it; null
    // when every box is fine.
    QLineEdit* cajaIncorrecta();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    // Each setting the window keeps: its section, its key and the text the window shows for it.
    struct Valor {
        QString section, key, text;
    };
    QList<Valor> valores() const;
    // What the window showed once loaded, by section and key: a save writes only what the
    // clerk changed, so another station's change to another setting stays.
    QHash<QString, QString> cargados_;
};

}  // namespace mineria
