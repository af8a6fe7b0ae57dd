/*
 * Prints the client list from rows copied into a recordset of its own. showReport runs the query,
 * flattens the result into one list of values and hands it to job, which binds it to the report
 * file for the modal preview.
 */
#include "tandrell/Dr_ListadoClientes.h"

#include <vector>

#include "db/Recordset.h"
#include "paths/Paths.h"
#include "report/ReportJob.h"
#include "report/ReportPreview.h"
#include "tandrell/basGlobalDeclaracion.h"

namespace tandrell {

namespace {

// The order fixes how the flat value list is cut into rows: with five fields, value 6 is the
// second client's Cuit.
const QStringList& reportFields() {
    static const QStringList fields{QStringLiteral("Nombre"), QStringLiteral("Cuit"),
                                    QStringLiteral("Domicilio"), QStringLiteral("Email"),
                                    QStringLiteral("Telefonos")};
    return fields;
}

}  // namespace

std::unique_ptr<report::ReportJob> Dr_ListadoClientes::job(const db::Recordset& rows) {
    auto job = std::make_unique<report::ReportJob>();
    job->setReportFileName(paths::defaultsFolder() +
                           QStringLiteral("/reports/Dr_ListadoClientes.RPT"));
    job->setDataSource(rows);
    return job;
}

void Dr_ListadoClientes::showReport() {
    const automation::Object rs =
        query(QStringLiteral("PERSONAL"),
              QStringLiteral("SELECT Nombre, Cuit, Domicilio, Email, Telefonos FROM clientes "
                             "ORDER BY Nombre"));
    // The rows are read off the manager's recordset into one the report holds; a Null prints
    // as nothing.
    std::vector<QVariant> values;
    // A Nothing recordset is tested first, so that atEnd is not called on it; the preview then
    // opens with no rows.
    for (; !rs.isNothing() && !atEnd(rs); moveNext(rs)) {
        for (const QString& name : reportFields())
            values.push_back(EsNull(field(rs, name)));
    }
    const db::Recordset rows(db::Recordset::Kind::Static, reportFields(), std::move(values));
    report::ReportPreview::showModal(job(rows), QStringLiteral("Dr_ListadoClientes"),
                                     QStringLiteral("Listado de Clientes"));
}

}  // namespace tandrell
