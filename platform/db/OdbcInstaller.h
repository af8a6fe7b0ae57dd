#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT db {
namespace odbc {

// Registration of ODBC data sources through unixODBC's installer library. User data sources
// live in $ODBCINI (default ~/.odbc.ini), system ones in $ODBCSYSINI/odbc.ini (default
// /etc/odbc.ini, writable by root only); the drivers are those of odbcinst.ini.

// The driver that reaches SQLite database files (Debian's libsqliteodbc), in place of the
// Access driver of the original platform. Its attribute for the database file is "Database".
inline const QString kSqliteDriver = QStringLiteral("SQLite3");

// The requests of SQLConfigDataSource, with their ODBC numbers.
enum class Request : int {
    AddDsn = 1,
    ConfigDsn = 2,
    RemoveDsn = 3,
    AddSysDsn = 4,
    ConfigSysDsn = 5,
    RemoveSysDsn = 6,
};

// One SQLConfigDataSource call: `attributes` as the installer takes them, "KEY=value" pairs
// each ended by a NUL ("DSN=NAME\0Database=/path/file.db\0"); ";" also separates pairs. When
// the driver cannot configure itself (SQLite's driver has no setup routine on Linux), the data
// source is written, changed or removed through the installer's own profile functions instead,
// as a driver's setup would. True only when the data source was really added, changed or
// removed; otherwise false with the installer's message in *error (removing a data source that
// does not exist is false too).
bool configDataSource(Request request, const QString& driver, const QString& attributes,
                      QString* error = nullptr);

// Convenience forms. User scope unless `system`.
bool addDataSource(const QString& dsn, const QString& driver,
                   const QList<QPair<QString, QString>>& attributes, bool system = false,
                   QString* error = nullptr);
bool removeDataSource(const QString& dsn, const QString& driver, bool system = false,
                      QString* error = nullptr);

bool isDriverInstalled(const QString& driver);
QStringList installedDrivers();
// The attribute `key` of data source `dsn` (user sources first, then system); empty when absent.
QString dataSourceAttribute(const QString& dsn, const QString& key);

}  // namespace odbc
}  // namespace db
