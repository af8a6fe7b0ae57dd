#pragma once

#include <QString>
#include <optional>

// The printout: each page of the range over the blank certificate page, with its number, the
// range's last page in the count field and its block of lines, at the places Mineria.ini gives.
namespace mineria {

// The pages to print from what the page range dialog holds: a "to" of 0 or above the count
// means the last page. Nothing when the range has no page (a "from" below 1 or above the
// "to").
struct RangoImpresion {
    qint32 desde = 0;
    qint32 hasta = 0;
};
std::optional<RangoImpresion> rangoAImprimir(qint32 desde, qint32 hasta, qint32 totalPaginas);

// Whether the print library reads the whole text as a number ("." its point): "12,5" it would
// read only in part, and a text that starts with no number as 0.
bool esNumeroDeImpresion(const QString& text);

// The first key of Mineria.ini, in print order, whose area, position or size is missing or no
// number, named as "AreaX (Printer)"; empty when all are numbers.
QString claveNoNumerica();

// Prints pages PaginaDesde to PaginaHasta on NombreImpresora without a dialog; PaginaHasta
// becomes the last page when it is 0 or beyond it. Refused with a message, and nothing
// printed, for an unusable configuration, a range without pages, or a Mineria.ini value that
// is no number: then false.
bool ImprimirPaginas(qint32& PaginaDesde, qint32& PaginaHasta);

}  // namespace mineria
