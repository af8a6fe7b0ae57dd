#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The stand-in for the customs product that hosts the form components: its folder in the
// data tree ("C:\Corvane\" unless its settings say otherwise) with DB\, Cfg\ and forms\, its
// three databases, its copy of the connection INI and the settings the components read.
namespace host {

// One database of the host product: the entity that serves it and its file in DB\.
struct Database {
    QString entity;    // "INTERNOS", "PERSONAL", "SYSTABLAS"
    QString fileName;  // "internos.mdb", ...
    QString script;    // data/host/<script>.schema.sql and .demo.sql
};
const QList<Database>& databases();

// One setting the first run writes when it is missing.
struct Setting {
    QString app;
    QString section;
    QString key;
    QString value;
};

// The host folder as the settings name it, Windows-style with its trailing "\"
// ("C:\Corvane\" when the setting is missing).
QString folderSetting();
// The same folder as a local path of the data tree, ending in "/".
QString folder();
// The file of a database in the host folder (local path).
QString databasePath(const Database& database);
// The settings the first run writes when missing, with the values it would write now.
QList<Setting> defaultSettings();

// What the first run could not do: one line per database, folder, file or setting, each
// naming its path. Empty when everything is in place.
struct SetupReport {
    QStringList problems;
    bool ok() const { return problems.isEmpty(); }
};

// First run: creates what is missing (folders, databases with their demo data, the
// connection INI, settings) and never touches what exists. A database is built beside its
// final name and renamed once complete, so a failure leaves nothing half-made.
SetupReport prepare();

// Builds the database file `path` from the SQL scripts (run in one transaction), beside it
// first; false with `problem` set when it cannot, leaving no file. An existing file is kept.
bool createDatabase(const QString& path, const QStringList& scriptFiles, QString* problem);

}  // namespace host
