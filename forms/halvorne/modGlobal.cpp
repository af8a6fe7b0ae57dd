/*
 * Looks up code descriptions over the caller's connection and builds paths from one base folder,
 * all on the single state that module() hands out. Conexion must be set before a look-up, and
 * ubicacion and sistema before a path is asked for, because these functions only read them.
 */
#include "halvorne/modGlobal.h"

#include "automation/Value.h"
#include "formkit/Consultas.h"
#include "ui/MsgBox.h"
#include "vb/Constants.h"
#include "vb/VbError.h"

namespace halvorne {

namespace {

QString barra(const QString& carpeta) {
    return module().sistema.call(QStringLiteral("PonerBarra"), {carpeta}).toString();
}

// A table name cannot be a bound parameter, so tabla is pasted into the SQL and must stay a
// constant from code; both callers pass literals. The code itself is bound.
QString descripcion(const char* tabla, const QString& codigo, const char* seccion) {
    try {
        // The code is compared as text, whatever the clerk typed into it.
        const automation::Object rs = forms::consulta(
            module().Conexion,
            QStringLiteral("SELECT descripcion FROM %1 WHERE id = ?").arg(QLatin1String(tabla)),
            {codigo.trimmed()});
        if (rs.isNothing())
            return QString();
        const QVariant valor =
            rs.call(QStringLiteral("Collect"), {QStringLiteral("descripcion")}).variant();
        // A null description gives the same empty text as a missing row.
        return valor.isNull() ? QString() : valor.toString().trimmed();
    } catch (const vb::Error& e) {
        ui::MsgBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description() +
                       vb::vbCrLf + vb::vbCrLf + QLatin1String(seccion),
                   ui::vbCritical);
        return QString();
    }
}

}  // namespace

modGlobal& module() {
    // Built on the first call, so code that runs during start-up can already use it.
    static modGlobal state;
    return state;
}

QString archivoDatos() {
    // Joined with a separator: a base folder given without one would put the file beside it.
    return barra(module().ubicacion) + QStringLiteral("OM1993Datos.ini");
}

QString carpetaDocumentos() {
    return barra(module().ubicacion) + QStringLiteral("out\\");
}

QString MostrarSubReg(const QString& codigo) {
    return descripcion("sta", codigo, "Seccion [Halvornexdll.modGlobal.MostrarSubReg]");
}

QString MostrarAduana(const QString& codigo) {
    return descripcion("aduana", codigo, "Seccion [Halvornexdll.modGlobal.MostrarAduana]");
}

}  // namespace halvorne
