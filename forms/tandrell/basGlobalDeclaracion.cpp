/*
 * Holds the one ModuleState that the windows share and wraps the services kept in it. A database
 * call goes from query() or execute() through entityConnection(), which asks gv_GVM for the
 * entity's connection, and on to formkit. The number helpers ask gv_GVM how an entity writes
 * decimals. The services must therefore be set in state() before these helpers are used, and
 * releaseServicesAtEnd() arranges for them to be dropped at shutdown.
 */
#include "tandrell/basGlobalDeclaracion.h"

#include <QCoreApplication>

#include "automation/Value.h"
#include "formkit/Consultas.h"
#include "formkit/HostSettings.h"
#include "vb/Conversions.h"
#include "vb/VbError.h"

namespace tandrell {

using automation::Arg;
using automation::Object;

// The local static is built on the first call, so code that runs during static initialization gets
// a complete object too.
ModuleState& state() {
    static ModuleState s;
    return s;
}

namespace {

bool g_releaseAtEndAdded = false;

// Runs while the QCoreApplication is being destroyed. The flag is cleared first so that a later
// application object in the same process can register the routine again.
void releaseServices() {
    g_releaseAtEndAdded = false;
    ModuleState& s = state();
    s.gv_GVM.reset();
    s.gv_Orlwenn.reset();
    s.gv_Jessamy.reset();
}

}  // namespace

// Registers the routine once, however often it is called. Without an application object nothing is
// recorded, so a later call can still register.
void releaseServicesAtEnd() {
    if (g_releaseAtEndAdded || !QCoreApplication::instance())
        return;
    g_releaseAtEndAdded = true;
    qAddPostRoutine(releaseServices);
}

QString baseDatosValue(const QString& value) {
    return value.isEmpty() ? forms::hostPersonalDatabase() : value;
}

Object entityConnection(const QString& entity) {
    const Object& gvm = state().gv_GVM;
    // Error 91 is Visual Basic's "object variable not set", raised here before any call is made on
    // the missing manager.
    if (gvm.isNothing())
        throw vb::Error::standard(91);
    return gvm.call(QStringLiteral("getDataConnectionByEntity"), {entity}).toObject();
}

Object query(const QString& entity, const QString& sql, const QVariantList& params) {
    return forms::consulta(entityConnection(entity), sql, params);
}

qint32 execute(const QString& entity, const QString& sql, const QVariantList& params) {
    return forms::ejecutar(entityConnection(entity), sql, params);
}

// The body should work through the same entity, since the transaction is opened on that entity's
// connection. Whatever type of exception leaves the body, the work is rolled back and the original
// error goes on to the caller.
void inTransaction(const QString& entity, const std::function<void()>& body) {
    const Object connection =
        entityConnection(entity).call(QStringLiteral("GetAssemblyConnection")).toObject();
    connection.call(QStringLiteral("BeginTrans"));
    try {
        body();
    } catch (...) {
        connection.call(QStringLiteral("RollbackTrans"));
        throw;
    }
    connection.call(QStringLiteral("CommitTrans"));
}

QVariant field(const Object& rs, const QString& name) {
    return rs.call(QStringLiteral("Collect"), {name}).variant();
}

bool atEnd(const Object& rs) {
    return rs.get(QStringLiteral("Eof")).toBool();
}

void moveNext(const Object& rs) {
    rs.call(QStringLiteral("MoveNext"));
}

double EsNumero(const QVariant& value) {
    // The service takes its argument by reference, so it gets a copy and the caller's value stays
    // unchanged.
    QVariant v = value;
    return state().gv_Jessamy.call(QStringLiteral("EsNumero"), {Arg::byRef(v)}).toDouble();
}

QString EsNull(const QVariant& value) {
    QVariant v = value;
    return state()
        .gv_Jessamy.call(QStringLiteral("EsNull"), {Arg::byRef(v), Arg::missing()})
        .toString();
}

QString gf_NumeroEntidad(const QVariant& value, const QString& entity) {
    const QString separator =
        state()
            .gv_GVM.call(QStringLiteral("getDecimalSeparatorbyEntity"), {entity})
            .toString()
            .trimmed();
    if (!vb::IsNumeric(value))
        return QStringLiteral("0");
    QString text = value.toString();
    if (!separator.isEmpty()) {
        text.replace(u',', separator);
        text.replace(u'.', separator);
    } else {
        text.replace(u',', u'.');
    }
    return text;
}

QVariant numeroEntidadParam(const QVariant& value, const QString& entity) {
    const QString text = gf_NumeroEntidad(value, entity);
    const QString separator =
        state()
            .gv_GVM.call(QStringLiteral("getDecimalSeparatorbyEntity"), {entity})
            .toString()
            .trimmed();
    QString plain = text;
    if (!separator.isEmpty() && separator != QStringLiteral("."))
        plain.replace(separator, QStringLiteral("."));
    bool ok = false;
    const double number = plain.toDouble(&ok);
    return ok ? QVariant(number) : QVariant(text);
}

QString gf_FormatoNumeroEntidad(const QString& entity, const QString& column,
                                const QString& sample) {
    // The decimals are the characters after the point: "0.00" has length 4 and its point at 1,
    // which gives 2.
    const qsizetype point = sample.indexOf(u'.');
    const qint32 decimals = qint32(point < 0 ? sample.size() : sample.size() - (point + 1));
    // A whole number prints alike under either decimal separator, so the column always takes
    // its place (a sample with decimals would print as another number where "," groups
    // thousands, and the sum would add up a constant).
    const QString marker = QStringLiteral("987654321");
    const QString text =
        state()
            .gv_GVM.call(QStringLiteral("getNumberFormatbyEntity"), {entity, marker, decimals})
            .toString();
    // Whatever the manager wrote around the marker is kept, and the column name takes the marker's
    // place.
    QString expression = text;
    expression.replace(marker, column);
    return expression;
}

QString numberText(double value) {
    return vb::CStr(value);
}

}  // namespace tandrell
