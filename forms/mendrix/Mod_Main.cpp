/*
 * Holds the state shared across the process, with the helpers that build INI paths, open databases
 * and walk recordsets. The path helpers read the state at each call, so INIPath, or ubicacion for
 * the print positions, must be set beforehand. Rows are read with consulta, then finRs before each
 * campo, and siguienteRs to advance.
 */
#include "mendrix/Mod_Main.h"

#include <QRegularExpression>

#include "automation/CreateObject.h"
#include "automation/Value.h"
#include "formkit/ComponentContext.h"
#include "formkit/Consultas.h"
#include "formkit/HostSettings.h"

namespace mendrix {

using automation::Object;

ModuleState& module() {
    static ModuleState state;
    return state;
}

void mo_IniciarLineas() {
    // Sixteen empty texts, so that the lines can be indexed from 1 to 15 without shifting.
    module().gv_OtrosElementos = QStringList(16);
}

QString conBarra(const QString& folder) {
    // "C:\A" becomes "C:\A\", while "C:\A\" comes back as it is; an empty folder becomes "\".
    return folder.endsWith(u'\\') ? folder : folder + u'\\';
}

QString iniCalibracion() {
    return conBarra(module().INIPath) + QStringLiteral("CFG\\MENDRIX.INI");
}

QString iniDatos() {
    // No separator is added here, as setIniPath has already stored INIPath with its final "\".
    return module().INIPath + QStringLiteral("datos.ini");
}

QString iniPosiciones() {
    return module().ubicacion + QStringLiteral("CFG\\MENDRIX.INI");
}

QString rutaSystablas(const QString& personal) {
    QString path = personal;
    // The host's own spelling of its file name varies; the code-table database is beside it
    // whatever the case, never the personal database itself.
    path.replace(QRegularExpression(QStringLiteral("personal\\.mdb"),
                                    QRegularExpression::CaseInsensitiveOption),
                 QStringLiteral("systablas.mdb"));
    return path;
}

namespace {

Object ownDatabase(const QString& path, qint16 mode) {
    Object db = automation::CreateObject(forms::kDatabaseAccessId);
    db.let(QStringLiteral("ModoConexion"), automation::Arg(mode));
    db.let(QStringLiteral("CadenaConexion"), forms::jetConnectionString(path));
    // The mode and the connection string have to be set before this call. Its outcome is not
    // examined here; callers ask conectado.
    db.call(QStringLiteral("Conectar"));
    return db;
}

}  // namespace

Object conexionInternos() {
    return ownDatabase(forms::hostOperationsDatabase(), 1);
}

Object conexionPersonal() {
    return ownDatabase(forms::hostPersonalDatabase(), 1);
}

Object conexionSystablas() {
    return ownDatabase(rutaSystablas(forms::hostPersonalDatabase()), 0);
}

bool conectado(const Object& db) {
    // Nothing is tested first, so that EstadoConexion is not asked of an absent object.
    return !db.isNothing() && db.get(QStringLiteral("EstadoConexion")).toBool();
}

Object consulta(const Object& db, const QString& sql, const QVariantList& params) {
    return forms::consulta(db, sql, params);
}

qint32 ejecutar(const Object& db, const QString& sql, const QVariantList& params) {
    return forms::ejecutar(db, sql, params);
}

QVariant campo(const Object& rs, const QString& name) {
    return rs.call(QStringLiteral("Collect"), {name}).variant();
}

bool finRs(const Object& rs) {
    // consulta gives Nothing when there are no rows, so this one test covers both an empty result
    // and the end of a loop.
    return rs.isNothing() || rs.get(QStringLiteral("EOF")).toBool();
}

void siguienteRs(const Object& rs) {
    rs.call(QStringLiteral("MoveNext"));
}

}  // namespace mendrix
