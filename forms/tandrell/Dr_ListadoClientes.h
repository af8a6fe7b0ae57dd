#pragma once

#include <memory>

namespace db {
class Recordset;
}
namespace report {
class ReportJob;
}

namespace tandrell {

// The client list report: the report template "Dr_ListadoClientes" (data/reports, A4) bound
// to the clients' rows: "Listado de Clientes" once at the top, the column captions on every
// page, one entry per client (name, CUIT, address, e-mail, telephones) that grows to its
// longest value, nothing cut. Shown modally in the platform's report preview, which prints
// and exports a PDF.
class Dr_ListadoClientes {
public:
    // The report's statement on "PERSONAL", its rows, and the preview shown modally.
    static void showReport();

    // The report's job over `rows` (fields Nombre, Cuit, Domicilio, Email, Telefonos).
    static std::unique_ptr<report::ReportJob> job(const db::Recordset& rows);
};

}  // namespace tandrell
