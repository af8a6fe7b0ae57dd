#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace shell {
class DatabaseSession;
}

// Prepares a new installation before the program reads its settings: the data tree, the
// program's Config.ini from the defaults, and the certificates database from schema.sql and
// seed.sql when its file does not exist. Nothing that exists is overwritten.
namespace shell {

// True when everything needed is in place (or could not be and the start-up will say why).
// `error` receives what went wrong.
bool PrepararInstalacion(QString* error = nullptr);

// Creates a certificates database at `path` from the default schema and seed; the file
// appears only complete (built aside, then renamed). False when `path` exists or on failure.
bool CrearBaseDeDatos(const QString& path, QString* error = nullptr);

// The schema version this program writes (PRAGMA user_version of the certificates database).
constexpr int kVersionEsquema = 2;

// Checks the freshly opened certificates database before anything is written to it:
//  - an empty file, or one without the program's tables, raises vb::Error naming the file;
//  - damaged pages (a quick integrity check of every page) are reported to the user before
//    going on. The check runs when `session` says an earlier program ended without closing
//    the file, or could not tell (see DatabaseSession); without a session it always runs;
//  - a database of an older schema is brought up to date (the versions of the certificates,
//    the unique item numbers), numbering nothing anew; one written by a newer
//    program raises vb::Error.
void VerificarBaseDeDatos(db::Connection& connection, DatabaseSession* session = nullptr);

// The certificates database on a server (PostgreSQL): when it holds none of the program's
// tables yet, creates them from schema.postgresql.sql and fills them from seed.sql, all in one
// transaction, so the database is either left empty or made whole; two programs starting at
// once on an empty database create it once (the second waits and then finds it made). A
// database that holds some of the program's tables but not CERTIFICADOS and MENU raises
// vb::Error.
void PrepararBaseEnServidor(db::Connection& connection);

// Brings an older certificates database up to the current schema, in one transaction taken
// before reading its version, so two programs starting at once upgrade it once. Item numbers
// that already repeat within a certificate are left as they are (the unique index then waits
// until they are mended). Returns the schema version found before.
int ActualizarEsquema(db::Connection& connection);

}  // namespace shell
