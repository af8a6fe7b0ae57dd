#pragma once

#include <QString>

#include "mineria/Mod_Main.h"

namespace ui {
class FlexGrid;
}

namespace mineria {

// The operation's currency into Moneda and SimboloMoneda.
void TraerMoneda(const QString& interno);
// The operation's articles, in statement order, into Articulos; updates the origin state.
void CargarArticulos(const QString& interno);
// refrescar False: loads the articles of sInterno and fills the grid, six rows an article;
// True: refills the grid from the article blocks.
void CargarDatos(ui::FlexGrid* grid, bool refrescar);
// The whole part of a quantity in words, cut at the millions as amounts are.
QString CantidadEnLetras(double x);
// The text of row `kind` (1 to 6) of an article, as the grid shows it.
QString textoDeFila(const udtArticulo& articulo, int kind);

void LimpiarArticulos();
void AgregarArticulo(const udtArticulo& articulo);
void LimpiarOrigenArray();
void LimpiarFacturas();
void AgregarFactura(const udtFactura& factura);
// Removes invoice `indice` (1 to the count); another index changes nothing.
void BorrarFactura(qint32 indice);
void MostrarFacturas(ui::FlexGrid* grid);

// An amount in capitals with the currency name before it and its cents over 100.
QString importeEnLetras(double amount);

}  // namespace mineria
