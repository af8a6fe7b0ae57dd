#pragma once

#include <QString>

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

}  // namespace shell
