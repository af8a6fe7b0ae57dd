/*
 * Hands EditorBase the design of the one window that the type table names for types 9, 10 and 11.
 * It asks for seven boxes, an item heading and a list, which the base stacks in that order on the
 * first tab page.
 */
#include "shell/CertificadosComercio.h"

namespace {

shell::EditorBase::Diseno diseno() {
    shell::EditorBase::Diseno d;
    d.nombre = QStringLiteral("CertificadosComercio");
    d.tablaCabecera = QStringLiteral("CERTIFICADOS");
    d.columnaCampo2 = QStringLiteral("CAMPO_2");
    d.pestanas = {
        QStringLiteral("&1. Encabezado"), QStringLiteral("&2. Detalle de las Denominaciones"),
        QStringLiteral("&3. Nomras de Origen"), QStringLiteral("&4. Observaciones e Impresión")};
    d.botonImprimir = true;
    d.imprimeConF12 = true;
    d.listaNormas = true;
    d.encabezadoItems = true;
    d.cuadrosMultilinea = true;
    d.cuadros = {1, 2, 3, 4, 5, 6, 7};
    return d;
}

}  // namespace

CertificadosComercio::CertificadosComercio() : shell::EditorBase(diseno()) {}
