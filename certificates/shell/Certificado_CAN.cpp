/*
 * Describes the window as plain data: diseno() fills a Diseno and the constructor hands it to
 * EditorBase, which creates the controls, reads the header row and answers the keys from those
 * values.
 */
#include "shell/Certificado_CAN.h"

namespace {

shell::EditorBase::Diseno diseno() {
    shell::EditorBase::Diseno d;
    d.nombre = QStringLiteral("Certificado_CAN");
    d.tablaCabecera = QStringLiteral("CERTIFICADOS_CAN");
    d.columnaCampo2 = QStringLiteral("CAMPO_2");
    d.pestanas = {QStringLiteral("&1. Encabezado"),
                  QStringLiteral("&2. Detalle de las Denominaciones"),
                  QStringLiteral("&3. Nomras de Origen")};
    d.botonImprimir = true;
    d.imprimeConF12 = true;
    d.listaNormas = true;
    d.encabezadoItems = false;
    d.cuadrosMultilinea = false;
    return d;
}

}  // namespace

Certificado_CAN::Certificado_CAN() : shell::EditorBase(diseno()) {}
