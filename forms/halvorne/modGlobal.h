#pragma once

#include <QString>

#include "automation/Object.h"

namespace halvorne {

// What the entry class and both windows share, one set in the process, kept while the
// component stays loaded.
struct modGlobal {
    QString ubicacion;            // the base folder, as given (the launcher ends it with "\")
    QString ubicacionDB;          // kept; no step reads it
    automation::Object Conexion;  // the caller's, for the code look-ups
    automation::Object ini;       // Kettrin.clINI, from the first Mostrar on
    automation::Object sistema, manejo;
    QString gDocumento;  // the document to edit; empty when none was chosen
};
modGlobal& module();

// The header values' file in the base folder.
QString archivoDatos();
// The base folder's "out\", where the documents are.
QString carpetaDocumentos();

// The description of a sub-regime or customs-office code in the host's code tables; empty when
// the code is not there. A failure is told in a box and gives the empty text.
QString MostrarSubReg(const QString& codigo);
QString MostrarAduana(const QString& codigo);

}  // namespace halvorne
