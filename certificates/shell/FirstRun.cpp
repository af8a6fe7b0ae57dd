#include "shell/FirstRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "ini/Ini.h"
#include "paths/Paths.h"
#include "shell/Startup.h"

namespace shell {

namespace {

void setError(QString* error, const QString& text) {
    if (error) {
        *error = text;
    }
}

QString readText(const QString& path, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("cannot read %1").arg(path));
        return QString();
    }
    return QString::fromUtf8(f.readAll());
}

// The scripts end each statement with ";" at the end of a line; whole-line comments go.
QStringList statements(const QString& script) {
    QStringList out;
    QString current;
    const QStringList lines = script.split(u'\n');
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("--"))) {
            continue;
        }
        current += raw;
        current += u'\n';
        if (line.endsWith(u';')) {
            current = current.trimmed();
            current.chop(1);
            out << current;
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty()) {
        out << current.trimmed();
    }
    return out;
}

bool runScripts(const QString& file, const QStringList& scripts, QString* error) {
    const QString name = QStringLiteral("comex-new-db-") + QUuid::createUuid().toString();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (!db.open()) {
            setError(error, db.lastError().text());
        } else {
            ok = db.transaction();
            for (const QString& script : scripts) {
                for (const QString& sql : statements(script)) {
                    if (!ok) {
                        break;
                    }
                    QSqlQuery q(db);
                    if (!q.exec(sql)) {
                        setError(error, q.lastError().text() + QStringLiteral(": ") + sql.left(80));
                        ok = false;
                    }
                }
            }
            ok = ok ? db.commit() : (db.rollback(), false);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

}  // namespace

bool CrearBaseDeDatos(const QString& path, QString* error) {
    if (QFileInfo::exists(path)) {
        setError(error, QStringLiteral("%1 exists").arg(path));
        return false;
    }
    const QString defaults = paths::join(paths::defaultsFolder(), QStringLiteral("certificates"));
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
        QFile(config).setPermissions(QFile(config).permissions() | QFileDevice::WriteOwner);
    }
    const QString ruta =
        ini::readString(config, QStringLiteral("Opciones"), QStringLiteral("RUTA_BASE"));
    const QString base =
        ini::readString(config, QStringLiteral("Opciones"), QStringLiteral("BASE"));
    if (ruta.isEmpty() || base.isEmpty()) {
        return true;  // the connection will tell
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

}  // namespace shell
