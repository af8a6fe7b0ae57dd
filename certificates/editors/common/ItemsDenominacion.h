#pragma once

#include "editorkit/ItemsPanel.h"

// The goods items of the certificates whose item is a tariff code and a description of the
// goods, and on some certificates also a weight or quantity with its unit and an FOB value:
// the code box is locked while an item is picked (the code is never rewritten), the list
// shows code, description, weight with unit, and value.
namespace editors {

class ItemsDenominacion : public ItemsPanel {
    Q_OBJECT
public:
    struct Cajas {
        QLineEdit* NCM = nullptr;
        ui::MultiLineBox* Denominacion = nullptr;
        QLineEdit* Peso = nullptr;  // none, with Valor, when the goods carry no weight
        QLineEdit* Valor = nullptr;
        // The value's format in the list; "" shows it as stored.
        QString formatoValor;
    };

    void setCajas(const Cajas& cajas) { cajas_ = cajas; }

protected:
    ItemsDenominacion(EditorWindow* editor, const Diseno& diseno) : ItemsPanel(editor, diseno) {}

    const Cajas& cajas() const { return cajas_; }

    QStringList columnas(const ItemRows::Row& row) const override;
    void limpiarEntrada() override;
    void mostrarItem(const ItemValues& item) override;
    void alCambiarModo(bool edicion) override;
    QWidget* primeraCaja(bool edicion) const override;

private:
    Cajas cajas_;
};

}  // namespace editors
