/*
 * Collects connection string, mode, statement and parameters from separate calls and uses them
 * when Conectar, CrearRs or Ejecutar runs. Conectar has to come before the other two, and SQL
 * before AgregarParametro, since a new text empties the parameter list. Calls that open, query,
 * compact or link go through reraised, which puts this object's source on their errors. CompactDB
 * and VincularTabla work on the files named to them and need no connection.
 */
#include "database/clManejo.h"

#include <exception>

#include "database/Connection.h"
#include "database/DataTreePaths.h"
#include "database/Recordset.h"
#include "database/StatementParameter.h"
#include "db/Connection.h"
#include "db/ConnectionString.h"
#include "db/DbErrors.h"
#include "db/DbLog.h"
#include "db/Maintenance.h"
#include "vb/VbError.h"

namespace plimsoy {

namespace {

const QString kConectarSource = QStringLiteral("PlimsoyxDLL.clManejo.Conectar");

// CrearRs, Ejecutar and CompactDB all report under this one source, leading blank included.
const QString kCrearRsSource = QStringLiteral(" PlimsoyxDLL.CrearRs");
const QString kVincularSource = QStringLiteral("PlimsoyxDLL.clManejo.VincularTabla::");
const QString kParametroSource = QStringLiteral("PlimsoyxDLL.clManejo.AgregarParametro");

db::Mode modeOf(qint16 mode) {
    switch (mode) {
        case 1:
            return db::Mode::Read;
        case 2:
            return db::Mode::Write;
        case 3:
            return db::Mode::ReadWrite;
        default:
            return db::Mode::Default;
    }
}

// Runs `work`, re-raising whatever fails with the number and description received and the
// source `place` gives for the source received.
template <class F, class S>
auto reraised(F work, S place) -> decltype(work()) {
    // A vb::Error keeps its number and description. Another std::exception carries no number, so
    // it gets db::kProviderError, and `place` receives an empty source.
    try {
        return work();
    } catch (const vb::Error& e) {
        throw e.withSource(place(e.source()));
    } catch (const std::exception& e) {
        throw vb::Error(db::kProviderError, QString::fromLocal8Bit(e.what()), place(QString()));
    }
}

}  // namespace

clManejo::clManejo(QObject* parent) : QObject(parent) {}

clManejo::~clManejo() = default;

void clManejo::CadenaConexion(const QString& valor) {
    connectionString_ = valor;
}

void clManejo::ModoConexion(qint16 valor) {
    // Only stored: a connection already open keeps its mode until the next Conectar.
    mode_ = valor;
}

void clManejo::SQL(const QString& texto) {
    sql_ = texto;
    rows_ = false;
    params_.clear();
}

void clManejo::RsDesconectado(bool valor) {
    command_ = valor;
}

bool clManejo::EstadoConexion() const {
    // connected_ tells that the last Conectar succeeded; isOpen() also notices a Close made
    // through the object GetAssemblyConnection handed out.
    return connected_ && connection_ && connection_->isOpen();
}

void clManejo::Conectar() {
    // Cleared first, so that an open that throws, or an empty connection string, leaves
    // EstadoConexion false.
    connected_ = false;
    if (connectionString_.isEmpty())
        return;
    // A new connection each time; the one held before goes, unless a caller still holds it
    // through GetAssemblyConnection.
    connection_ = std::make_shared<db::Connection>();
    // The cached object wraps the former connection; dropping it makes GetAssemblyConnection build
    // one for the new connection.
    connectionObject_.reset();
    reraised([&] { connection_->open(withDataTreePath(connectionString_), modeOf(mode_)); },
             [](const QString&) { return kConectarSource; });
    connected_ = connection_->isOpen();
}

bool clManejo::CrearRs(QVariant& Rs) {
    // Cleared before anything can fail, so after a refusal or an error RsEstado does not still
    // speak of the previous recordset.
    rows_ = false;
    if (!EstadoConexion())
        return false;
    const db::Recordset::Kind kind =
        command_ ? db::Recordset::Kind::ForwardOnly : db::Recordset::Kind::Static;
    db::Recordset rows = reraised([&] { return connection_->openRecordset(sql_, params_, kind); },
                                  [](const QString&) { return kCrearRsSource; });
    // Has to be read before `rows` is moved from. A recordset just opened stands at bof() only
    // when it has no rows; the caller then still receives the empty recordset, with False.
    const bool hasRows = !rows.bof();
    Rs = QVariant::fromValue(automation::Object::adopt(new Recordset(std::move(rows))));
    rows_ = hasRows;
    return rows_;
}

qint32 clManejo::Ejecutar() {
    if (sql_.isEmpty() || !EstadoConexion())
        return 0;
    const qint64 affected = reraised([&] { return connection_->execute(sql_, params_); },
                                     [](const QString&) { return kCrearRsSource; });
    return qint32(affected);
}

bool clManejo::CompactDB(const QString& DBName, bool Version2000) {
    // One SQLite file format serves both Jet versions the caller may ask for.
    Q_UNUSED(Version2000);
    // A database server keeps its own files: there is nothing here to compact, and that is
    // no failure of the caller's.
    const db::ConnectionString named = db::ConnectionString::parse(DBName);
    // The kind alone does not decide: a bare path such as C:\datos\base.mdb is no Jet connection
    // string either. It has none of these keys, so it goes on to be compacted.
    if (named.kind() == db::ConnectionString::Kind::Odbc &&
        (named.contains(QStringLiteral("Driver")) || named.contains(QStringLiteral("DSN")) ||
         named.contains(QStringLiteral("Server")))) {
        qCInfo(db::lcDb, "Compaction does not apply to a database server; nothing was done.");
        return false;
    }
    reraised([&] { db::compactDatabase(DBName); }, [](const QString&) { return kCrearRsSource; });
    return true;
}

bool clManejo::VincularTabla(const QString& TablaA, const QString& TablaB,
                             const QString& NombreTablaB) {
    // Here the source received is kept: "X" becomes "PlimsoyxDLL.clManejo.VincularTabla::X".
    reraised([&] { db::linkTable(TablaA, TablaB, NombreTablaB); },
             [](const QString& received) { return kVincularSource + received; });
    return true;
}

automation::Object clManejo::GetAssemblyConnection() {
    if (!connection_)
        return {};
    // Built on the first request and kept, so later calls give the same object until Conectar
    // replaces the connection.
    if (connectionObject_.isNothing())
        connectionObject_ = automation::Object::adopt(new Connection(connection_));
    return connectionObject_;
}

void clManejo::AgregarParametro(const QVariant& Valor) {
    // The conversion throws before the append, so a refused value leaves the list as it was.
    params_.append(statementParameter(Valor, kParametroSource));
}

void clManejo::LimpiarParametros() {
    params_.clear();
}

}  // namespace plimsoy
