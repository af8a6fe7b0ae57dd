#pragma once

#include <QVector>

#include "caldoria/Mod_Render.h"

namespace caldoria {

// One printed line of the article block.
struct LineaListado {
    QString Orden;
    QString Ncm;
    QString Descripcion;
    QString Cantidad;
    QString Unidad;
    QString Valor;
    bool Ultima = false;  // the last line of its article
};

// One line per description line of every article, in order (index 0 is the first line).
QVector<LineaListado> GenerarListadoGeneralArticulos(const QVector<ArticuloImpresion>& articulos);
// Cuts the lines into pages of `LineasxPag` and fills PaginasArticulos (entries 1 to p).
void GenerarPaginadoArticulos(const QVector<LineaListado>& listado, qint16 LineasxPag);
// The kind of line k (1-based) of `listado`, `t` lines long, being line `lineaEnPagina` of
// its page: 1 opens a group that goes on, 2 inside a group, 3 closes a group, 4 a group of
// one line; the first line of a page opens its group again.
qint16 TipoLinea(qint32 k, const QVector<LineaListado>& listado, qint32 t, qint32 lineaEnPagina);

}  // namespace caldoria
