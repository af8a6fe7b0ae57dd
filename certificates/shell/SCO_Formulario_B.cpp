/*
 * Configures the shared editor base for Form B through a filled-in Diseno; all behaviour comes
 * from EditorBase.
 */
#include "shell/SCO_Formulario_B.h"

namespace {

shell::EditorBase::Diseno diseno() {
    shell::EditorBase::Diseno d;
    d.nombre = QStringLiteral("SCO_Formulario_B");
    d.tablaCabecera = QStringLiteral("FORMULARIOB");
    d.columnaCampo2 = QStringLiteral("CAMPO_2");
    d.pestanas = {QStringLiteral("&1. General"), QStringLiteral("&2. Detalle de Comprobantes"),
                  QStringLiteral("&3. Control de Impresión")};
    d.botonImprimir = true;
    // The print button is on while F12 printing is off, leaving that key to the main window's
    // poll.
    d.imprimeConF12 = false;
    d.listaNormas = false;
    d.encabezadoItems = false;
    d.cuadrosMultilinea = false;
    return d;
}

}  // namespace

SCO_Formulario_B::SCO_Formulario_B() : shell::EditorBase(diseno()) {}
