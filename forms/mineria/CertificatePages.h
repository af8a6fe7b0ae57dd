#pragma once

#include <QString>

class QLineEdit;

namespace ui {
class MultiLineBox;
}

// The certificate's lines cut into pages of Lineas lines: a page is only a range of line
// numbers, worked out from its number.
namespace mineria {

struct udtRangoPagina {
    qint32 Pagina = 0;
    qint32 Desde = 0;  // above Hasta: an empty page
    qint32 Hasta = 0;
};

// The editor's page view: the page box, its number and the page count.
struct PageView {
    ui::MultiLineBox* Txt_EdicionDePagina = nullptr;
    QLineEdit* Txt_PaginaActual = nullptr;
    QLineEdit* Txt_TotalPaginas = nullptr;
};

// Pages of a certificate of `lines` lines at Lineas a page (0 while Lineas is below 1).
qint32 contarPaginas(qint32 lines);
udtRangoPagina RangoDePagina(qint32 pagina);
// Recount the pages, step one page on (back) within the count and show PaginaActual. Inert
// while the page box is disabled; refused with a message while Columnas or Lineas is below 1.
void PaginaSiguiente(const PageView& view);
void PaginaAnterior(const PageView& view);
void MostrarPagina(const PageView& view);
// Enables the box unless `bloquear`; answers the new enabled state.
bool BloquearCuadroPagina(ui::MultiLineBox* box, bool bloquear);
bool CuadroPaginaHabilitado(const ui::MultiLineBox* box);

}  // namespace mineria
