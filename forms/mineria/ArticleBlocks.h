#pragma once

namespace ui {
class FlexGrid;
}

namespace mineria {

// The text a cancelled edit leaves in TextoEdicion.
extern const char* const kNoModificar;

// Rebuilds OrigenArray from a freshly loaded grid: block k from rows 6(k-1) to 6k-1, one
// block for each whole article of six rows.
void LeerBloquesDeGrilla(ui::FlexGrid* grid);
// Lets the clerk rewrite the text of the grid's current row in its block through the one-line
// edit box. A row whose kind is not 1 to 6, or whose article names no block, opens nothing.
void EditarTextoBloque(ui::FlexGrid* grid);

}  // namespace mineria
