/*
 * Turns a certificate into print runs by loading one report object with a selection formula and,
 * for form pages, numbered formula slots, then running it. Header texts come from the caller's
 * screen data and goods rows from a query per page, while a plan names the tables to read and the
 * slots each column takes. The functions that ask for print options do so before touching the
 * report and leave it alone on cancel. The report object is reused from run to run, so a setting
 * stays until something overwrites it.
 */
#include "impresion/ImpresionFormularios.h"

#include "db/Recordset.h"
#include "editorkit/HojaCertificado.h"
#include "editorkit/PreparaInforme.h"
#include "editorkit/TextLines.h"
#include "printing/Backend.h"
#include "printing/Printer.h"
#include "report/Formula.h"
#include "report/ReportJob.h"
#include "shell/ErrorBox.h"
#include "shell/ModIni.h"
#include "shell/frmImpresora.h"
#include "ui/MsgBox.h"
#include "vb/Conversions.h"
#include "vb/DoEvents.h"

namespace sgp {

namespace {

constexpr int kUltimoSlot = 211;
constexpr int kFilasPorHoja = 25;

// The invoice text, or nothing when it is a number that reads as zero ("0", "0.00").
QString factura(const QVariant& value) {
    // The whole text has to parse as a number to be dropped: "0.00" gives 0 and prints nothing,
    // while "0001-A" fails to parse and is kept. Empty text also fails to parse and comes back
    // empty.
    const QString text = editors::textoValor(value);
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && v == 0 ? QString() : text;
}

QString nombreDocumento(const FormularioEnPantalla& datos, const QString& sufijo) {
    return editors::nombreDocumento(datos.nroCertificado, datos.nombre) + sufijo;
}

void correr(report::ReportJob& report, const ObservadorHoja& observador) {
    // The observer is optional and calling an empty std::function throws, so it is tested first.
    // It sees the report with selection and formulas already set, before the run.
    if (observador) {
        observador(report);
    }
    report.printReport();
}

// Loads and runs the report one page at a time. It holds references, not copies, so the data,
// plan, report and observer must outlive it; ImprimirHojas keeps it as a local for that reason.
class Hojas {
public:
    Hojas(const FormularioEnPantalla& datos, const PlanHojas& plan, report::ReportJob& report,
          const ObservadorHoja& observador)
        : datos_(datos), plan_(plan), report_(report), observador_(observador) {}

    void pagina(int p) {
        // The selection picks the certificate's header record and is the same for every page. The
        // page number reaches the paper through the goods rows that filas() hands over.
        report_.setSelectionFormula(
            QStringLiteral("{%1.NRO_CERTIFICADO} = ").arg(plan_.tablaSeleccion) +
            editors::literalTexto(datos_.nroCertificado));
        // Formulas outlive a run. If page 1 had 25 rows and page 2 has 4, rows 5 to 25 of page 1
        // would print again on page 2 without this clearing.
        for (int slot = 0; slot <= kUltimoSlot; ++slot) {
            report_.setFormula(slot, QString());
        }
        // Box b takes slots 3b to 3b + 2, so the third box (b = 2) fills slots 6, 7 and 8 as
        // CAMPO3_1 to CAMPO3_3. Eight boxes end at slot 23. A ninth would take 24 to 26 and run
        // into the goods rows, which start at 25.
        for (int b = 0; b < datos_.cuadros.size(); ++b) {
            const editors::TresLineas t = editors::SacaEnter(datos_.cuadros.at(b));
            const QString lineas[3] = {t.linea1, t.linea2, t.linea3};
            for (int k = 0; k < 3; ++k) {
                poner(3 * b + k, QStringLiteral("CAMPO%1_%2").arg(b + 1).arg(k + 1), lineas[k]);
            }
        }
        filas(p);
        vb::DoEvents();
        correr(report_, observador_);
    }

private:
    void poner(int slot, const QString& nombre, const QString& valor) {
        report_.setFormula(slot, report::formulaText(nombre, valor));
    }

    // The page's rows in the order of their items, each item's rows in order of entry: rows
    // that a modification added to an earlier item print with that item.
    void filas(int p) {
        db::Recordset rs = ModIni::AbrirRecordset(
            QStringLiteral("SELECT NRO_ORDEN, MARCAS_NUMEROS, DESCRIPCION, CRITERIO_ORIGEN, "
                           "PESO, UNIDAD, NRO_FECHA_FAC FROM %1 WHERE NRO_CERTIFICADO = ? AND "
                           "PAGINA = ? ORDER BY GRUPO_ORDEN, INGRESO")
                .arg(plan_.tablaDetalle),
            false, {datos_.nroCertificado, p});
        // A page has slots for 25 rows; a 26th would land in the slot of the next column.
        for (int n = 1; !rs.eof() && n <= kFilasPorHoja; rs.moveNext(), ++n) {
            // Rows count from 1 and the plan stores the slot before the first: with slotOrden 24,
            // row 1 goes to slot 25 and row 25 to slot 49, just ahead of COD1 at slot 50.
            poner(plan_.slotOrden + n, QStringLiteral("ORDEN%1").arg(n),
                  editors::textoValor(rs.value(0)));
            poner(plan_.slotCod + n, QStringLiteral("COD%1").arg(n),
                  editors::textoValor(rs.value(1)));
            poner(plan_.slotDen + n, QStringLiteral("DEN%1").arg(n),
                  editors::textoValor(rs.value(2)));
            // The test keeps a plan without this column from writing at -1 + n, which is slots 0
            // to 24, where the header boxes are.
            if (plan_.slotCrio >= 0) {
                poner(plan_.slotCrio + n, QStringLiteral("CRIO%1").arg(n),
                      editors::textoValor(rs.value(3)));
            }
            poner(plan_.slotPeso + n, QStringLiteral("PESO%1").arg(n),
                  editors::numeroNoCero(rs.value(4)) + QLatin1Char(' ') +
                      editors::textoValor(rs.value(5)));
            poner(plan_.slotValor + n, QStringLiteral("VALOR%1").arg(n), factura(rs.value(6)));
        }
    }

    const FormularioEnPantalla& datos_;
    const PlanHojas& plan_;
    report::ReportJob& report_;
    const ObservadorHoja& observador_;
};

}  // namespace

// Both languages select the same header table and differ in template, goods table and file name
// suffix. Weight and invoices keep their default slots, 100 to 124 and 125 to 149, so the
// criterion goes behind them in 150 to 174.
PlanHojas planFormularioA(bool ingles) {
    PlanHojas plan;
    plan.ventana = QStringLiteral("Certificado_SGP_A");
    plan.plantilla =
        ingles ? QStringLiteral("FORMULARIOA_E.RPT") : QStringLiteral("FORMULARIOA.RPT");
    plan.tablaSeleccion = QStringLiteral("Formularioa");
    plan.tablaDetalle =
        ingles ? QStringLiteral("FORMULARIOA_DETALLE_E") : QStringLiteral("FORMULARIOA_DETALLE");
    plan.sufijoDocumento = ingles ? QStringLiteral(" (Ingles)") : QString();
    // Box 8 of the form, the origin criterion, in slots no other formula uses.
    plan.slotCrio = 149;
    return plan;
}

// Here the criterion sits before weight and invoices, which move up by 25: criterion 100 to 124,
// weight 125 to 149, invoices 150 to 174. The three bases must stay at least 25 apart.
PlanHojas planFormularioB() {
    PlanHojas plan;
    plan.ventana = QStringLiteral("SCO_Formulario_B");
    plan.plantilla = QStringLiteral("FORMULARIOB.RPT");
    plan.tablaSeleccion = QStringLiteral("Formulariob");
    plan.tablaDetalle = QStringLiteral("FORMULARIOB_DETALLE");
    plan.slotCrio = 99;
    plan.slotPeso = 124;
    plan.slotValor = 149;
    return plan;
}

// A selection formula is plain text without bound parameters, so the certificate number is written
// in as a literal. Rows whose NRO_ORDEN is zero or less are left out, the same condition
// ImprimeSGP counts with.
QString seleccionItemsB(const QString& nroCertificado) {
    return QStringLiteral("{FormularioB_Detalle.NRO_CERTIFICADO} = ") +
           editors::literalTexto(nroCertificado) +
           QStringLiteral("  AND {FormularioB_Detalle.NRO_ORDEN} > 0");
}

void ImprimirHojas(const FormularioEnPantalla& datos, const PlanHojas& plan,
                   const OpcionesImpresion& opciones, report::ReportJob& report,
                   const ObservadorHoja& observador, const QString& informeItems) {
    editors::prepararInforme(report, opciones, plan.plantilla);
    // One command spans the whole page range and the item report, and its document name is built
    // once for all of them.
    printing::PrintCommand comando(nombreDocumento(datos, plan.sufijoDocumento));
    Hojas hojas(datos, plan, report, observador);
    for (int p = opciones.desde; p <= opciones.hasta; ++p) {
        hojas.pagina(p);
    }
    if (!informeItems.isEmpty()) {
        // The last page's formulas stay: the item report reads the selected rows only.
        report.setReportFileName(ModIni::gRutaBase + informeItems);
        // The pages left a selection on the header table, so it has to be replaced before the item
        // report runs.
        report.setSelectionFormula(seleccionItemsB(datos.nroCertificado));
        correr(report, observador);
    }
    // Reached once every run has succeeded; an error raised by a run leaves the function before
    // this line.
    comando.finish();
}

bool ImprimeHojas(const FormularioEnPantalla& datos, const PlanHojas& plan,
                  report::ReportJob& report, const ObservadorHoja& observador,
                  const QString& informeItems) {
    return shell::trapped(
        QStringLiteral("ImprimeCertificado"), shell::Place::Form, plan.ventana, [&] {
            db::Recordset rs = ModIni::AbrirRecordset(
                QStringLiteral("SELECT MAX(PAGINA) FROM %1 WHERE NRO_CERTIFICADO = ?")
                    .arg(plan.tablaDetalle),
                false, {datos.nroCertificado});
            // MAX without GROUP BY returns one row even when nothing matches, holding NULL. The
            // null test is therefore what detects a certificate without goods rows; eof alone
            // would miss it.
            const QVariant ultima = rs.eof() ? QVariant() : rs.value(0);
            if (!ultima.isValid() || ultima.isNull()) {
                ui::MsgBox(QStringLiteral("El certificado esta incompleto, Verifique!"),
                           ui::vbExclamation);
                return;
            }
            const OpcionesImpresion opciones = frmImpresora::Pedir(int(ultima.toDouble()));
            if (opciones.cancelado) {
                return;
            }
            ImprimirHojas(datos, plan, opciones, report, observador, informeItems);
        });
}

bool ImprimeSGP(const FormularioEnPantalla& datos, report::ReportJob& report,
                const ObservadorHoja& observador) {
    return shell::trapped(
        QStringLiteral("ImprimeSGP"), shell::Place::Form, QStringLiteral("SCO_Formulario_B"), [&] {
            // COUNT returns a row even for no items, so the value is read without an eof test.
            const int items = ModIni::AbrirRecordset(
                                  QStringLiteral("SELECT COUNT(*) FROM FORMULARIOB_DETALLE "
                                                 "WHERE NRO_CERTIFICADO = ? AND NRO_ORDEN > 0"),
                                  false, {datos.nroCertificado})
                                  .value(0)
                                  .toInt();
            // Integer division: 4 or 5 items offer 3 pages, and no items still offer 1.
            const OpcionesImpresion opciones = frmImpresora::Pedir(items / 2 + 1);
            if (opciones.cancelado) {
                return;
            }
            editors::prepararInforme(report, opciones, QStringLiteral("FORMULARIOBSGP.RPT"));
            report.setSelectionFormula(seleccionItemsB(datos.nroCertificado));
            // Created after the dialog, so a cancelled print opens no command.
            printing::PrintCommand comando(nombreDocumento(datos, QStringLiteral(" SGP")));
            correr(report, observador);
            comando.finish();
        });
}

bool ImprimeExtrazona(const FormularioEnPantalla& datos, report::ReportJob& report,
                      const ObservadorHoja& observador) {
    return shell::trapped(QStringLiteral("ImprimeCertificado"), shell::Place::Form,
                          QStringLiteral("Certificado_Extrazona"), [&] {
                              // The certificate is a single record without goods rows to count, so
                              // the dialog is offered one page.
                              const OpcionesImpresion opciones = frmImpresora::Pedir(1);
                              if (opciones.cancelado) {
                                  return;
                              }
                              editors::prepararInforme(report, opciones,
                                                       QStringLiteral("FORMULARIOEXTRAZONA.RPT"));
                              report.setSelectionFormula(
                                  QStringLiteral("{Certificados_ExtraZona.NRO_CERTIFICADO} = ") +
                                  editors::literalTexto(datos.nroCertificado));
                              printing::PrintCommand comando(nombreDocumento(datos, QString()));
                              correr(report, observador);
                              comando.finish();
                          });
}

void FinImpresion() {
    ui::MsgBox(QStringLiteral("Finalizó el proceso de impresión."), ui::vbInformation,
               QStringLiteral("Control de Impresión"));
}

}  // namespace sgp
