/*
 * Describes the chamber-of-commerce window in a layout record that the base constructor turns into
 * tabs, buttons and pages. The print controls are added only afterwards, because they go on page
 * 3, counted from zero, which exists once the base has run.
 */
#include "mercosur/CertificadosComercio.h"

namespace mercosur {

namespace {

EditorMercosur::Diseno disenoComercio() {
    EditorMercosur::Diseno d;
    d.nombre = QStringLiteral("CertificadosComercio");
    d.comercio = true;
    d.pestanas = {
        QStringLiteral("&1. Encabezado"), QStringLiteral("&2. Detalle de las Denominaciones"),
        QStringLiteral("&3. Nomras de Origen"), QStringLiteral("&4. Observaciones e Impresión")};
    d.paginaInicial = 0;
    d.tabLeft = 120;
    d.tabTop = 960;
    d.tabWidth = 12045;
    d.tabHeight = 7575;
    d.okLeft = 9795;
    d.cancelaLeft = 10950;
    return d;
}

}  // namespace

CertificadosComercio::CertificadosComercio() : EditorMercosur(disenoComercio()) {
    crearControlImpresion(pagina(3), 3705, 510, 3375, 3240, 5385, 7080, 5880,
                          QStringLiteral(" Control de Impresión"));
}

}  // namespace mercosur
