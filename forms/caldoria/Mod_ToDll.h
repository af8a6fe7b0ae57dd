#pragma once

#include <QString>

#include "automation/Object.h"

namespace caldoria {

// The page range the print job offers and the page-range window returns (0 and 0: cancelled).
struct RangoPaginas {
    qint16 PaginaDesde = 0;
    qint16 PaginaHasta = 0;
};
RangoPaginas& rango();

// Prints the open certificate on the model of list index `indice` (0 Chile, 1 Bolivia, 2
// Brasil, Paraguay and Uruguay; another index keeps the model last used): one print job per
// page of the range the clerk chooses, each with the fifteen texts at the model's positions
// plus its offsets. A step that fails is reported once and ends the job; no page is sent
// half-built. A model that lacks the position of one of the fifteen fields prints nothing
// and names the fields it lacks.
void EnviaImpresion(qint16& indice);

// A new one-page document of the print library on the host's printer, with the printable
// area of the certificate's form (190 x 278 mm), which centres the blank form's picture.
automation::Object nuevaPagina(QString& errorName, bool& errorOccurred);

// The norms block: each norm's order padded to 6, five blanks, its text and CR LF.
QString textoNormas(const QString& idCeo);

}  // namespace caldoria
