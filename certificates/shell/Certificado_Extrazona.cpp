/*
 * Gives EditorBase a design without tab pages, so no TabCarga is created and the window itself is
 * the page, with ENVIADO_POR as the column shown in box 2.
 */
#include "shell/Certificado_Extrazona.h"

namespace {

shell::EditorBase::Diseno diseno() {
    shell::EditorBase::Diseno d;
    d.nombre = QStringLiteral("Certificado_Extrazona");
    d.tablaCabecera = QStringLiteral("CERTIFICADOS_EXTRAZONA");
    d.columnaCampo2 = QStringLiteral("ENVIADO_POR");
    d.pestanas = {};
    d.botonImprimir = true;
    d.imprimeConF12 = true;
    d.listaNormas = false;
    d.encabezadoItems = false;
    d.cuadrosMultilinea = false;
    return d;
}

}  // namespace

Certificado_Extrazona::Certificado_Extrazona() : shell::EditorBase(diseno()) {}
