/*
 * Lays the articles of a certificate out as printed pages of text. Articles are first flattened
 * into one list of lines, then cut into pages, and TipoLinea tells ArmarLineaArticulo which
 * columns each line shows. The finished pages go into the shared PaginasArticulos, replacing those
 * of the previous run.
 */
#include "caldoria/Mod_PrePrint.h"

#include "ui/MsgBox.h"
#include "vb/Constants.h"
#include "vb/VbError.h"

namespace caldoria {

namespace {}

QVector<LineaListado> GenerarListadoGeneralArticulos(const QVector<ArticuloImpresion>& articulos) {
    QVector<LineaListado> listado;
    for (const ArticuloImpresion& a : articulos) {
        for (qsizetype i = 0; i < a.Lineas.size(); ++i)
            listado << LineaListado{a.Orden,  a.Ncm,   a.Lineas.at(i),          a.Cantidad,
                                    a.Unidad, a.Valor, i == a.Lineas.size() - 1};
    }
    return listado;
}

qint16 TipoLinea(qint32 k, const QVector<LineaListado>& listado, qint32 t, qint32 lineaEnPagina) {
    auto ncm = [&listado](qint32 i) { return listado.at(i - 1).Ncm; };
    if (t == 1)
        return 1;
    if (k == 1)
        return ncm(2) == ncm(1) ? 1 : 4;
    // A group carried over from the previous page is opened again, so its number and NCM are
    // printed at the top.
    if (lineaEnPagina == 1)
        return k < t && ncm(k + 1) == ncm(k) ? 1 : 4;
    if (k == t)
        return ncm(k - 1) == ncm(k) ? 3 : 4;
    const bool samePrevious = ncm(k - 1) == ncm(k);
    const bool sameNext = ncm(k + 1) == ncm(k);
    if (!samePrevious && sameNext)
        return 1;
    if (samePrevious && sameNext)
        return 2;
    if (samePrevious)
        return 3;
    return 4;
}

// LineasxPag must be at least 1, which Getarticulos checks beforehand.
void GenerarPaginadoArticulos(const QVector<LineaListado>& listado, qint16 LineasxPag) {
    QVector<QString>& pages = PaginasArticulos();
    try {
        const qint32 t = qint32(listado.size());
        // Rounds up: 45 lines at 18 per page give (45 + 17) / 18 = 3 pages; no lines give 0.
        const qint32 count = (t + LineasxPag - 1) / LineasxPag;
        pages = QVector<QString>(count + 1);
        qint32 k = 1;
        for (qint32 p = 1; p <= count; ++p) {
            QString page;
            for (qint32 line = 1; line <= LineasxPag && k <= t; ++line, ++k) {
                const LineaListado& l = listado.at(k - 1);
                page +=
                    ArmarLineaArticulo(l.Orden, l.Ncm, l.Descripcion, l.Cantidad + u' ' + l.Unidad,
                                       l.Valor, TipoLinea(k, listado, t, line), l.Ultima) +
                    vb::vbCrLf;
            }
            pages[p] = page;
        }
    } catch (const vb::Error& e) {
        ui::MsgBox(e.description() + vb::vbCrLf + vb::vbCrLf + QString::number(e.number()) +
                       QStringLiteral(" - seccion [GenerarPaginadoArticulos]"),
                   ui::vbCritical);
    }
}

}  // namespace caldoria
