#pragma once

#include <QList>
#include <array>

#include "sgp/EditorFormulario.h"
#include "sgp/SgpItemsPanel.h"

class QCheckBox;
class QLineEdit;

// The GSP certificate of origin Form A (type 4): a Spanish and an English page set, each with
// its header boxes (1 to 4, 11 and the exporter's declaration 12) and its goods items, all the
// header boxes in one FORMULARIOA row. Every change of tab saves the header.
namespace sgp {

class Certificado_SGP_A : public EditorFormulario {
    Q_OBJECT
public:
    Certificado_SGP_A();

    // Index 0 Spanish, 1 English.
    std::array<QLineEdit*, 2> PaisExpedido{};
    std::array<QLineEdit*, 2> FechaOficial{};
    std::array<QLineEdit*, 2> PaisProducido{};
    std::array<QLineEdit*, 2> PaisImportador{};
    std::array<QLineEdit*, 2> LugarFecha{};
    SgpItemsPanel* items = nullptr;    // "&2. Detalle de las Marcancías"
    SgpItemsPanel* items_e = nullptr;  // "&4. Detalle de las Mercancías (Ingles)"

    // Pages of items of the list loaded last (both page sets share it).
    int nPaginas() const { return nPaginas_; }

    void Campo_KeyPress(int index, int& keyAscii);

protected:
    QList<QPair<QString, QWidget*>> cajasCabecera() const override;
    void CargarCertificado() override;
    void ImprimirCertificado(bool guardado) override;
    void AlRecargar() override;
    void Form_Load() override;

private:
    void crearGeneral(QWidget* page, bool ingles);
    void abrirDialogo(int index);
    void cargarLista(SgpItemsPanel* panel);

    QList<Unidad> unidades_;
    int nPaginas_ = 0;
};

}  // namespace sgp
