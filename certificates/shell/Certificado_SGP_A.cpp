/*
 * Hands EditorBase a design with five tab pages and six multi-line boxes.
 */
#include "shell/Certificado_SGP_A.h"

namespace {

shell::EditorBase::Diseno diseno() {
    shell::EditorBase::Diseno d;
    d.nombre = QStringLiteral("Certificado_SGP_A");
    d.tablaCabecera = QStringLiteral("FORMULARIOA");
    d.columnaCampo2 = QStringLiteral("CAMPO_2");
    d.pestanas = {QStringLiteral("&1. General"), QStringLiteral("&2. Detalle de las Marcancías"),
                  QStringLiteral("&3. General (Ingles)"),
                  QStringLiteral("&4. Detalle de las Mercancías (Ingles)"),
                  QStringLiteral("&5. Control de Impresión")};
    d.botonImprimir = true;
    d.imprimeConF12 = true;
    d.listaNormas = false;
    d.encabezadoItems = false;
    d.cuadrosMultilinea = true;
    // These are Campo indexes, not positions: EditorBase places them two to a row in this order,
    // so box 6 is the fourth, in the right column of the second row.
    d.cuadros = {1, 2, 3, 6, 7, 8};
    return d;
}

}  // namespace

Certificado_SGP_A::Certificado_SGP_A() : shell::EditorBase(diseno()) {}
