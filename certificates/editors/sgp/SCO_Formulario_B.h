#pragma once

#include <optional>

#include "sgp/EditorFormulario.h"
#include "sgp/SgpItemsPanel.h"

class QCheckBox;
class QLineEdit;
namespace ui {
class MultiLineBox;
}

// The application for a certificate of origin, Form B (type 5): the goods items as on Form A's
// Spanish page set, a header of three boxes in FORMULARIOB, and two families of reports. Its
// boxes keep their colours and Enter moves nothing; changing tabs saves nothing, a double click
// on the tab strip saves, and F12 only brings the print tab forward (through the main window).
namespace sgp {

class SCO_Formulario_B : public EditorFormulario {
    Q_OBJECT
public:
    SCO_Formulario_B();

    SgpItemsPanel* items = nullptr;
    ui::MultiLineBox* Campo1 = nullptr;
    ui::MultiLineBox* Campo2 = nullptr;
    QLineEdit* LugarFecha = nullptr;

    // Esc, Page Up, Page Down and F11; F12 does nothing here.
    void controlTeclaPresionada(int& keyCode) override;
    bool Ok_Click() override;
    // "&Salir": changing tabs does not save here, so header edits not yet saved are asked
    // about before they are dropped (Yes saves, No drops them, Cancel stays).
    void Cancela_Click() override;

protected:
    QList<QPair<QString, QWidget*>> cajasCabecera() const override;
    void CargarCertificado() override;
    void ImprimirCertificado(bool guardado) override;
    void AlRecargar() override;
    void AlActivar() override;
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void crearCabecera(QWidget* page);

    QStringList cabeceraEnPantalla() const;

    QList<Unidad> unidades_;
    // The header as last loaded or saved.
    std::optional<QStringList> cabeceraGuardada_;
};

}  // namespace sgp
