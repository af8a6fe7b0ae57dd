/*
 * Brings an installation and its certificates database to a usable state in two stages. Before any
 * connection exists, the configuration is copied and a local database file is built under a
 * temporary name. Once a connection is open, VerificarBaseDeDatos branches on its kind: a
 * PostgreSQL database is filled if empty, while a SQLite file is checked for size, damage, tables
 * and version, in that order, before its schema is upgraded. Failures of the first stage come back
 * as a bool and a text; those of the second are raised as vb::Error, except damage, which is shown
 * in a message box.
 */
#include "shell/FirstRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "db/Connection.h"
#include "db/DbErrors.h"
#include "db/SchemaScript.h"
#include "ini/Ini.h"
#include "paths/Paths.h"
#include "shell/DatabaseSession.h"
#include "shell/Startup.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

namespace shell {

namespace {

// Callers may pass no error pointer. A later message replaces an earlier one.
void setError(QString* error, const QString& text) {
    if (error) {
        *error = text;
    }
}

// An empty result is how callers recognise a failed read, so they test the text and not `error`.
QString readText(const QString& path, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("cannot read %1").arg(path));
        return QString();
    }
    return QString::fromUtf8(f.readAll());
}

// Builds the new database in `file`, which must not exist yet: every statement of the scripts
// or none.
bool runScripts(const QString& file, const QStringList& scripts, QString* error) {
    QFile empty(file);
    // NewOnly makes the open fail when the file already exists, so the scripts never run on
    // someone else's database.
    if (!empty.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        setError(error, QStringLiteral("cannot create %1").arg(file));
        return false;
    }
    empty.close();
    try {
        // The connection lives only inside this block, so it is gone before the caller renames or
        // removes the file.
        db::Connection connection;
        connection.open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + file);
        db::runScripts(connection, scripts);
    } catch (const vb::Error& e) {
        setError(error, e.description());
        return false;
    }
    return true;
}

}  // namespace

bool CrearBaseDeDatos(const QString& path, QString* error) {
    if (QFileInfo::exists(path)) {
        setError(error, QStringLiteral("%1 exists").arg(path));
        return false;
    }
    const QString defaults = paths::join(paths::defaultsFolder(), QStringLiteral("certificates"));
    // Both scripts are read before anything is created on disk; if either is empty the function
    // leaves no trace.
    const QString schema = readText(paths::join(defaults, QStringLiteral("schema.sql")), error);
    const QString seed = readText(paths::join(defaults, QStringLiteral("seed.sql")), error);
    if (schema.isEmpty() || seed.isEmpty()) {
        return false;
    }
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath())) {
        setError(error, QStringLiteral("cannot create %1").arg(target.absolutePath()));
        return false;
    }
    const QString aside = path + QStringLiteral(".new");
    // A leftover from an interrupted start would make the NewOnly open in runScripts fail.
    QFile::remove(aside);
    if (!runScripts(aside, {schema, seed}, error)) {
        QFile::remove(aside);
        return false;
    }
    // A database another start created meanwhile wins; ours is dropped.
    if (QFileInfo::exists(path) || !QFile::rename(aside, path)) {
        QFile::remove(aside);
        return QFileInfo::exists(path);
    }
    return true;
}

bool PrepararInstalacion(QString* error) {
    // A failure here is recorded but does not stop the preparation; the steps below still run and
    // may still return true.
    if (!paths::ensureDataTree()) {
        setError(error, QStringLiteral("cannot prepare the data tree in %1").arg(paths::home()));
    }
    const QString config = ModIni::archivoConfiguracion();
    if (!QFileInfo::exists(paths::resolve(config))) {
        const QString defaults =
            paths::join(paths::defaultsFolder(), QStringLiteral("certificates/Config.ini"));
        if (!QFile::copy(defaults, config)) {
            setError(error, QStringLiteral("cannot copy %1 to %2").arg(defaults, config));
            return false;
        }
        // QFile::copy carries the permissions over, so a read-only default would give a
        // configuration file the program cannot write.
        QFile(config).setPermissions(QFile(config).permissions() | QFileDevice::WriteOwner);
    }
    const QString ruta =
        ini::readString(config, QStringLiteral("Opciones"), QStringLiteral("RUTA_BASE"));
    const QString base =
        ini::readString(config, QStringLiteral("Opciones"), QStringLiteral("BASE"));
    if (ruta.isEmpty() || base.isEmpty() || !ModIni::conexionServidor().isEmpty()) {
        return true;  // the connection will tell; a server database is made on connecting
    }
    const QString file = paths::resolve(paths::concat(ModIni::rutaBaseAbsoluta(ruta), base));
    if (QFileInfo::exists(file)) {
        return true;
    }
    // A database on a folder of its own (another disk, a share) that is not there is not
    // made up here: the start-up reports the missing file instead.
    const bool inProgramFolder = QDir::isRelativePath(paths::toLocal(ruta));
    if (!inProgramFolder && !QFileInfo(file).absoluteDir().exists()) {
        return true;
    }
    return CrearBaseDeDatos(file, error);
}

namespace {

// SQLite keeps this number in the file header and gives 0 for a database where it was never set.
int versionEsquema(db::Connection& connection) {
    return connection.openRecordset(QStringLiteral("PRAGMA user_version")).value(0).toInt();
}

// The comparison is case-sensitive, so `table` must be spelt as in the CREATE TABLE statement.
bool tieneTabla(db::Connection& connection, const QString& table) {
    db::Recordset rs = connection.openRecordset(
        QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"),
        {table});
    return rs.value(0).toInt() > 0;
}

}  // namespace

namespace {

// The goods tables whose item numbers are given once per certificate, each with the schema
// version that brought its unique index.
struct TablaDeItems {
    const char* tabla;
    // If this table's index cannot be built, the database stops at version - 1: 1 for a table
    // marked 2, 0 for one marked 1.
    int version;
};
constexpr TablaDeItems kTablasDeItems[] = {{"DETALLE_DENOMINACION", 1},
                                           {"FORMULARIOA_DETALLE", 2},
                                           {"FORMULARIOA_DETALLE_E", 2},
                                           {"FORMULARIOB_DETALLE", 2}};

// The inner query gives one row per repeated pair. Items (A,1), (A,1), (A,2), (B,1) give one row,
// so the answer is true; number 1 in both A and B is no repetition. Rows without a number are left
// out, as in the index. The table name is put into the text because SQL cannot bind identifiers.
bool repiteNumeros(db::Connection& connection, const QString& table) {
    return connection
               .openRecordset(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM %1 WHERE "
                                             "NRO_ORDEN IS NOT NULL GROUP BY NRO_CERTIFICADO, "
                                             "NRO_ORDEN HAVING COUNT(*) > 1)")
                                  .arg(table))
               .value(0)
               .toInt() > 0;
}

// Creation and lookup both take the name from here; if they differed, hayQueEscribir would never
// find the index and would ask for a write at every start.
QString indiceDe(const QString& table) {
    return QStringLiteral("UX_%1_ITEM").arg(table);
}

// The unique index of a goods table's item numbers. Nothing is renumbered behind the user's
// back: a table that already repeats a number keeps working without it (false), and the index
// is tried again at the next start.
bool indiceDeItems(db::Connection& connection, const QString& table) {
    // CREATE UNIQUE INDEX fails on repeated values, and that error would abandon the whole upgrade
    // instead of skipping this one table.
    if (repiteNumeros(connection, table)) {
        return false;
    }
    // The WHERE clause keeps unnumbered rows out of the index, so a certificate may hold several
    // of them.
    connection.execute(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS %1 ON %2 "
                                      "(NRO_CERTIFICADO, NRO_ORDEN) WHERE NRO_ORDEN IS NOT NULL")
                           .arg(indiceDe(table), table));
    return true;
}

// Whether upgrading from version `found` would write anything. A database whose goods table
// repeats an item number stays below the last version and is looked at again at every start;
// only reading, so that such a start neither waits for another station's save nor fails when
// that save takes long.
bool hayQueEscribir(db::Connection& connection, int found) {
    if (!tieneTabla(connection, QStringLiteral("CERTIFICADOS_VERSION"))) {
        return true;
    }
    int alcanzada = kVersionEsquema;
    for (const TablaDeItems& t : kTablasDeItems) {
        const QString table = QString::fromLatin1(t.tabla);
        const bool indexed =
            connection
                .openRecordset(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = "
                                              "'index' AND name = ?"),
                               {indiceDe(table)})
                .value(0)
                .toInt() > 0;
        if (indexed) {
            continue;
        }
        // No index and no repeated numbers means the index can be built now, so there is something
        // to write.
        if (!repiteNumeros(connection, table)) {
            return true;
        }
        // Mirrors the calculation in ActualizarEsquema and must change with it. If only
        // FORMULARIOB_DETALLE repeats, this gives min(2, 2 - 1) = 1: a database at 0 still has to
        // be raised to 1, while one already at 1 needs no write.
        alcanzada = std::min(alcanzada, t.version - 1);
    }
    return alcanzada > found;
}

}  // namespace

int ActualizarEsquema(db::Connection& connection) {
    const int leida = versionEsquema(connection);
    if (leida >= kVersionEsquema) {
        return kVersionEsquema;
    }
    // Returns the version just read without opening a transaction.
    if (!hayQueEscribir(connection, leida)) {
        return leida;
    }
    db::Transaction work(connection);
    // Read again inside the transaction, since another program may have upgraded the database
    // after the first reading. In that case nothing has been written yet, and leaving without a
    // commit loses nothing.
    const int found = versionEsquema(connection);
    if (found >= kVersionEsquema) {
        return found;
    }
    // SQLite lets a column hold values of other types, hence the typeof check on VERSION. NOCASE
    // makes "a1" and "A1" the same certificate.
    connection.execute(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS CERTIFICADOS_VERSION (NRO_CERTIFICADO TEXT NOT NULL "
        "COLLATE NOCASE PRIMARY KEY, VERSION INTEGER NOT NULL DEFAULT 0 CHECK "
        "(typeof(VERSION) = 'integer'))"));
    // The database reaches the highest version all of whose steps are done.
    int alcanzada = kVersionEsquema;
    // The loop goes on after a table that repeats numbers, so the remaining tables still get their
    // indexes in this run.
    for (const TablaDeItems& t : kTablasDeItems) {
        if (!indiceDeItems(connection, QString::fromLatin1(t.tabla))) {
            alcanzada = std::min(alcanzada, t.version - 1);
        }
    }
    if (alcanzada > found) {
        connection.execute(QStringLiteral("PRAGMA user_version = %1").arg(alcanzada));
    }
    work.commit();
    return found;
}

namespace {

// Counts how many of `tables` exist in the current schema; all are there when the result equals
// the list's size. Names are lowered because PostgreSQL folds unquoted identifiers to lower case.
// The list must not be empty, as "IN ()" is not valid there.
int tablasDelPrograma(db::Connection& connection, const QStringList& tables) {
    QStringList marks;
    db::Params names;
    for (const QString& t : tables) {
        marks << QStringLiteral("?");
        names << t.toLower();
    }
    return connection
        .openRecordset(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE "
                                      "table_schema = current_schema() AND table_name IN (%1)")
                           .arg(marks.join(QStringLiteral(", "))),
                       names)
        .value(0)
        .toInt();
}

}  // namespace

void PrepararBaseEnServidor(db::Connection& connection) {
    const QStringList principales{QStringLiteral("CERTIFICADOS"), QStringLiteral("MENU")};
    const QStringList todas{QStringLiteral("CERTIFICADOS"),         QStringLiteral("MENU"),
                            QStringLiteral("TIPO_CERTIFICADOS"),    QStringLiteral("NCM"),
                            QStringLiteral("DETALLE_DENOMINACION"), QStringLiteral("UNIDADES")};
    const auto incompleta = [] {
        return vb::Error(db::kProviderError,
                         QStringLiteral("La base de datos del servidor no tiene todas las "
                                        "tablas del programa."));
    };
    // The usual start ends here, with one query and no lock. Only the two main tables are looked
    // at; the full list matters only when one of them is absent.
    if (tablasDelPrograma(connection, principales) == principales.size()) {
        return;
    }
    const QString defaults = paths::join(paths::defaultsFolder(), QStringLiteral("certificates"));
    QString error;
    const QString schema =
        readText(paths::join(defaults, QStringLiteral("schema.postgresql.sql")), &error);
    const QString seed = readText(paths::join(defaults, QStringLiteral("seed.sql")), &error);
    // Tested before the transaction opens, so an unreadable script leaves the server untouched.
    if (schema.isEmpty() || seed.isEmpty()) {
        throw vb::Error(db::kProviderError, QStringLiteral("No se puede leer %1").arg(error));
    }
    db::Transaction work(connection);
    // Programs starting together take turns here; the lock goes with the transaction.
    connection.execute(QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {qint64(0x43455254)});
    // Counted again once the lock is held: a program that waited for another's creation now finds
    // all 6 and has nothing to do.
    const int found = tablasDelPrograma(connection, todas);
    if (found == todas.size()) {
        work.commit();
        return;
    }
    // From 1 to 5 tables means a partial database. Running the schema over it could clash with
    // what is there, so it is refused and nothing is committed.
    if (found > 0) {
        throw incompleta();
    }
    db::runScripts(connection, {schema, seed});
    work.commit();
}

namespace {

// Reads every page of the file: damage is told to the user before anything is written.
void verificarIntegridad(db::Connection& connection, const QString& file,
                         DatabaseSession* session) {
    QString problema;
    try {
        db::Recordset check = connection.openRecordset(QStringLiteral("PRAGMA quick_check"));
        QStringList lines;
        // Three lines are enough for the message; a badly damaged file can report many more.
        for (; !check.eof() && lines.size() < 3; check.moveNext()) {
            lines << check.value(0).toString();
        }
        // An intact file gives exactly one row, "ok". Anything else, including no rows, fails the
        // comparison, although an empty result leaves `problema` empty too.
        if (lines != QStringList{QStringLiteral("ok")}) {
            problema = lines.join(QStringLiteral("; "));
        }
    } catch (const vb::Error& e) {
        // Damage can also make the query itself fail; that error is shown in the same message
        // instead of ending the start.
        problema = e.description();
    }
    if (!problema.isEmpty()) {
        // Nothing is thrown here, so after the message the caller goes on to the table and version
        // checks.
        ui::MsgBox(QStringLiteral("La base de datos \"%1\" está dañada (%2).\nHaga una copia del "
                                  "archivo y repárelo antes de seguir cargando datos.")
                       .arg(file, problema),
                   ui::vbCritical);
    } else if (session) {
        // The session hears only of a passed check; after damage it is told nothing.
        session->checkPassed();
    }
}

}  // namespace

void VerificarBaseDeDatos(db::Connection& connection, DatabaseSession* session) {
    if (connection.dialect() == db::SqlDialect::PostgreSql) {
        PrepararBaseEnServidor(connection);
        return;
    }
    if (connection.backend() != db::Connection::Backend::Sqlite) {
        return;
    }
    const QString file = QDir::toNativeSeparators(connection.filePath());
    const auto vacia = [&file] {
        return vb::Error(db::kProviderError,
                         QStringLiteral("La base de datos \"%1\" está vacía o dañada: no tiene "
                                        "las tablas del programa.")
                             .arg(file));
    };
    // SQLite accepts a zero-length file as a valid empty database, so neither opening it nor the
    // integrity check would complain.
    if (QFileInfo(connection.filePath()).size() == 0) {
        throw vacia();
    }
    if (!session || session->needsCheck()) {
        verificarIntegridad(connection, file, session);
    }
    // Comes after the integrity check, so that a damaged file is reported as such before missing
    // tables end the start.
    if (!tieneTabla(connection, QStringLiteral("CERTIFICADOS")) ||
        !tieneTabla(connection, QStringLiteral("MENU"))) {
        throw vacia();
    }
    // Must precede the upgrade: ActualizarEsquema takes any version of 2 or more as up to date and
    // would let a version 3 file through.
    if (versionEsquema(connection) > kVersionEsquema) {
        throw vb::Error(db::kProviderError,
                        QStringLiteral("La base de datos \"%1\" es de una versión más nueva "
                                       "del programa; actualice el programa.")
                            .arg(file));
    }
    ActualizarEsquema(connection);
}

}  // namespace shell
