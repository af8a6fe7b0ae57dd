/*
 * Lets the clerk choose the operation whose certificate is to be edited. Form_Load fills the list
 * from the database, and the list's key handler ends the choice: Enter stores the selected text
 * and a request flag in module() and closes, Esc closes without touching either. The window does
 * not open the editor itself; it leaves that request in the shared state.
 */
#include "mineria/Frm_SelInterno.h"

#include <QLabel>
#include <QListWidget>

#include "formkit/Consultas.h"
#include "formkit/Controls.h"
#include "formkit/Design.h"
#include "mineria/Mod_Main.h"
#include "ui/ControlEvents.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Conversions.h"

namespace mineria {

namespace {

// Twips. Controls take this less 240, so 3660 wide with 120 free on each side.
constexpr int kChooserWidth = 3900;

}  // namespace

Frm_SelInterno::Frm_SelInterno() {
    setObjectName(QStringLiteral("Frm_SelInterno"));
    setCaption(QStringLiteral("Certificado de Mineria"));
    setBorderStyle(FixedToolWindow);
    setControlBox(false);
    setMinMaxButtons(false, false);
    setShowInTaskbar(false);
    setStartUpPosition(CenterScreen);
    setKeyPreview(true);
    setClientSizeTwips(kChooserWidth, 5400);
    forms::fuenteVentana(this);
    forms::build(this, {
                           {forms::Control::Heading, "Label1", "Certificado de Mineria", 120, 120,
                            kChooserWidth - 240, 300},
                           {forms::Control::Label, "Label2", "Listado de Internos", 120, 540,
                            kChooserWidth - 240, 240},
                       });
    Lst_Internos = new QListWidget(this);
    Lst_Internos->setObjectName(QStringLiteral("Lst_Internos"));
    Lst_Internos->setSelectionMode(QAbstractItemView::SingleSelection);
    ui::setGeometryTwips(Lst_Internos, 120, 810, kChooserWidth - 240, 3780);
    forms::build(this, {
                           {forms::Control::Label, "Label3", "[Enter] - Ingresar     [Esc] - Salir",
                            120, 4680, kChooserWidth - 240, 240},
                           {forms::Control::Label, "Label4", "Version 1.0.5", 120, 5010,
                            kChooserWidth - 240, 240},
                       });
    // Keys are handled at the list, not at the form, since Enter refers to its current row.
    connect(ui::events(Lst_Internos), &ui::ControlEvents::KeyDown, this,
            &Frm_SelInterno::Lst_Internos_KeyDown);
}

void Frm_SelInterno::Form_Load() {
    // Replaces the version text set by the constructor.
    findChild<QLabel*>(QStringLiteral("Label4"))->setText(versionText());
    CargarListaInternos();
}

void Frm_SelInterno::CargarListaInternos() {
    // Emptied before the query, so a reload does not double the entries and a query without rows
    // leaves the list empty.
    Lst_Internos->clear();
    const automation::Object rs =
        forms::consulta(module().conn, QStringLiteral("SELECT Interno FROM Caratula"));
    // The Nothing test comes first, because rows can be counted only on a real recordset.
    if (rs.isNothing() || forms::filas(rs) <= 0)
        return;
    // MoveNext in the loop header brings the recordset to EOF; without it the first row would be
    // added forever. The query names no order, so the list keeps the order the database returns.
    for (; !rs.get(QStringLiteral("EOF")).toBool(); rs.call(QStringLiteral("MoveNext")))
        Lst_Internos->addItem(
            vb::CStr(rs.call(QStringLiteral("Collect"), {QStringLiteral("Interno")}).variant()));
    // Selects the first entry, so Enter works at once.
    Lst_Internos->setCurrentRow(0);
}

void Frm_SelInterno::Lst_Internos_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        Unload();
    } else if (keyCode == ui::vbKeyReturn) {
        keyCode = 0;
        const int index = Lst_Internos->currentRow();
        // A current row of 0 or more ensures that currentItem() is not null before it is used. The
        // selection is tested as well, because an item can be current without being selected;
        // Enter then does nothing.
        if (Lst_Internos->count() < 1 || index < 0 || !Lst_Internos->currentItem()->isSelected())
            return;
        // Stored before Unload, while the list still holds the text. The editor later shows this
        // value as its operation.
        module().sInterno = Lst_Internos->currentItem()->text();
        module().editorRequested = true;
        Unload();
    }
}

}  // namespace mineria
