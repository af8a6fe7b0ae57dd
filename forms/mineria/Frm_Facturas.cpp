/*
 * Lets the clerk list the invoices a certificate cites and write its closing legend. Adding checks
 * the three boxes, builds one udtFactura, hands it to the shared list and redraws the grid from
 * that list; Delete removes the entry at the selected row and redraws likewise. The closing legend
 * takes another path: Form_Load copies it from module() into its box, and Esc copies it back just
 * before the window unloads.
 */
#include "mineria/Frm_Facturas.h"

#include <QLineEdit>
#include <QPushButton>

#include "formkit/Controls.h"
#include "formkit/Design.h"
#include "mineria/Mod_Funciones.h"
#include "ui/ControlEvents.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/TypedNumber.h"

namespace mineria {

namespace {

// Twips, five inches. Full-width controls take this less 240, a margin of 120 on each side.
constexpr int kFacturasWidth = 7200;

}  // namespace

Frm_Facturas::Frm_Facturas() {
    setObjectName(QStringLiteral("Frm_Facturas"));
    setCaption(QStringLiteral("Facturas y Leyendas"));
    setBorderStyle(FixedDialog);
    // Closed from the title bar it keeps the closing legend as Esc does.
    setControlBox(false);
    setMinMaxButtons(false, false);
    setShowInTaskbar(false);
    setStartUpPosition(CenterOwner);
    setKeyPreview(true);
    setClientSizeTwips(kFacturasWidth, 6120);
    forms::fuenteVentana(this);
    forms::build(this,
                 {
                     {forms::Control::Label, "Label1", "Facturas:", 120, 120, 1500, 240},
                     {forms::Control::Label, "Label2", "Leyenda1:", 1740, 120, 3600, 240},
                     {forms::Control::Label, "Label3", "Importe", 5460, 120, 1200, 240},
                     {forms::Control::Box, "Txt_Facturas", nullptr, 120, 360, 1500, 300},
                     {forms::Control::Box, "Txt_Leyenda_Factura", nullptr, 1740, 360, 3600, 300},
                     {forms::Control::Box, "Txt_Importe", nullptr, 5460, 360, 1560, 300},
                 });
    Txt_Facturas = findChild<QLineEdit*>(QStringLiteral("Txt_Facturas"));
    Txt_Leyenda_Factura = findChild<QLineEdit*>(QStringLiteral("Txt_Leyenda_Factura"));
    Txt_Importe = findChild<QLineEdit*>(QStringLiteral("Txt_Importe"));
    // Start text for the first invoice. IngresarFactura clears the box after adding, so the next
    // number begins empty.
    Txt_Facturas->setText(QStringLiteral("FACTURA"));
    Cmd_Agregar = new QPushButton(QStringLiteral("Agregar"), this);
    Cmd_Agregar->setObjectName(QStringLiteral("Cmd_Agregar"));
    ui::setGeometryTwips(Cmd_Agregar, 5460, 780, 1560, 375);
    Msfg_ListadoFactura = new ui::FlexGrid(this);
    Msfg_ListadoFactura->setObjectName(QStringLiteral("Msfg_ListadoFactura"));
    Msfg_ListadoFactura->setCols(3);
    // The heading takes row 0, so invoices begin at row 1 and the grid row can be passed on
    // directly as the invoice index.
    Msfg_ListadoFactura->setFixedRows(1);
    Msfg_ListadoFactura->setFixedCols(0);
    Msfg_ListadoFactura->setSelectionByRow(true);
    ui::setGeometryTwips(Msfg_ListadoFactura, 120, 1260, kFacturasWidth - 240, 2400);
    forms::build(this, {
                           {forms::Control::Label, "Label4", "... Y QUE SERAN UTILIZADAS EN ...",
                            120, 3780, kFacturasWidth - 240, 240},
                           {forms::Control::MultiLine, "Txt_LeyendaFinal", nullptr, 120, 4020,
                            kFacturasWidth - 240, 1560},
                           {forms::Control::Bold, "Label5",
                            "[DEL] - Borra factura seleccionada [ESC] - Salir", 120, 5730,
                            kFacturasWidth - 240, 255},
                       });
    Txt_LeyendaFinal = findChild<ui::MultiLineBox*>(QStringLiteral("Txt_LeyendaFinal"));
    setTabOrder(Txt_Importe, Cmd_Agregar);
    setTabOrder(Cmd_Agregar, Msfg_ListadoFactura);
    setTabOrder(Msfg_ListadoFactura, Txt_LeyendaFinal);

    connect(Cmd_Agregar, &QPushButton::clicked, this, [this] { IngresarFactura(false); });
    connect(ui::events(Msfg_ListadoFactura), &ui::ControlEvents::KeyDown, this,
            [this](int& keyCode, int) {
                if (keyCode != ui::vbKeyDelete)
                    return;
                keyCode = 0;
                QuitarFactura(Msfg_ListadoFactura->Row());
            });
}

// Position 0 of both lists is not counted as an entry, hence the tests for a size above 1. A first
// article with the condition CIF gives "VALOR CIF TOTAL".
QString Frm_Facturas::leyendaPorDefecto() {
    const ModuleState& m = module();
    if (m.Articulos.size() > 1)
        return QStringLiteral("VALOR ") + m.Articulos.at(1).CondVenta + QStringLiteral(" TOTAL");
    // Without articles but with origins loaded, the place of the condition stays blank, which
    // leaves two spaces between the words.
    if (m.OrigenArray.size() > 1)
        return QStringLiteral("VALOR  TOTAL");
    // Neither list has an entry, so FOB stands in as the condition.
    return QStringLiteral("VALOR FOB TOTAL");
}

void Frm_Facturas::Form_Load() {
    // Passing true fills the legend box and returns before the checks, so opening the window
    // raises no message about empty boxes.
    IngresarFactura(true);
    MostrarFacturas(Msfg_ListadoFactura);
    Txt_LeyendaFinal->setText(module().LeyendaFinal);
}

// Does two jobs. With true it restores the default legend; with false it validates, adds and
// redraws, and a failed check returns with the typed text kept.
void Frm_Facturas::IngresarFactura(bool SoloLeyenda) {
    if (SoloLeyenda) {
        Txt_Leyenda_Factura->setText(leyendaPorDefecto());
        return;
    }
    if (Txt_Facturas->text().isEmpty() || Txt_Leyenda_Factura->text().isEmpty() ||
        Txt_Importe->text().isEmpty()) {
        ui::MsgBox(QStringLiteral(
                       "Verifique que los datos de Factura, Leyenda e Importe esten completos."),
                   ui::vbExclamation);
        Txt_Facturas->setFocus();
        return;
    }
    // An amount of spaces passes the empty check above, so it is caught here: "   " becomes
    // nullopt and gets the number message instead of going to typedNumber.
    const std::optional<double> importe = Txt_Importe->text().trimmed().isEmpty()
                                              ? std::nullopt
                                              : vb::typedNumber(Txt_Importe->text());
    if (!importe) {
        ui::MsgBox(QStringLiteral("El Importe debe ser un numero."), ui::vbExclamation);
        Txt_Importe->setFocus();
        // Selects the rejected amount so that typing replaces it.
        Txt_Importe->selectAll();
        return;
    }
    // Copied before the boxes are cleared, since the clearing below would otherwise empty the
    // invoice.
    const udtFactura factura{Txt_Facturas->text(), Txt_Leyenda_Factura->text(), *importe};
    Txt_Facturas->clear();
    // Calls itself just one level deep, because the true branch returns at once. It also replaces
    // a legend typed for the previous invoice.
    IngresarFactura(true);
    Txt_Importe->clear();
    AgregarFactura(factura);
    // Redrawn after the list changes, so grid rows and invoice indexes keep matching.
    MostrarFacturas(Msfg_ListadoFactura);
}

void Frm_Facturas::QuitarFactura(qint32 indice) {
    // Row 0 is the heading and a negative row means no selection; neither stands for an invoice.
    if (indice <= 0)
        return;
    BorrarFactura(indice);
    MostrarFacturas(Msfg_ListadoFactura);
}

void Frm_Facturas::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode != ui::vbKeyEscape)
        return;
    keyCode = 0;
    // Must come before Unload. The invoices need no such step, as they reached the shared list
    // when they were added or removed.
    module().LeyendaFinal = Txt_LeyendaFinal->Text();
    Unload();
}

}  // namespace mineria
