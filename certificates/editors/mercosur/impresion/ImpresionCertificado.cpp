/*
 * Fills a certificate's report template sheet by sheet and runs it. ImprimirCertificado leads to
 * ImprimeCertificado, which finds the last page, asks for the options and calls ImprimirPaginas;
 * that hands editors::imprimirPaginas a callback that runs Hojas::pagina for each page it is
 * given. Header boxes and observations come from the window's data, goods rows and norms through
 * HojaCertificado by certificate number. lineasDeCuadro stands apart from this path and cuts a
 * box's text into its three lines.
 */
#include "impresion/ImpresionCertificado.h"

#include "editorkit/HojaCertificado.h"
#include "editorkit/TextLines.h"
#include "report/ReportJob.h"
#include "shell/ErrorBox.h"
#include "shell/frmImpresora.h"
#include "ui/MsgBox.h"

namespace mercosur {

namespace {

// Formula positions in the template. The header boxes take 0 to 20 and the observations 21 to 24,
// so a change to either loop in encabezado must keep the two ranges apart.
constexpr int kSlotObs = 21;
constexpr int kSlotOrdNor = 149;  // ORDNORn in 149 + n
constexpr int kSlotPais = 212;
constexpr int kSlotFecha = 213;
constexpr int kLargoObs = 100;

const QString kTituloControl = QStringLiteral("Control de Impresión");

bool esComercio(int tipo) {
    return tipo >= 9 && tipo <= 11;
}

// Types 2 and 3 declare the producer's country and date under the norms.
bool llevaDeclaracion(int tipo) {
    return !esComercio(tipo) && tipo != 1;
}

class Hojas {
public:
    Hojas(const CertificadoEnPantalla& datos, report::ReportJob& report,
          const ObservadorHoja& observador)
        : datos_(datos),
          hoja_(report, observador, esComercio(datos.tipo) ? 211 : 213,
                QStringLiteral("Certificados")) {}

    void pagina(int p) {
        hoja_.empezar(datos_.nroCertificado);
        encabezado();
        hoja_.filas(datos_.nroCertificado, p, true);
        // normas runs for each type, since it stands first in the condition. Country and date are
        // set only when it returns true and the type is 2 or 3.
        if (hoja_.normas(datos_.nroCertificado, p, kSlotOrdNor) && llevaDeclaracion(datos_.tipo)) {
            hoja_.poner(kSlotPais, QStringLiteral("PaisDeclaracion"), datos_.pais);
            hoja_.poner(kSlotFecha, QStringLiteral("FechaDeclaracion"), datos_.fecha);
        }
        hoja_.imprimir();
    }

private:
    void encabezado() {
        for (int f = 1; f <= 7; ++f) {
            for (int l = 1; l <= 3; ++l) {
                hoja_.poner(3 * (f - 1) + (l - 1), QStringLiteral("CAMPO%1_%2").arg(f).arg(l),
                            datos_.campos[size_t(f - 1)][size_t(l - 1)]);
            }
        }
        const QString obs = datos_.obs.trimmed();
        // Cuts by position, not at words: 250 characters give 100, 100, 50 and an empty piece. All
        // four formulas are set even for short text, and what lies beyond 400 characters is not
        // printed.
        for (int i = 0; i < 4; ++i) {
            hoja_.poner(kSlotObs + i, QStringLiteral("OBS%1").arg(i + 1),
                        obs.mid(i * kLargoObs, kLargoObs));
        }
    }

    const CertificadoEnPantalla& datos_;
    editors::HojaCertificado hoja_;
};

}  // namespace

QString plantillaCertificado(int tipo) {
    if (esComercio(tipo)) {
        return QStringLiteral("CERTIFICADOCOMERCIO.RPT");
    }
    return tipo == 1 ? QStringLiteral("CERTIFICADOMERCOSUR.RPT")
                     : QStringLiteral("CERTIFICADO.RPT");
}

void ImprimirPaginas(const CertificadoEnPantalla& datos, const OpcionesImpresion& opciones,
                     report::ReportJob& report, const ObservadorHoja& observador) {
    Hojas hojas(datos, report, observador);
    editors::imprimirPaginas(report, opciones, plantillaCertificado(datos.tipo),
                             datos.nroCertificado, datos.nombre, [&](int p) { hojas.pagina(p); });
}

bool ImprimeCertificado(const CertificadoEnPantalla& datos, report::ReportJob& report,
                        const ObservadorHoja& observador) {
    const bool comercio = esComercio(datos.tipo);
    // The step reached, updated inside the lambda. trapped gets its address rather than its value,
    // so it can read the step at which a failure came; only the commerce types pass it.
    int linea = 0;
    return shell::trapped(
        QStringLiteral("ImprimeCertificado"), shell::Place::Form,
        comercio ? QStringLiteral("CertificadosComercio") : QStringLiteral("Certificados"),
        [&] {
            linea = 1;
            const std::optional<int> ultima = editors::ultimaPaginaAImprimir(datos.nroCertificado);
            if (!ultima) {
                return;
            }
            linea = 2;
            const OpcionesImpresion opciones = frmImpresora::Pedir(*ultima);
            if (opciones.cancelado) {
                return;
            }
            linea = 9;
            ImprimirPaginas(datos, opciones, report, observador);
            linea = 10;
        },
        comercio ? &linea : nullptr);
}

namespace {

QString sinBlancos(const QString& text) {
    QString kept;
    for (const QChar c : text) {
        if (!c.isSpace()) {
            kept += c;
        }
    }
    return kept;
}

LineasDeCuadro cortar(const QString& texto) {
    const editors::TresLineas t = editors::SacaEnter(texto);
    LineasDeCuadro result{{t.linea1, t.linea2, t.linea3}, false};
    // Blanks and line breaks are left out of the comparison because the cut itself may drop them;
    // only a lost visible character counts as cut text.
    result.cortado = sinBlancos(t.linea1 + t.linea2 + t.linea3) != sinBlancos(texto);
    return result;
}

}  // namespace

LineasDeCuadro lineasDeCuadro(const QString& texto) {
    LineasDeCuadro result = cortar(texto);
    if (!result.cortado) {
        return result;
    }
    // Blank lines are dropped only once the first cut has lost text, so a box that fits keeps its
    // layout. "A", an empty line and "B" become "A" and "B", which frees one line for later text.
    QStringList conTexto;
    for (const QString& line : texto.split(QStringLiteral("\r\n"))) {
        if (!line.trimmed().isEmpty()) {
            conTexto << line;
        }
    }
    return cortar(conTexto.join(QStringLiteral("\r\n")));
}

void ImprimirCertificado(const CertificadoEnPantalla& datos, bool imprimir,
                         const ObservadorHoja& observador) {
    if (imprimir) {
        report::ReportJob report;
        ImprimeCertificado(datos, report, observador);
    }
    ui::MsgBox(QStringLiteral("Finalizó el proceso de impresión."), ui::vbInformation,
               kTituloControl);
}

}  // namespace mercosur
