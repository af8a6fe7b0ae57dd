#pragma once

#include "sgp/EditorFormulario.h"

class QLabel;
class QLineEdit;
namespace ui {
class MultiLineBox;
}

// The extra-zone certificate of origin (type 6): a header of eight boxes and a name, without
// goods and without tabs, in one CERTIFICADOS_EXTRAZONA row, printed on one sheet.
namespace sgp {

class Certificado_Extrazona : public EditorFormulario {
    Q_OBJECT
public:
    Certificado_Extrazona();

    QLabel* Picture1 = nullptr;
    QLineEdit* Nro = nullptr;
    QLineEdit* EnviadoPor = nullptr;
    QLineEdit* Remitente = nullptr;
    QLineEdit* Consignatario = nullptr;
    QLineEdit* Origen = nullptr;
    QLineEdit* Destino = nullptr;
    QLineEdit* LugarFecha = nullptr;

protected:
    QList<QPair<QString, QWidget*>> cajasCabecera() const override;
    void CargarCertificado() override;
    void ImprimirCertificado(bool guardado) override;
    void Form_Load() override;
};

}  // namespace sgp
