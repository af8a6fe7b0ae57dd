#pragma once

#include <QString>

struct OpcionesImpresion;
namespace report {
class ReportJob;
}

// What every page-by-page certificate print sets on its report before the first sheet: the
// printer chosen in the print dialog (the current one stays when none has that name), copies,
// margins (all four 0 unless the left slider is above 1), the template in the program's report
// folder, and the program's own connection for the template's reading of the header row.
namespace editors {

void prepararInforme(report::ReportJob& report, const OpcionesImpresion& opciones,
                     const QString& plantilla);

// "Certificado 2-17 Exportaciones del Sur": the PDF printer names its file after it.
QString nombreDocumento(const QString& nroCertificado, const QString& nombre);

}  // namespace editors
