#pragma once

#include <QString>
#include <QStringList>
#include <functional>

struct OpcionesImpresion;
namespace report {
class ReportJob;
}

// Printing the GSP Form A (Spanish and English page sets), the Form B application with its two
// item reports, and the extra-zone certificate through their report templates. The form pages
// are one report run per page: the header boxes cut into three lines and every goods row of
// the page handed over as named formulas.
namespace sgp {

// What a print takes from the editor window: the boxes as they stand on the screen. The goods
// rows come from the database.
struct FormularioEnPantalla {
    QString nroCertificado;  // "4/17"
    QString nombre;          // the certificate's name: the PDF file is named after it
    QStringList cuadros;     // the header boxes printed as CAMPO1_k, CAMPO2_k, ... in order
};

// Where one kind of form page takes its rows and puts its formulas.
struct PlanHojas {
    QString ventana;          // the window named in error boxes
    QString plantilla;        // "FORMULARIOA.RPT"
    QString tablaSeleccion;   // the header table the page selection names ("Formularioa")
    QString tablaDetalle;     // "FORMULARIOA_DETALLE"
    QString sufijoDocumento;  // added to the PDF file's name (" (Ingles)")
    // Slot of the first row's formula minus one, per column; -1: not printed.
    int slotOrden = 24;
    int slotCod = 49;
    int slotDen = 74;
    int slotCrio = -1;
    int slotPeso = 99;
    int slotValor = 124;
};

// Form A's Spanish or English pages; Form B's pages.
PlanHojas planFormularioA(bool ingles);
PlanHojas planFormularioB();

// Called with the report just before each run (tests look at the formulas there).
using ObservadorHoja = std::function<void(const report::ReportJob&)>;

// The form's pages: "El certificado esta incompleto, Verifique!" without goods rows, else the
// print options for pages 1 to the last, then one run per chosen page. With `informeItems`,
// that report ("FORMULARIOBSCN.RPT") is run once more on the certificate's items after the
// pages. Failures are shown in the program's error box and give false.
bool ImprimeHojas(const FormularioEnPantalla& datos, const PlanHojas& plan,
                  report::ReportJob& report, const ObservadorHoja& observador = {},
                  const QString& informeItems = QString());

// The pages `opciones` chooses, with the options already chosen (no dialog, no message), as one
// print command. Raises vb::Error on failure; pages already run stay printed.
void ImprimirHojas(const FormularioEnPantalla& datos, const PlanHojas& plan,
                   const OpcionesImpresion& opciones, report::ReportJob& report,
                   const ObservadorHoja& observador = {}, const QString& informeItems = QString());

// Form B's item report "FORMULARIOBSGP.RPT": the print options (pages 1 to half the items
// plus one), then one run on the certificate's items.
bool ImprimeSGP(const FormularioEnPantalla& datos, report::ReportJob& report,
                const ObservadorHoja& observador = {});

// The extra-zone certificate: the print options, then one run of "FORMULARIOEXTRAZONA.RPT" on
// the certificate's row, whatever page range was chosen.
bool ImprimeExtrazona(const FormularioEnPantalla& datos, report::ReportJob& report,
                      const ObservadorHoja& observador = {});

// "Finalizó el proceso de impresión.", which ends every print button.
void FinImpresion();

// The selection of Form B's item reports.
QString seleccionItemsB(const QString& nroCertificado);

}  // namespace sgp
