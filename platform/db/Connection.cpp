#include "db/Connection.h"

#include <odbcinst.h>
#include <sql.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QThread>
#include <QTime>
#include <algorithm>
#include <atomic>
#include <unordered_map>

#include "db/ConnectionString.h"
#include "db/DbErrors.h"
#include "db/DbLog.h"
#include "db/FileHead.h"
#include "db/JetSql.h"
#include "db/Maintenance.h"
#include "db/SqliteFunctions.h"
#include "paths/Paths.h"

namespace db {

Q_LOGGING_CATEGORY(lcDb, "comex.db")

namespace {

const QString kOpen = QStringLiteral("db.Connection.Open");
const QString kExecute = QStringLiteral("db.Connection.Execute");
const QString kRecordset = QStringLiteral("db.Connection.OpenRecordset");
const QString kTransaction = QStringLiteral("db.Connection.Transaction");
// How long a statement on an SQLite file waits for another program's lock.
constexpr int kBusyTimeoutMs = 5000;

// Connections open in the application's thread. Qt's own list of connections is torn down at
// the program's very end, before a connection kept by a component's shared state is destroyed;
// its driver would then find the statements kept here still compiled and could not close the
// file, which stayed open and leaked. Those still open when the application object goes are
// closed then, while the driver is there.
QMutex g_openMutex;
QSet<Connection*> g_open;
bool g_closeAtEndAdded = false;

void closeOpenConnections() {
    QList<Connection*> open;
    {
        QMutexLocker lock(&g_openMutex);
        open = g_open.values();
        g_closeAtEndAdded = false;
    }
    for (Connection* connection : open)
        connection->close();
}

void noteOpen(Connection* connection) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->thread() != QThread::currentThread())
        return;
    QMutexLocker lock(&g_openMutex);
    g_open.insert(connection);
    if (!g_closeAtEndAdded) {
        g_closeAtEndAdded = true;
        qAddPostRoutine(closeOpenConnections);
    }
}

void noteClosed(Connection* connection) {
    QMutexLocker lock(&g_openMutex);
    g_open.remove(connection);
}

QString uniqueName(const void* owner) {
    static std::atomic<quint64> counter{0};
    return QStringLiteral("comex.db.%1.%2")
        .arg(quintptr(owner), 0, 16)
        .arg(counter.fetch_add(1, std::memory_order_relaxed));
}

// What kind of file this is, from its first bytes.
enum class FileKind { Empty, Sqlite, Access, Other };

FileKind fileKind(const QString& path) {
    const std::optional<QByteArray> read = fileHead(path, 32);
    if (!read)
        return FileKind::Other;
    const QByteArray& head = *read;
    if (head.isEmpty())
        return FileKind::Empty;
    if (head.startsWith(QByteArray("SQLite format 3\0", 16)))
        return FileKind::Sqlite;
    static const QByteArray jet("\0\x01\0\0Standard Jet DB", 19);
    static const QByteArray ace("\0\x01\0\0Standard ACE DB", 19);
    if (head.startsWith(jet) || head.startsWith(ace))
        return FileKind::Access;
    return FileKind::Other;
}

bool isDateType(const char* declared) {
    if (!declared)
        return false;
    const QByteArray t = QByteArray(declared).toUpper();
    return t.contains("DATE") || t.contains("TIME");
}

// ODBC's connection string for Qt's driver, which puts "DSN=" in front of a string that names
// neither a driver nor a server: give it the data source's name followed by the other keys.
QString qtOdbcName(const QString& odbc) {
    const ConnectionString cs = ConnectionString::parse(odbc);
    if (cs.contains(QStringLiteral("Driver")) || cs.contains(QStringLiteral("Server")) ||
        !cs.contains(QStringLiteral("DSN")))
        return odbc;
    QStringList rest;
    QString dsn;
    const QStringList parts = odbc.split(QLatin1Char(';'));
    for (const QString& part : parts) {
        const QString key = part.section(QLatin1Char('='), 0, 0).trimmed();
        if (key.compare(QLatin1String("DSN"), Qt::CaseInsensitive) == 0 && dsn.isEmpty())
            dsn = part.section(QLatin1Char('='), 1).trimmed();
        else if (!part.trimmed().isEmpty())
            rest << part.trimmed();
    }
    rest.prepend(dsn);
    return rest.join(QLatin1Char(';'));
}

// How many statement texts a connection keeps compiled, and how many Jet translations.
constexpr int kKeptStatements = 64;
constexpr int kKeptTranslations = 256;

// Statements that change the schema: what was compiled before them is dropped.
bool changesSchema(const QString& sql) {
    const QStringView text = QStringView(sql).trimmed();
    for (const char* word : {"CREATE", "ALTER", "DROP", "ATTACH", "DETACH", "VACUUM"}) {
        const QLatin1StringView w(word);
        if (text.startsWith(w, Qt::CaseInsensitive) &&
            (text.size() == w.size() || !text[w.size()].isLetterOrNumber()))
            return true;
    }
    return false;
}

}  // namespace

struct Connection::Statements {
    struct Kept {
        sqlite3_stmt* stmt = nullptr;
        quint64 used = 0;
        bool busy = false;
    };
    // Node-based, so a statement in use keeps its entry while others come and go.
    std::unordered_map<QString, Kept> kept;
    QHash<QString, QString> translations;
    quint64 clock = 0;

    ~Statements() { clear(); }

    void clear() {
        for (const auto& [text, k] : kept)
            sqlite3_finalize(k.stmt);
        kept.clear();
    }

    // Makes room for one more by finalizing the statement used longest ago.
    void evictOne() {
        auto oldest = kept.end();
        for (auto it = kept.begin(); it != kept.end(); ++it) {
            if (!it->second.busy && (oldest == kept.end() || it->second.used < oldest->second.used))
                oldest = it;
        }
        if (oldest != kept.end()) {
            sqlite3_finalize(oldest->second.stmt);
            kept.erase(oldest);
        }
    }
};

// Hands a kept statement back ready for its next run, and lets go of the read lock that a
// statement left half-read would hold against other programs.
class Connection::StatementUse {
public:
    StatementUse(sqlite3_stmt* stmt, Statements::Kept* kept) : stmt_(stmt), kept_(kept) {}
    ~StatementUse() {
        if (kept_) {
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
            kept_->busy = false;
        } else {
            sqlite3_finalize(stmt_);
        }
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_;
    Statements::Kept* kept_;
};

Connection::Connection() : statements_(std::make_unique<Statements>()) {}

Connection::~Connection() {
    close();
}

const QString& Connection::translated(const QString& sql) {
    auto it = statements_->translations.constFind(sql);
    if (it != statements_->translations.constEnd())
        return *it;
    if (statements_->translations.size() >= kKeptTranslations)
        statements_->translations.clear();
    return *statements_->translations.insert(sql, translateJetSql(sql, dialect_));
}

void Connection::forgetStatements() {
    statements_->clear();
}

void Connection::fail(const QString& source, const QString& description) const {
    throw vb::Error(kProviderError, description, source);
}

// A table that is not there usually means the wrong or an empty file was opened (a zero-byte
// database opens without complaint): the clerk needs to know which file.
void Connection::failSqlite(const QString& source) const {
    QString description = QString::fromUtf8(sqlite3_errmsg(sqlite_));
    // The clerk reads why a save failed, and where, before the engine's own words.
    if ((sqlite3_errcode(sqlite_) & 0xff) == SQLITE_READONLY)
        description = QStringLiteral(
                          "La base de datos es de solo lectura: no se guardó ningún "
                          "cambio en '%1' (%2)")
                          .arg(QDir::toNativeSeparators(filePath_), description);
    else if (description.startsWith(QLatin1String("no such table")) && !filePath_.isEmpty())
        description +=
            QStringLiteral(" (base de datos '%1')").arg(QDir::toNativeSeparators(filePath_));
    fail(source, description);
}

namespace {

// The SQLSTATE of the failure a Qt ODBC handle has just reported (Qt keeps only the driver's
// own number); empty when there is none.
QString odbcState(SQLSMALLINT kind, const QVariant& handle) {
    if (!handle.isValid() || handle.metaType() != QMetaType::fromType<SQLHANDLE>())
        return {};
    SQLHANDLE h = *static_cast<const SQLHANDLE*>(handle.constData());
    if (!h)
        return {};
    SQLCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLCHAR text[8];
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(
            SQLGetDiagRec(kind, h, 1, state, &native, text, SQLSMALLINT(sizeof text), &length)))
        return {};
    return QString::fromLatin1(reinterpret_cast<const char*>(state), 5);
}

QString statementState(const QSqlQuery& query) {
    return query.result() ? odbcState(SQL_HANDLE_STMT, query.result()->handle()) : QString();
}

// Class 08 is the connection exceptions; every other failure leaves the connection usable.
bool isConnectionState(const QString& state) {
    return state.startsWith(QLatin1String("08"));
}

// Whether the connection string names the PostgreSQL driver, itself or through its data source.
bool namesPostgresDriver(const QString& odbc) {
    const ConnectionString cs = ConnectionString::parse(odbc);
    QString driver = cs.value(QStringLiteral("Driver"));
    if (driver.isEmpty() && cs.contains(QStringLiteral("DSN"))) {
        char buffer[512] = {};
        SQLGetPrivateProfileString(cs.value(QStringLiteral("DSN")).toLocal8Bit().constData(),
                                   "Driver", "", buffer, int(sizeof buffer), "odbc.ini");
        driver = QString::fromLocal8Bit(buffer);
    }
    return driver.contains(QLatin1String("psql"), Qt::CaseInsensitive) ||
           driver.contains(QLatin1String("postgres"), Qt::CaseInsensitive);
}

// psqlODBC's rollback on error: statement level, whatever the data source or the string ask
// ("Protocol" is also spelled "A1"). At transaction level a failed statement would silently
// take the writes before it along, and with none the server refuses the rest of the
// transaction.
QString withStatementRollback(const QString& odbc) {
    return ConnectionString::withKey(odbc, QStringLiteral("Protocol"), QStringLiteral("7.4-2"),
                                     {QStringLiteral("A1")});
}

}  // namespace

namespace {

// What a clerk reads first of a server's error, in the system's language; the server's own
// text follows it for whoever mends the cause. By the SQLSTATE's class where one is enough.
QString serverErrorLead(const QString& state) {
    static const QHash<QString, QString> exact = {
        {QStringLiteral("23505"), QStringLiteral("Ya existe un registro con esa clave")},
        {QStringLiteral("23502"), QStringLiteral("Falta un dato obligatorio")},
        {QStringLiteral("23503"), QStringLiteral("El registro está relacionado con otros datos")},
        {QStringLiteral("22001"),
         QStringLiteral("El texto es más largo de lo que admite la base de datos")},
        {QStringLiteral("40001"),
         QStringLiteral("Otro puesto modificó los mismos datos; intente de nuevo")},
        {QStringLiteral("40P01"),
         QStringLiteral("Otro puesto modificó los mismos datos; intente de nuevo")},
        {QStringLiteral("55P03"), QStringLiteral("Los datos están bloqueados por otro puesto")},
        {QStringLiteral("57014"), QStringLiteral("Los datos están bloqueados por otro puesto")},
        {QStringLiteral("42P01"), QStringLiteral("No existe la tabla en la base de datos")},
        {QStringLiteral("42703"), QStringLiteral("No existe la columna en la base de datos")},
        {QStringLiteral("42501"), QStringLiteral("El usuario no tiene permiso sobre esos datos")},
        {QStringLiteral("53100"),
         QStringLiteral("El servidor de base de datos no tiene espacio en disco")},
        {QStringLiteral("25006"), QStringLiteral("La base de datos es de solo lectura")},
    };
    if (const auto found = exact.constFind(state); found != exact.constEnd())
        return *found;
    if (state.startsWith(QLatin1String("28")))
        return QStringLiteral("El servidor de base de datos rechazó el usuario o la contraseña");
    if (state.startsWith(QLatin1String("22")))
        return QStringLiteral("Un dato no es válido para la base de datos");
    if (state.startsWith(QLatin1String("42")))
        return QStringLiteral("La sentencia no es válida para la base de datos");
    return QStringLiteral("Error del servidor de base de datos");
}

}  // namespace

void Connection::failOdbc(const QString& source, const QSqlError& error, const QString& state) {
    if (backend_ == Backend::Odbc && (lost_ || isConnectionState(state) || probeLost())) {
        lost_ = true;
        fail(source,
             inTransaction_
                 ? QStringLiteral("Se perdió la conexión con el servidor de base de datos; la "
                                  "operación no se realizó y la transacción se perdió (%1)")
                       .arg(driverMessage(error))
                 : QStringLiteral("Se perdió la conexión con el servidor de base de datos; la "
                                  "operación puede haberse realizado o no: verifique antes de "
                                  "repetirla (%1)")
                       .arg(driverMessage(error)));
    }
    if (backend_ == Backend::Odbc)
        fail(source, serverErrorLead(state) + QStringLiteral(": ") + driverMessage(error));
    fail(source, driverMessage(error));
}

// After a failed statement: whether the server still answers. Drivers do not always give a
// connection state for a lost connection (psqlODBC reports a failed internal savepoint, for
// one); a statement of its own does.
bool Connection::probeLost() {
    if (dialect_ != SqlDialect::PostgreSql)
        return false;
    QSqlQuery probe(database());
    return !probe.exec(QStringLiteral("SELECT 1")) && isConnectionState(statementState(probe));
}

// A connection found lost is opened again for the next statement outside a transaction, as a
// clerk expects once the server is back; inside one, the transaction is gone and every
// statement fails until it is rolled back.
void Connection::reconnectIfLost(const QString& source) {
    if (!lost_ || inTransaction_)
        return;
    QSqlDatabase db = database();
    db.close();
    if (!db.open())
        fail(source, QStringLiteral("Se perdió la conexión con el servidor de base de datos y no "
                                    "se pudo volver a establecer (%1)")
                         .arg(driverMessage(db.lastError())));
    lost_ = false;
    forgetStatements();
    if (dialect_ == SqlDialect::PostgreSql)
        preparePostgres();
}

QString Connection::driverMessage(const QSqlError& error) const {
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    if (text.isEmpty())
        text = QStringLiteral("Unspecified error");
    for (const QString& secret : secrets_)
        text.replace(secret, QStringLiteral("***"));
    return text;
}

void Connection::open(const QString& connectionString, Mode mode) {
    close();
    const ConnectionString cs = ConnectionString::parse(connectionString);
    switch (cs.kind()) {
        case ConnectionString::Kind::Empty:
            fail(kOpen, QStringLiteral("The connection string is empty."));
        case ConnectionString::Kind::File:
            openFile(cs.dataSource(), mode);
            break;
        case ConnectionString::Kind::Odbc:
            openOdbc(cs.odbcString(), mode, cs.secrets());
            break;
    }
}

void Connection::openFile(const QString& dataSource, Mode mode) {
    if (dataSource.trimmed().isEmpty())
        fail(kOpen, QStringLiteral("The connection string names no database file."));
    const QString path = QFileInfo(paths::resolve(dataSource.trimmed())).absoluteFilePath();
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        fail(kOpen, QStringLiteral("Could not find file '%1'.").arg(path));
    switch (fileKind(path)) {
        case FileKind::Access:
            fail(kOpen, QStringLiteral("'%1' is an Access database. This system keeps its "
                                       "databases in SQLite files: convert it to SQLite first.")
                            .arg(path));
        case FileKind::Other:
            fail(kOpen, QStringLiteral("Unrecognized database format '%1'.").arg(path));
        case FileKind::Empty:
        case FileKind::Sqlite:
            break;
    }

    const QString name = uniqueName(this);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        if (!db.isValid()) {
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            fail(kOpen, QStringLiteral("The SQLite driver of Qt SQL is not installed."));
        }
        readOnly_ = mode == Mode::Read || !info.isWritable();
        db.setDatabaseName(path);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
        if (readOnly_)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db.setConnectOptions(options);
        QString error;
        if (!db.open()) {
            error =
                QStringLiteral("Could not open '%1': %2").arg(path, driverMessage(db.lastError()));
        } else {
            const QVariant handle = db.driver()->handle();
            if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
                sqlite_ = *static_cast<sqlite3* const*>(handle.constData());
            if (!registerJetFunctions(sqlite_))
                error = QStringLiteral("Could not prepare '%1' for use.").arg(path);
        }
        if (!error.isEmpty()) {
            sqlite_ = nullptr;
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            fail(kOpen, error);
        }
        QSqlQuery(db).exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    }
    name_ = name;
    noteOpen(this);
    filePath_ = path;
    backend_ = Backend::Sqlite;
    attachLinkedTables(*this);
}

bool Connection::refusesWrites() {
    if (backend_ != Backend::Sqlite || !sqlite_ || inTransaction_)
        return false;
    if (sqlite3_db_readonly(sqlite_, "main") == 1)
        return true;
    // Setting the user version to the value it has dirties the first page, which needs the
    // journal: the one write that shows whether the folder lets SQLite make it.
    const int version = [this] {
        sqlite3_stmt* read = nullptr;
        int v = 0;
        if (sqlite3_prepare_v2(sqlite_, "PRAGMA user_version", -1, &read, nullptr) == SQLITE_OK &&
            sqlite3_step(read) == SQLITE_ROW)
            v = sqlite3_column_int(read, 0);
        sqlite3_finalize(read);
        return v;
    }();
    sqlite3_busy_timeout(sqlite_, 0);
    int rc = sqlite3_exec(sqlite_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        const QByteArray probe = "PRAGMA user_version = " + QByteArray::number(version);
        rc = sqlite3_exec(sqlite_, probe.constData(), nullptr, nullptr, nullptr);
        sqlite3_exec(sqlite_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_busy_timeout(sqlite_, kBusyTimeoutMs);
    const int primary = rc & 0xff;
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

void Connection::openOdbc(const QString& odbcString, Mode mode, const QStringList& secrets) {
    const QString odbc =
        namesPostgresDriver(odbcString) ? withStatementRollback(odbcString) : odbcString;
    connectOdbc(odbc, mode, secrets);
    if (dialect_ == SqlDialect::PostgreSql && odbc != withStatementRollback(odbc)) {
        // A data source whose driver was not known before connecting: again, asking for it.
        close();
        connectOdbc(withStatementRollback(odbc), mode, secrets);
    }
    if (dialect_ == SqlDialect::PostgreSql) {
        try {
            preparePostgres();
        } catch (const vb::Error&) {
            close();
            throw;
        }
    }
}

void Connection::connectOdbc(const QString& odbc, Mode mode, const QStringList& secrets) {
    const QString name = uniqueName(this);
    secrets_ = secrets;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
        if (!db.isValid()) {
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            secrets_.clear();
            fail(kOpen, QStringLiteral("The ODBC driver of Qt SQL is not installed."));
        }
        db.setDatabaseName(qtOdbcName(odbc));
        readOnly_ = mode == Mode::Read;
        if (readOnly_)
            db.setConnectOptions(QStringLiteral("SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY"));
        if (!db.open()) {
            const QString error = QStringLiteral("ODBC: %1").arg(driverMessage(db.lastError()));
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            secrets_.clear();
            fail(kOpen, error);
        }
    }
    name_ = name;
    noteOpen(this);
    backend_ = Backend::Odbc;
    dialect_ = database().driver()->dbmsType() == QSqlDriver::PostgreSQL ? SqlDialect::PostgreSql
                                                                         : SqlDialect::Other;
}

// Jet's Val as a function of this session (a temporary function needs no rights on the
// database's schemas), and the wait for locked rows that SQLite connections have.
void Connection::preparePostgres() {
    static const QStringList setup{
        QStringLiteral("SET lock_timeout = '5s'"),
        QStringLiteral(
            "CREATE OR REPLACE FUNCTION pg_temp.comex_val(t text) RETURNS double precision "
            "LANGUAGE plpgsql IMMUTABLE AS $$\n"
            "DECLARE s text; m text[]; r double precision; d text; k int;\n"
            "BEGIN\n"
            "  IF t IS NULL THEN RETURN NULL; END IF;\n"
            "  s := regexp_replace(t, '[ \\t\\n\\r]', '', 'g');\n"
            "  IF s ~* '^&H' THEN\n"
            "    d := upper(substring(s from '^&[Hh]([0-9A-Fa-f]+)'));\n"
            "    IF d IS NULL THEN RETURN 0; END IF;\n"
            "    r := 0;\n"
            "    FOR k IN 1..length(d) LOOP\n"
            "      r := r * 16 + position(substr(d, k, 1) in '0123456789ABCDEF') - 1;\n"
            "    END LOOP;\n"
            "  ELSIF s ~* '^&O' THEN\n"
            "    d := substring(s from '^&[Oo]([0-7]+)');\n"
            "    IF d IS NULL THEN RETURN 0; END IF;\n"
            "    r := 0;\n"
            "    FOR k IN 1..length(d) LOOP r := r * 8 + substr(d, k, 1)::int; END LOOP;\n"
            "  ELSE\n"
            "    m := regexp_match(s, '^([-+]?)([0-9]*)(\\.[0-9]*)?(?:[eEdD]([-+]?[0-9]+))?');\n"
            "    IF m IS NULL OR (m[2] = '' AND coalesce(m[3], '.') = '.') THEN RETURN 0; END IF;\n"
            "    r := (m[1] || '0' || m[2] || CASE WHEN coalesce(m[3], '.') = '.' THEN '' "
            "ELSE m[3] END)::double precision;\n"
            "    IF m[4] IS NOT NULL THEN r := r * power(10::double precision, m[4]::int); END "
            "IF;\n"
            "    RETURN r;\n"
            "  END IF;\n"
            "  IF length(d) <= 4 AND r >= 32768 THEN RETURN r - 65536; END IF;\n"
            "  IF length(d) <= 8 AND r >= 2147483648 THEN RETURN r - 4294967296; END IF;\n"
            "  RETURN r;\n"
            "END $$"),
        QStringLiteral("CREATE OR REPLACE FUNCTION pg_temp.comex_val(v double precision) "
                       "RETURNS double precision LANGUAGE sql IMMUTABLE AS 'SELECT v'")};
    QSqlDatabase db = database();
    // The driver leaves the access mode to the server.
    const QStringList readOnly{
        QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY")};
    for (const QString& sql : setup + (readOnly_ ? readOnly : QStringList())) {
        QSqlQuery q(db);
        if (!q.exec(sql))
            failOdbc(kOpen, q.lastError(), statementState(q));
    }
}

QVariant Connection::lastInsertId() {
    return lastInsertId_;
}

void Connection::close() {
    if (name_.isEmpty())
        return;
    noteClosed(this);
    forgetStatements();
    // Translations belong to the dialect: the next open may reach another engine.
    statements_->translations.clear();
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (inTransaction_ && db.isOpen()) {
            if (backend_ == Backend::Sqlite)
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            else
                db.rollback();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
    name_.clear();
    filePath_.clear();
    secrets_.clear();
    sqlite_ = nullptr;
    backend_ = Backend::None;
    dialect_ = SqlDialect::Sqlite;
    lost_ = false;
    readOnly_ = false;
    inTransaction_ = false;
    lastInsertId_ = QVariant();
}

QSqlDatabase Connection::database() const {
    if (name_.isEmpty())
        return QSqlDatabase();
    return QSqlDatabase::database(name_, false);
}

QVariant Connection::bound(const Param& param) const {
    const QVariant& v = param.value();
    switch (param.kind()) {
        case Param::Kind::Null:
            return QVariant(QMetaType::fromType<QString>());
        case Param::Kind::Text:
        case Param::Kind::Integer:
        case Param::Kind::Double:
            return v;
        case Param::Kind::Date:
            if (backend_ == Backend::Sqlite)
                return v.toDate().toString(Qt::ISODate);
            return v;
        case Param::Kind::DateTime:
            if (backend_ == Backend::Sqlite)
                return sqliteDateText(v.toDateTime());
            return v;
    }
    return v;
}

QSqlQuery Connection::prepared(const QString& sql, const Params& params, const QString& source) {
    if (!isOpen())
        throw connectionClosed(source);
    if (sql.trimmed().isEmpty())
        fail(source, QStringLiteral("Command text was not set for the command object."));
    reconnectIfLost(source);
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!query.prepare(translated(sql)))
        failOdbc(source, query.lastError(), statementState(query));
    for (const Param& p : params)
        query.addBindValue(bound(p));
    if (!query.exec())
        failOdbc(source, query.lastError(), statementState(query));
    return query;
}

void Connection::checkTransactionAlive() const {
    if (transactionEndedByDatabase())
        throw vb::Error(kTransactionError,
                        QStringLiteral("La base de datos terminó la transacción tras un error y "
                                       "deshizo sus cambios; debe anularse antes de seguir."),
                        kTransaction);
}

bool Connection::transactionEndedByDatabase() const {
    return inTransaction_ && backend_ == Backend::Sqlite && sqlite_ &&
           sqlite3_get_autocommit(sqlite_) != 0;
}

qint64 Connection::execute(const QString& sql, const Params& params) {
    checkTransactionAlive();
    if (backend_ == Backend::Sqlite && sqlite_)
        return sqliteExecute(sql, params);
    QSqlQuery query = prepared(sql, params, kExecute);
    // The server's lastval() may be another table's (a trigger's insert, a key the statement
    // gave itself): no key rather than a wrong one.
    lastInsertId_ = dialect_ != SqlDialect::PostgreSql &&
                            database().driver()->hasFeature(QSqlDriver::LastInsertId)
                        ? query.lastInsertId()
                        : QVariant();
    return qMax(0, query.numRowsAffected());
}

qint64 Connection::sqliteExecute(const QString& sql, const Params& params) {
    const sqlite3_int64 before = sqlite3_total_changes64(sqlite_);
    {
        const std::unique_ptr<StatementUse> use = sqliteStatement(sql, params, kExecute);
        const int rc = sqlite3_step(use->get());
        if (rc != SQLITE_DONE && rc != SQLITE_ROW)
            failSqlite(kExecute);
    }
    if (changesSchema(sql))
        forgetStatements();
    // sqlite3_changes keeps the count of the last insert, update or delete: only trust it
    // when this statement changed something.
    const qint64 rows = sqlite3_total_changes64(sqlite_) != before ? sqlite3_changes64(sqlite_) : 0;
    lastInsertId_ = qint64(sqlite3_last_insert_rowid(sqlite_));
    return rows;
}

Recordset Connection::openRecordset(const QString& sql, const Params& params,
                                    Recordset::Kind kind) {
    checkTransactionAlive();
    if (backend_ == Backend::Sqlite && sqlite_)
        return sqliteRecordset(sql, params, kind);

    QSqlQuery query = prepared(sql, params, kRecordset);
    const QSqlRecord record = query.record();
    const int columns = record.count();
    QStringList names;
    names.reserve(columns);
    for (int i = 0; i < columns; ++i)
        names << record.fieldName(i);

    std::vector<QVariant> values;
    values.reserve(size_t(columns) * 64);
    while (query.next()) {
        for (int i = 0; i < columns; ++i) {
            QVariant v = query.value(i);
            if (v.isNull()) {
                values.emplace_back();
                continue;
            }
            switch (v.typeId()) {
                case QMetaType::Int:
                case QMetaType::UInt:
                case QMetaType::Short:
                case QMetaType::UShort:
                case QMetaType::Long:
                    v = v.toLongLong();
                    break;
                case QMetaType::Float:
                    v = v.toDouble();
                    break;
                case QMetaType::QDateTime:
                    // A day without a time of day reads as a day, as from an SQLite file.
                    if (v.toDateTime().time() == QTime(0, 0))
                        v = v.toDateTime().date();
                    break;
                default:
                    break;
            }
            values.push_back(std::move(v));
        }
    }
    if (query.lastError().isValid())
        failOdbc(kRecordset, query.lastError(), statementState(query));
    return Recordset(kind, std::move(names), std::move(values));
}

// Reads SQLite rows straight from the library: Qt's row cache would double the time a clerk
// waits for a long list.
std::unique_ptr<Connection::StatementUse> Connection::sqliteStatement(const QString& sql,
                                                                      const Params& params,
                                                                      const QString& source) {
    if (!isOpen())
        throw connectionClosed(source);
    if (sql.trimmed().isEmpty())
        fail(source, QStringLiteral("Command text was not set for the command object."));
    const QString& text = translated(sql);
    Statements& s = *statements_;
    std::unique_ptr<StatementUse> use;
    auto found = s.kept.find(text);
    if (found != s.kept.end() && !found->second.busy) {
        found->second.busy = true;
        found->second.used = ++s.clock;
        use = std::make_unique<StatementUse>(found->second.stmt, &found->second);
    } else {
        // A text already running (a statement inside another) gets a statement of its own.
        const bool keep = found == s.kept.end();
        sqlite3_stmt* stmt = nullptr;
        const void* tail = nullptr;
        if (sqlite3_prepare16_v3(sqlite_, text.utf16(), int(text.size() * sizeof(char16_t)),
                                 keep ? SQLITE_PREPARE_PERSISTENT : 0, &stmt, &tail) != SQLITE_OK) {
            sqlite3_finalize(stmt);
            failSqlite(source);
        }
        if (!stmt)  // only blanks or a comment
            fail(source, QStringLiteral("Command text was not set for the command object."));
        const auto* rest = static_cast<const QChar*>(tail);
        const auto* end = reinterpret_cast<const QChar*>(text.utf16()) + text.size();
        if (rest && !QStringView(rest, end).trimmed().isEmpty() &&
            QStringView(rest, end).trimmed() != QLatin1String(";")) {
            sqlite3_finalize(stmt);
            fail(source, QStringLiteral("Unable to run several statements at a time."));
        }
        if (keep) {
            if (int(s.kept.size()) >= kKeptStatements)
                s.evictOne();
            Statements::Kept& kept = s.kept[text];
            kept = Statements::Kept{stmt, ++s.clock, true};
            use = std::make_unique<StatementUse>(stmt, &kept);
        } else {
            use = std::make_unique<StatementUse>(stmt, nullptr);
        }
    }

    sqlite3_stmt* stmt = use->get();
    if (sqlite3_bind_parameter_count(stmt) != int(params.size()))
        fail(source, QStringLiteral("Parameter count mismatch"));
    for (int i = 0; i < int(params.size()); ++i) {
        const QVariant v = bound(params[i]);
        int rc = SQLITE_OK;
        if (v.isNull()) {
            rc = sqlite3_bind_null(stmt, i + 1);
        } else {
            switch (v.typeId()) {
                case QMetaType::LongLong:
                case QMetaType::Int:
                case QMetaType::UInt:
                case QMetaType::Long:
                case QMetaType::Short:
                case QMetaType::UShort:
                case QMetaType::Bool:
                    rc = sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
                    break;
                case QMetaType::Double:
                case QMetaType::Float:
                    rc = sqlite3_bind_double(stmt, i + 1, v.toDouble());
                    break;
                case QMetaType::QByteArray: {
                    const QByteArray b = v.toByteArray();
                    rc = sqlite3_bind_blob(stmt, i + 1, b.constData(), int(b.size()),
                                           SQLITE_TRANSIENT);
                    break;
                }
                default: {
                    // As UTF-8: SQLite reads a leading U+FEFF of a UTF-16 text as its byte
                    // order and drops it, and the stored value must be the typed one.
                    const QByteArray t = v.toString().toUtf8();
                    rc = sqlite3_bind_text(stmt, i + 1, t.constData(), int(t.size()),
                                           SQLITE_TRANSIENT);
                    break;
                }
            }
        }
        if (rc != SQLITE_OK)
            failSqlite(source);
    }
    return use;
}

// Reads SQLite rows straight from the library: Qt's row cache would double the time a clerk
// waits for a long list.
Recordset Connection::sqliteRecordset(const QString& sql, const Params& params,
                                      Recordset::Kind kind) {
    const std::unique_ptr<StatementUse> use = sqliteStatement(sql, params, kRecordset);
    sqlite3_stmt* stmt = use->get();
    // The first step compiles the statement again when its tables changed since it was kept:
    // only then are its columns known.
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        failSqlite(kRecordset);
    const int columns = sqlite3_column_count(stmt);
    QStringList names;
    names.reserve(columns);
    std::vector<bool> dateColumn(size_t(columns), false);
    for (int i = 0; i < columns; ++i) {
        names << QString::fromUtf8(sqlite3_column_name(stmt, i));
        dateColumn[size_t(i)] = isDateType(sqlite3_column_decltype(stmt, i));
    }

    std::vector<QVariant> values;
    values.reserve(size_t(columns) * 64);
    for (; rc == SQLITE_ROW; rc = sqlite3_step(stmt)) {
        for (int i = 0; i < columns; ++i) {
            switch (sqlite3_column_type(stmt, i)) {
                case SQLITE_NULL:
                    values.emplace_back();
                    break;
                case SQLITE_INTEGER:
                    values.emplace_back(qlonglong(sqlite3_column_int64(stmt, i)));
                    break;
                case SQLITE_FLOAT:
                    values.emplace_back(sqlite3_column_double(stmt, i));
                    break;
                case SQLITE_BLOB: {
                    const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt, i));
                    values.emplace_back(QByteArray(p, sqlite3_column_bytes(stmt, i)));
                    break;
                }
                default: {
                    const auto* p = static_cast<const char16_t*>(sqlite3_column_text16(stmt, i));
                    QString t = p ? QString(reinterpret_cast<const QChar*>(p),
                                            sqlite3_column_bytes16(stmt, i) / 2)
                                  : QString(0, QChar());
                    if (dateColumn[size_t(i)]) {
                        QVariant date = fromSqliteDateText(t);
                        if (date.isValid()) {
                            values.push_back(std::move(date));
                            break;
                        }
                    }
                    values.emplace_back(std::move(t));
                    break;
                }
            }
        }
    }
    if (rc != SQLITE_DONE)
        failSqlite(kRecordset);
    return Recordset(kind, std::move(names), std::move(values));
}

void Connection::beginTransaction(Access access) {
    if (!isOpen())
        throw connectionClosed(kTransaction);
    if (inTransaction_)
        throw vb::Error(kTransactionError, QStringLiteral("A transaction is already in progress."),
                        kTransaction);
    QSqlDatabase db = database();
    if (backend_ == Backend::Sqlite) {
        QSqlQuery q(db);
        const bool reading = readOnly_ || access == Access::Read;
        if (!q.exec(reading ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE")))
            fail(kTransaction, driverMessage(q.lastError()));
    } else {
        reconnectIfLost(kTransaction);
        if (!db.transaction())
            failOdbc(kTransaction, db.lastError(),
                     odbcState(SQL_HANDLE_DBC, db.driver()->handle()));
        if (dialect_ == SqlDialect::PostgreSql) {
            // A mark that lives as long as this transaction on the server (see commit).
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("SET LOCAL comex.transaction = 'open'"))) {
                const QString state = statementState(q);
                db.rollback();
                failOdbc(kTransaction, q.lastError(), state);
            }
        }
    }
    inTransaction_ = true;
}

// Whether the transaction begun here is still the server's open one. The server (or the
// driver for it) may have ended it after an error; a COMMIT would then report success for
// what was rolled back, or commit only the statements after the end.
bool Connection::serverTransactionAlive(QString* state) {
    QSqlQuery q(database());
    if (q.exec(QStringLiteral("SELECT current_setting('comex.transaction', true)")) && q.next())
        return q.value(0).toString() == QLatin1String("open");
    *state = statementState(q);
    return false;
}

void Connection::commitTransaction() {
    if (!inTransaction_)
        throw vb::Error(kTransactionError,
                        QStringLiteral("You tried to commit or rollback a transaction without "
                                       "first beginning a transaction."),
                        kTransaction);
    if (transactionEndedByDatabase()) {
        inTransaction_ = false;
        throw vb::Error(kTransactionError,
                        QStringLiteral("La base de datos terminó la transacción tras un error y "
                                       "deshizo sus cambios; no se grabó nada."),
                        kTransaction);
    }
    QSqlDatabase db = database();
    if (backend_ == Backend::Odbc && lost_) {
        // The driver forgot the transaction with the connection and would report success.
        inTransaction_ = false;
        db.rollback();
        fail(kTransaction,
             QStringLiteral("Se perdió la conexión con el servidor de base de datos; "
                            "la transacción no se confirmó y no se grabó nada de ella."));
    }
    QString state;
    if (dialect_ == SqlDialect::PostgreSql && !serverTransactionAlive(&state)) {
        inTransaction_ = false;
        db.rollback();
        if (isConnectionState(state) || probeLost()) {
            lost_ = true;
            fail(kTransaction,
                 QStringLiteral("Se perdió la conexión con el servidor de base de datos; "
                                "la transacción no se confirmó y no se grabó nada de ella."));
        }
        throw vb::Error(kTransactionError,
                        QStringLiteral("La base de datos terminó la transacción tras un error y "
                                       "deshizo sus cambios; no se grabó nada."),
                        kTransaction);
    }
    if (backend_ == Backend::Sqlite) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("COMMIT")))
            fail(kTransaction, driverMessage(q.lastError()));
    } else if (!db.commit()) {
        // The server ends a transaction whose commit failed (or lost it with the connection):
        // nothing of it was written, and there is nothing left to roll back.
        inTransaction_ = false;
        const QSqlError error = db.lastError();
        const QString commitState = odbcState(SQL_HANDLE_DBC, db.driver()->handle());
        db.rollback();
        failOdbc(kTransaction, error, commitState);
    }
    inTransaction_ = false;
}

void Connection::rollbackTransaction() {
    if (!inTransaction_)
        throw vb::Error(kTransactionError,
                        QStringLiteral("You tried to commit or rollback a transaction without "
                                       "first beginning a transaction."),
                        kTransaction);
    inTransaction_ = false;
    QSqlDatabase db = database();
    if (backend_ == Backend::Sqlite) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("ROLLBACK")) && sqlite3_get_autocommit(sqlite_) == 0)
            fail(kTransaction, driverMessage(q.lastError()));
    } else if (!db.rollback() && !lost_) {
        failOdbc(kTransaction, db.lastError(), odbcState(SQL_HANDLE_DBC, db.driver()->handle()));
    }
}

Transaction::Transaction(Connection& connection, Connection::Access access)
    : connection_(connection) {
    connection_.beginTransaction(access);
}

Transaction::~Transaction() {
    if (done_ || !connection_.inTransaction())
        return;
    try {
        connection_.rollbackTransaction();
    } catch (const vb::Error& e) {
        // Nothing sensible to do while unwinding; SQLite has dropped the transaction anyway.
        qCWarning(lcDb, "Rolling back an abandoned transaction failed: %s",
                  qPrintable(e.description()));
    }
}

void Transaction::commit() {
    connection_.commitTransaction();
    done_ = true;
}

}  // namespace db
