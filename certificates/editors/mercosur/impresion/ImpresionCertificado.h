#pragma once

#include <QString>
#include <array>
#include <functional>

struct OpcionesImpresion;
namespace report {
class ReportJob;
}

// Printing a Mercosur certificate (exporters' types 1 to 3, chamber-of-commerce types 9 to 11)
// onto its report template: one report run per printed sheet, the header boxes, observations,
// goods rows and origin norms handed over as named formulas.
namespace mercosur {

// What the print takes from the editor window: the boxes as they stand on the screen. The goods
// rows and norms come from the database.
struct CertificadoEnPantalla {
    QString nroCertificado;  // "2/17"
    QString nombre;          // the certificate's name (box 0): the PDF file is named after it
    int tipo = 1;            // 1 to 3: Certificados; 9 to 11: CertificadosComercio
    // The three printed lines of header boxes 1 to 7 (as SacaEnter cuts them).
    std::array<std::array<QString, 3>, 7> campos;
    QString obs;    // observations, as typed
    QString pais;   // declaration's country (types 2 and 3 print it)
    QString fecha;  // declaration's date (types 2 and 3 print it)
};

// The three printed lines of a header box. The box's text is cut as the editor cuts it; when
// that would leave out text, the lines that carry no text (the empty lines of a new
// certificate's invoice box) give their place to the lines that do. `cortado` tells that text
// is left out all the same.
struct LineasDeCuadro {
    std::array<QString, 3> lineas;
    bool cortado = false;
};
LineasDeCuadro lineasDeCuadro(const QString& texto);

// The template a type prints on: "CERTIFICADOMERCOSUR.RPT", "CERTIFICADO.RPT" or
// "CERTIFICADOCOMERCIO.RPT".
QString plantillaCertificado(int tipo);

// Called with the report just before each sheet runs (tests look at the formulas there).
using ObservadorHoja = std::function<void(const report::ReportJob&)>;

// The print button after the window's save: prints the certificate when `imprimir` (the
// "Imprimir Certificado" box) is ticked and always ends with "Finalizó el proceso de
// impresión.". The certificate's number must be the program's current one (gNroCertificado)
// or the one in `datos`; `datos` decides.
void ImprimirCertificado(const CertificadoEnPantalla& datos, bool imprimir = true,
                         const ObservadorHoja& observador = {});

// The print itself: asks for the print options, then runs every sheet of the chosen pages on
// `report`. A certificate without goods rows and a cancelled dialog end with their message.
// Failures are shown in the program's error box (sheets already run stay printed) and give
// false.
bool ImprimeCertificado(const CertificadoEnPantalla& datos, report::ReportJob& report,
                        const ObservadorHoja& observador = {});

// The sheets of pages opciones.desde to opciones.hasta with the options already chosen (no
// dialog, no message), as one print command: on the PDF printer they make one file named
// after the certificate's number and name. Raises vb::Error on failure; sheets already run
// stay printed.
void ImprimirPaginas(const CertificadoEnPantalla& datos, const OpcionesImpresion& opciones,
                     report::ReportJob& report, const ObservadorHoja& observador = {});

}  // namespace mercosur
