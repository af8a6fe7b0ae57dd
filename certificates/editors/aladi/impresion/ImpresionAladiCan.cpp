/*
 * Prints a certificate by filling the named formulas of a report once per sheet.
 * ImprimirCertificado owns the report job and passes it to ImprimeCertificado, which finds the
 * last page and asks for the options; ImprimirPaginas then lends the shared page loop a callback
 * that builds one sheet. What differs between certificates travels in Formato, so the steps
 * themselves never test the type.
 */
#include "impresion/ImpresionAladiCan.h"

#include "editorkit/HojaCertificado.h"
#include "report/ReportJob.h"
#include "shell/ErrorBox.h"
#include "shell/frmImpresora.h"
#include "ui/MsgBox.h"

namespace aladi {

namespace {

constexpr int kUltimoSlot = 211;

class Hojas {
public:
    Hojas(const Formato& formato, const CertificadoAImprimir& datos, report::ReportJob& report,
          const ObservadorHoja& observador)
        : formato_(formato),
          datos_(datos),
          hoja_(report, observador, kUltimoSlot, formato.tablaCabecera) {}

    // The order matters: empezar opens the sheet, the fills follow, and imprimir runs it last with
    // whatever has been put in. Goods rows and norms take the same p, so they belong to one page.
    void pagina(int p) {
        hoja_.empezar(datos_.nroCertificado);
        observaciones();
        hoja_.filas(datos_.nroCertificado, p, formato_.pesoValor, formato_.valorMoneda);
        hoja_.normas(datos_.nroCertificado, p, formato_.slotOrdNor);
        hoja_.imprimir();
    }

private:
    // Cuts the trimmed text at running offsets. With cuts 80, 100, 100 and 200 characters, OBS1
    // gets 0 to 79, OBS2 80 to 179 and OBS3 the last 20. A short text still sets every formula,
    // the later ones empty.
    void observaciones() {
        const QString obs = datos_.obs.trimmed();
        int desde = 0;
        for (int i = 0; i < formato_.cortesObs.size(); ++i) {
            const int largo = formato_.cortesObs.at(i);
            hoja_.poner(1 + i, QStringLiteral("OBS%1").arg(i + 1), obs.mid(desde, largo));
            desde += largo;
        }
    }

    // References, not copies: both arguments must outlive this object.
    const Formato& formato_;
    const CertificadoAImprimir& datos_;
    editors::HojaCertificado hoja_;
};

}  // namespace

Formato formatoAladi(int tipo) {
    Formato f;
    f.plantilla = tipo == 7 ? QStringLiteral("CERTIFICADOALADI.RPT")
                            : QStringLiteral("certificadoaladicomercio.rpt");
    f.tablaCabecera = QStringLiteral("Certificados");
    f.cortesObs = {80, 100, 100};
    // ORDNOR1 therefore lands in slot 160.
    f.slotOrdNor = 159;
    f.pesoValor = false;
    return f;
}

Formato formatoCan() {
    Formato f;
    f.plantilla = QStringLiteral("CERTIFICADOCAN.RPT");
    f.tablaCabecera = QStringLiteral("Certificados_Can");
    f.cortesObs = {100, 100};
    f.slotOrdNor = 149;
    f.pesoValor = true;
    f.valorMoneda = true;
    return f;
}

void ImprimirPaginas(const Formato& formato, const CertificadoAImprimir& datos,
                     const OpcionesImpresion& opciones, report::ReportJob& report,
                     const ObservadorHoja& observador) {
    // One object serves all the pages; the callback borrows it, so it is valid only during this
    // call.
    Hojas hojas(formato, datos, report, observador);
    editors::imprimirPaginas(report, opciones, formato.plantilla, datos.nroCertificado,
                             datos.nombre, [&](int p) { hojas.pagina(p); });
}

bool ImprimeCertificado(const Formato& formato, const CertificadoAImprimir& datos,
                        const QString& ventana, report::ReportJob& report,
                        const ObservadorHoja& observador) {
    return shell::trapped(QStringLiteral("ImprimeCertificado"), shell::Place::Form, ventana, [&] {
        const std::optional<int> ultima = editors::ultimaPaginaAImprimir(datos.nroCertificado);
        // Without a last page the options dialog is never shown.
        if (!ultima) {
            return;
        }
        const OpcionesImpresion opciones = frmImpresora::Pedir(*ultima);
        if (opciones.cancelado) {
            return;
        }
        ImprimirPaginas(formato, datos, opciones, report, observador);
    });
}

void ImprimirCertificado(const Formato& formato, const CertificadoAImprimir& datos,
                         const QString& ventana, bool imprimir, const ObservadorHoja& observador) {
    if (imprimir) {
        // The job ends with this block, before the closing message waits for the user.
        report::ReportJob report;
        ImprimeCertificado(formato, datos, ventana, report, observador);
    }
    ui::MsgBox(QStringLiteral("Finalizó el proceso de impresión."), ui::vbInformation,
               QStringLiteral("Control de Impresión"));
}

}  // namespace aladi
