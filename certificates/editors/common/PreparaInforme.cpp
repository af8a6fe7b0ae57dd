/*
 * Turns the choices of the print dialog into settings on a report, and builds a document name from
 * a certificate number and a name.
 */
#include "editorkit/PreparaInforme.h"

#include <QSqlDatabase>

#include "printing/Printer.h"
#include "report/ReportJob.h"
#include "shell/ModIni.h"
#include "shell/frmImpresora.h"

namespace editors {

namespace {

// Position 1 is no margin and each further step adds 100: a slider at 6 gives 500.
int margen(int slider) {
    return (slider - 1) * 100;
}

}  // namespace

void prepararInforme(report::ReportJob& report, const OpcionesImpresion& opciones,
                     const QString& plantilla) {
    // The printer is switched before it is read below; the other way round the report would get
    // the previous printer's driver, name and port.
    if (!opciones.impresora.isEmpty()) {
        printing::SetCurrentPrinter(opciones.impresora);
    }
    const printing::Printer& actual = printing::CurrentPrinter();
    report.setPrinterDriver(actual.driverName());
    report.setPrinterName(actual.deviceName());
    report.setPrinterPort(actual.port());
    report.setCopiesToPrinter(opciones.copias);
    const bool conMargenes = opciones.izquierdo > 1;
    report.setLeftMargin(conMargenes ? margen(opciones.izquierdo) : 0);
    report.setTopMargin(conMargenes ? margen(opciones.superior) : 0);
    report.setRightMargin(conMargenes ? margen(opciones.derecho) : 0);
    report.setBottomMargin(conMargenes ? margen(opciones.inferior) : 0);
    report.setReportFileName(ModIni::gRutaBase + plantilla);
    const QString conexion = ModIni::gConexion.qtConnectionName();
    // The file path stands in when Qt has no connection registered under that name.
    report.setDatabase(QSqlDatabase::contains(conexion) ? conexion : ModIni::gConexion.filePath());
}

QString nombreDocumento(const QString& nroCertificado, const QString& nombre) {
    QString numero = nroCertificado.trimmed();
    // A slash cannot stand in a file name: 2/17 becomes 2-17.
    numero.replace(QLatin1Char('/'), QLatin1Char('-'));
    const QString limpio = nombre.simplified();
    return QStringLiteral("Certificado ") + numero +
           (limpio.isEmpty() ? QString() : QLatin1Char(' ') + limpio);
}

}  // namespace editors
