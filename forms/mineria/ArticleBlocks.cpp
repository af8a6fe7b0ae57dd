/*
 * Copies article texts from the grid into OrigenArray and lets one of them be edited there. The
 * edit finds its text by the article number in column 0 and the kind in column 1, and exchanges it
 * with the edit box through TextoEdicion. The result goes to the array, not to the grid, so the
 * array must be loaded first.
 */
#include "mineria/ArticleBlocks.h"

#include "mineria/Frm_EditArticulosBox.h"
#include "mineria/Mod_Funciones.h"
#include "ui/FlexGrid.h"
#include "ui/Form.h"
#include "vb/Conversions.h"

namespace mineria {

const char* const kNoModificar = "|||NoModificar|||";

namespace {

// The whole number a cell holds; 0 for anything else.
int numeroDeCelda(const ui::FlexGrid* grid, int row, int col) {
    const QString text = grid->TextMatrix(row, col).trimmed();
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

}  // namespace

void LeerBloquesDeGrilla(ui::FlexGrid* grid) {
    LimpiarOrigenArray();
    if (!grid)
        return;
    QVector<udtBloqueArticulo>& blocks = module().OrigenArray;
    // The sixth row must exist too: with 14 rows, blocks start at 0 and 6, and the last two rows
    // are left out.
    for (int first = 0; first + 5 < grid->Rows(); first += 6) {
        udtBloqueArticulo block;
        for (int kind = 1; kind <= 6; ++kind)
            block.T[kind] = grid->TextMatrix(first + kind - 1, 3);
        blocks.append(block);
    }
}

void EditarTextoBloque(ui::FlexGrid* grid) {
    ModuleState& m = module();
    m.TextoEdicion.clear();
    if (!grid || grid->Row() < 0 || grid->Row() >= grid->Rows())
        return;
    const int kind = numeroDeCelda(grid, grid->Row(), 1);
    if (kind < 1 || kind > 6)
        return;
    const int k = numeroDeCelda(grid, grid->Row(), 0);
    // Articles count from 1, so index 0 is refused as well as a number past the end.
    if (k < 1 || k >= m.OrigenArray.size())
        return;
    m.TextoEdicion = m.OrigenArray.at(k).T[kind];
    ui::defaultInstance<Frm_EditArticulosBox>().Show(ui::vbModal);
    // Tested before the write below, or the cancel mark would become the article's text.
    if (m.TextoEdicion == QLatin1String(kNoModificar))
        return;
    m.OrigenArray[k].T[kind] = m.TextoEdicion;
}

}  // namespace mineria
