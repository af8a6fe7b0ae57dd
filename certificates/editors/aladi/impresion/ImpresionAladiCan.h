#pragma once

#include <QList>
#include <QString>
#include <functional>

struct OpcionesImpresion;
namespace report {
class ReportJob;
}

// Printing an ALADI certificate (types 7 and 12) or a Mercosur - Andean Community certificate
// (type 8) onto its report template: one report run per printed sheet, the template reading the
// header row itself, the observations, goods rows and origin norms handed over as named
// formulas. The two certificates differ only in what Formato holds.
namespace aladi {

struct Formato {
    QString plantilla;         // report file in the program's report folder
    QString tablaCabecera;     // the table the selection formula names
    QList<int> cortesObs;      // the observations' printed pieces, in characters
    int slotOrdNor = 159;      // ORDNORj goes to slot slotOrdNor + j
    bool pesoValor = false;    // the goods rows carry PESOn and VALORn
    bool valorMoneda = false;  // VALORn with two decimals
};

// "CERTIFICADOALADI.RPT" for type 7, "certificadoaladicomercio.rpt" for any other.
Formato formatoAladi(int tipo);
Formato formatoCan();

// What the print takes from the editor window; goods rows and norms come from the database.
struct CertificadoAImprimir {
    QString nroCertificado;  // "7/12"
    QString nombre;          // box 0: the PDF file is named after it
    QString obs;             // observations, as the box holds them
};

// Called with the report just before each sheet runs (tests look at the formulas there).
using ObservadorHoja = std::function<void(const report::ReportJob&)>;

// The print button after the window's save: prints when `imprimir` (the save succeeded) and
// always ends with "Finalizó el proceso de impresión.".
void ImprimirCertificado(const Formato& formato, const CertificadoAImprimir& datos,
                         const QString& ventana, bool imprimir = true,
                         const ObservadorHoja& observador = {});

// Asks for the print options, then runs every sheet of the chosen pages. A certificate without
// goods rows and a cancelled dialog end with their message; failures are shown in the
// program's error box as failures of `ventana` and give false.
bool ImprimeCertificado(const Formato& formato, const CertificadoAImprimir& datos,
                        const QString& ventana, report::ReportJob& report,
                        const ObservadorHoja& observador = {});

// The sheets of pages opciones.desde to opciones.hasta with the options already chosen, as one
// print command. Raises vb::Error on failure; sheets already run stay printed.
void ImprimirPaginas(const Formato& formato, const CertificadoAImprimir& datos,
                     const OpcionesImpresion& opciones, report::ReportJob& report,
                     const ObservadorHoja& observador = {});

}  // namespace aladi
