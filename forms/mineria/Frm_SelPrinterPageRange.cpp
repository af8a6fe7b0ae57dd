/*
 * Builds a small fixed dialog that asks for a first and a last page and starts the printing.
 * Form_Load proposes the whole certificate from the page total kept in module(), and Form_KeyDown
 * reads both boxes through pagina and hands the numbers to ImprimirPaginas. The result of that
 * call decides whether the dialog closes.
 */
#include "mineria/Frm_SelPrinterPageRange.h"

#include <QLabel>
#include <QLineEdit>

#include "formkit/Controls.h"
#include "formkit/Design.h"
#include "mineria/Mod_Main.h"
#include "mineria/Mod_PrePrint.h"
#include "ui/VbKeys.h"
#include "vb/Conversions.h"

namespace mineria {

namespace {

constexpr int kRangeWidth = 4200;

// A page box as the dialog reads it: the number it starts with, rounded half to even.
qint32 pagina(const QLineEdit* box) {
    // An empty box gives 0, which ImprimirPaginas refuses as a first page but takes as "up to the
    // end" for the last one. 2.5 becomes 2 and 3.5 becomes 4.
    return vb::CLng(vb::Round(vb::Val(box->text())));
}

}  // namespace

Frm_SelPrinterPageRange::Frm_SelPrinterPageRange() {
    setObjectName(QStringLiteral("Frm_SelPrinterPageRange"));
    setCaption(QStringLiteral("Imprimir"));
    setBorderStyle(FixedDialog);
    setMinMaxButtons(false, false);
    setShowInTaskbar(false);
    setStartUpPosition(CenterOwner);
    setKeyPreview(true);
    setClientSizeTwips(kRangeWidth, 2040);
    forms::fuenteVentana(this);
    forms::build(
        this,
        {
            {forms::Control::Heading, "Label1", "Seleccionar Rango de Paginas", 120, 120,
             kRangeWidth - 240, 255},
            {forms::Control::Label, "Label2", "De", 240, 600, 360, 240},
            {forms::Control::Box, "Txt_De", nullptr, 600, 560, 700, 300, 4},
            {forms::Control::Label, "Label3", "Hasta", 1560, 600, 600, 240},
            {forms::Control::Box, "Txt_Hasta", nullptr, 2160, 560, 700, 300, 4},
            {forms::Control::Label, "Label4", "en Impresora:", 240, 1080, 1200, 240},
            {forms::Control::Bold, "Lbl_ImpresoraElegida", "", 1440, 1080, kRangeWidth - 1560, 240},
            {forms::Control::Label, "Label5", "[Esc] - Cancelar - [Enter] - Imprimir", 120, 1620,
             kRangeWidth - 240, 255},
        });
    // The controls are looked up by object name, so these names must match the ones in the table
    // above.
    Txt_De = findChild<QLineEdit*>(QStringLiteral("Txt_De"));
    Txt_Hasta = findChild<QLineEdit*>(QStringLiteral("Txt_Hasta"));
    Lbl_ImpresoraElegida = findChild<QLabel*>(QStringLiteral("Lbl_ImpresoraElegida"));
}

void Frm_SelPrinterPageRange::Form_Load() {
    const ModuleState& m = module();
    // With a total of 0 the boxes and the printer name stay empty.
    if (m.TotalPaginas > 0) {
        Txt_De->setText(QStringLiteral("1"));
        Txt_Hasta->setText(QString::number(m.TotalPaginas));
        Lbl_ImpresoraElegida->setText(m.NombreImpresora);
    }
}

void Frm_SelPrinterPageRange::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        Unload();
        return;
    }
    if (keyCode != ui::vbKeyReturn)
        return;
    keyCode = 0;
    // Locals, because ImprimirPaginas takes both by reference and may change the last page; the
    // box keeps what was typed.
    qint32 desde = pagina(Txt_De);
    qint32 hasta = pagina(Txt_Hasta);
    // A refused range keeps the dialog open for mending.
    if (ImprimirPaginas(desde, hasta))
        Unload();
    else
        Txt_De->setFocus();
}

}  // namespace mineria
