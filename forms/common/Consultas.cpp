/*
 * Runs SQL through a late-bound database access object and reads the results. Both consulta and
 * ejecutar first pass through preparar, which writes the statement and then adds the parameters in
 * list order.
 */
#include "formkit/Consultas.h"

#include "vb/VbError.h"

namespace forms {

using automation::Arg;
using automation::Object;
using automation::Value;

namespace {

void preparar(const Object& db, const QString& sql, const QVariantList& params) {
    if (db.isNothing())
        throw vb::Error::standard(91);
    // The object may be lent to every borrower of its connection: the statement is written
    // right before each run.
    db.let(QStringLiteral("SQL"), sql);
    for (const QVariant& p : params)
        db.call(QStringLiteral("AgregarParametro"), {Arg(p)});
}

}  // namespace

Object consulta(const Object& db, const QString& sql, const QVariantList& params) {
    preparar(db, sql, params);
    QVariant rs;
    // CrearRs hands the recordset back through rs, which is read only when the call answers true.
    if (!db.call(QStringLiteral("CrearRs"), {Arg::byRef(rs)}).toBool())
        return Object();
    return Value(rs).toObject();
}

qint32 ejecutar(const Object& db, const QString& sql, const QVariantList& params) {
    preparar(db, sql, params);
    return db.call(QStringLiteral("Ejecutar")).toLong();
}

QString columna(const Object& formato, const Object& rs, const QString& name) {
    const QVariant value = rs.call(QStringLiteral("Collect"), {name}).variant();
    return formato.call(QStringLiteral("EsNull"), {Arg(value), Arg::missing()}).toString();
}

// Test the result of consulta for Nothing before passing it here, since a query without rows gives
// no recordset.
qint32 filas(const Object& rs) {
    return rs.get(QStringLiteral("RecordCount")).toLong();
}

bool tablaExiste(const Object& db, const QString& table) {
    try {
        // The condition holds for no row, so no data is fetched. The result is ignored: Nothing
        // still means the table exists, and only an error answers false.
        consulta(db, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 1 = 0"));
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}

}  // namespace forms
