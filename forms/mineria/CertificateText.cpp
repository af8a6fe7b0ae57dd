/*
 * Builds the certificate in TextoCertificado, paragraph by paragraph in the order it is read. Each
 * paragraph is laid out by AgregarParrafo with the current Columnas and a mode. ProcesarDatos
 * empties Articulos before the build, and ArmarCertificado drops the previous text, so repeated
 * previews do not pile up lines.
 */
#include "mineria/CertificateText.h"

#include "mineria/Mod_Funciones.h"
#include "mineria/ParagraphLayout.h"
#include "vb/Conversions.h"

namespace mineria {

namespace {

const QString kNoJus = QStringLiteral("NOJUS");
const QString kCcp = QStringLiteral("CCP");

void parrafo(const QString& text, const QString& mode) {
    AgregarParrafo(text, module().Columnas, mode);
}

}  // namespace

void AgregarBloqueArticulo(const udtBloqueArticulo& b) {
    parrafo(b.T[1] + QStringLiteral("  ") + b.T[2], kCcp);
    parrafo(b.T[3], kCcp);
    parrafo(b.T[4], kCcp);
    parrafo(b.T[5], kCcp);
    // With EstadoOrigen 1 each article carries its sixth text; with 0 that text is left out and
    // ArmarCertificado writes one common origin after the invoices.
    if (module().EstadoOrigen == 1)
        parrafo(b.T[6], kCcp);
}

bool ArmarCertificado() {
    if (!configuracionValida())
        return false;
    ModuleState& m = module();
    // The empty entry 0 makes the certificate's lines count from 1, as the page ranges expect.
    m.TextoCertificado = QStringList(QString());
    parrafo(QStringLiteral("     "), kNoJus);
    parrafo(QStringLiteral("SECRETARIA DE MINERIA"), kNoJus);
    parrafo(QStringLiteral("S") + QString(21, u'_') + u'/' + QString(21, u'_') + u'D', kNoJus);
    parrafo(QStringLiteral("    "), kNoJus);

    parrafo(leerIni(QStringLiteral("Data"), QStringLiteral("Encabezado")), kCcp);

    for (int k = 1; k < m.OrigenArray.size(); ++k)
        AgregarBloqueArticulo(m.OrigenArray.at(k));

    for (int i = 1; i < m.Facturas.size(); ++i) {
        const udtFactura& f = m.Facturas.at(i);
        // The amount appears in words and again in figures: 150 with the symbol "$" ends the
        // paragraph with ".-($ 150)".
        parrafo(f.Factura + u' ' + f.Leyenda + u' ' + importeEnLetras(f.Importe) +
                    QStringLiteral(".-(") + m.SimboloMoneda + u' ' + vb::CStr(f.Importe) + u')',
                kCcp);
    }

    if (m.EstadoOrigen == 0)
        parrafo(QStringLiteral("PAIS DE ORIGEN DE LAS MERCADERIAS: ") + m.PaisOrigen, kCcp);

    parrafo(leerIni(QStringLiteral("Data"), QStringLiteral("Pie")) + u' ' + m.LeyendaFinal, kCcp);
    return true;
}

bool ProcesarDatos() {
    // Checked here as well as in ArmarCertificado, so that a refused run leaves Articulos
    // untouched.
    if (!configuracionValida())
        return false;
    LimpiarArticulos();
    return ArmarCertificado();
}

}  // namespace mineria
