#pragma once

#include "ui/Form.h"

class QLineEdit;
class QPushButton;

namespace ui {
class FlexGrid;
class MultiLineBox;
}  // namespace ui

namespace mineria {

// The invoices the certificate cites, each with its legend and amount, and the closing legend.
// The invoices go to the list as they are added or removed; the closing legend on Esc.
class Frm_Facturas : public ui::Form {
    Q_OBJECT
public:
    Frm_Facturas();

    QLineEdit* Txt_Facturas = nullptr;
    QLineEdit* Txt_Leyenda_Factura = nullptr;
    QLineEdit* Txt_Importe = nullptr;
    QPushButton* Cmd_Agregar = nullptr;
    ui::FlexGrid* Msfg_ListadoFactura = nullptr;
    ui::MultiLineBox* Txt_LeyendaFinal = nullptr;

    // True: only the legend box takes the default legend; otherwise the typed invoice is added.
    void IngresarFactura(bool SoloLeyenda = false);
    void QuitarFactura(qint32 indice);
    // "VALOR " and the condition of sale of the first article, " TOTAL".
    static QString leyendaPorDefecto();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
};

}  // namespace mineria
