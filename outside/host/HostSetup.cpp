#include "HostSetup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include "db/Connection.h"
#include "db/SchemaScript.h"
#include "paths/Paths.h"
#include "settings/Settings.h"
#include "vb/VbError.h"

namespace host {

namespace {

const QString kDefaultFolder = QStringLiteral("C:\\Corvane\\");
// What GetSetting gives for a key that is not stored at all (an empty value is stored).
const QString kAbsent = QStringLiteral("\x01");

bool settingExists(const Setting& s) {
    return settings::GetSetting(s.app, s.section, s.key, kAbsent) != kAbsent;
}

QString scriptFile(const QString& name) {
    return paths::join(paths::join(paths::defaultsFolder(), QStringLiteral("host")), name);
}

bool buildAside(const QString& aside, const QStringList& scriptFiles, QString* problem) {
    QFile empty(aside);
    if (!empty.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *problem = QStringLiteral("no se puede crear el archivo");
        return false;
    }
    empty.close();
    QStringList scripts;
    for (const QString& file : scriptFiles) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            *problem = QStringLiteral("No se puede leer %1").arg(file);
            return false;
        }
        scripts << QString::fromUtf8(f.readAll());
    }
    try {
        db::Connection connection;
        connection.open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + aside);
        db::runScripts(connection, scripts);
    } catch (const vb::Error& e) {
        *problem = e.description();
        return false;
    }
    return true;
}

void mkFolder(const QString& path, QStringList& problems) {
    if (!QDir().mkpath(path) || !QFileInfo(path).isDir()) {
        problems
            << QStringLiteral("No se pudo crear la carpeta %1").arg(QDir::toNativeSeparators(path));
    }
}

// The files of the components the host starts that its first run places in its folder: each
// file of data/caldoria and the host's subfolder it goes to.
const QList<std::pair<QString, QString>>& componentDefaults() {
    static const QList<std::pair<QString, QString>> files = {
        {QStringLiteral("CeoFrm.ini"), QStringLiteral("Cfg")},
        {QStringLiteral("TemplatesCeo.ini"), QStringLiteral("Cfg")},
        {QStringLiteral("blank.crn"), QStringLiteral("forms")},
    };
    return files;
}

// Copies `source` to `target` unless the target exists, beside it first and renamed, so a
// failure leaves nothing half-made; true when the target is in place.
bool copyAside(const QString& source, const QString& target) {
    if (QFileInfo::exists(target))
        return true;
    const QString aside = target + QStringLiteral(".") +
                          QUuid::createUuid().toString(QUuid::WithoutBraces) +
                          QStringLiteral(".new");
    // Another first run may have copied it meanwhile: theirs stays.
    const bool copied =
        QFile::copy(source, aside) && (QFile::rename(aside, target) || QFileInfo::exists(target));
    QFile::remove(aside);
    if (copied)
        QFile(target).setPermissions(QFile(target).permissions() | QFileDevice::WriteOwner);
    return copied;
}

}  // namespace

const QList<Database>& databases() {
    static const QList<Database> list = {
        {QStringLiteral("INTERNOS"), QStringLiteral("internos.mdb"), QStringLiteral("internos")},
        {QStringLiteral("PERSONAL"), QStringLiteral("personal.mdb"), QStringLiteral("personal")},
        {QStringLiteral("SYSTABLAS"), QStringLiteral("systablas.mdb"), QStringLiteral("systablas")},
    };
    return list;
}

QString folderSetting() {
    const QString stored = settings::GetSetting(
        QStringLiteral("CORVANE"), QStringLiteral("DEFAULT"), QStringLiteral("UBICACION"));
    return stored.trimmed().isEmpty() ? kDefaultFolder : stored;
}

QString folder() {
    return paths::withTrailingSeparator(paths::toLocal(folderSetting()));
}

QString databasePath(const Database& database) {
    return paths::resolve(folder() + QStringLiteral("DB/") + database.fileName);
}

QList<Setting> defaultSettings() {
    const QString ubicacion = folderSetting();
    const QString dbFolder = paths::concat(ubicacion, QStringLiteral("DB\\"));
    const QString corvane = QStringLiteral("CORVANE");
    const QString general = QStringLiteral("GENERAL");
    const QString datos = QStringLiteral("DATOS");
    return {
        {corvane, QStringLiteral("DEFAULT"), QStringLiteral("UBICACION"), ubicacion},
        {corvane, QStringLiteral("BASES"), QStringLiteral("PERSONAL"),
         dbFolder + QStringLiteral("personal.mdb")},
        {corvane, QStringLiteral("BASES"), QStringLiteral("INTERNO"),
         dbFolder + QStringLiteral("internos.mdb")},
        // The import sheet's last exchange rates, until a sheet saves its own.
        {corvane, general, QStringLiteral("HVALCAMBIO"), QStringLiteral("1")},
        {corvane, general, QStringLiteral("HVALCAMBIOFLETE"), QStringLiteral("1")},
        {corvane, general, QStringLiteral("HVALCAMBIOSEGURO"), QStringLiteral("1")},
        // The office's mail account is its own to type in the settings window; until then
        // the preview says that it is missing.
        {general, datos, QStringLiteral("EMAIL"), QString()},
        {general, datos, QStringLiteral("NMEML"), QString()},
        {general, datos, QStringLiteral("SERVER"), QString()},
        {QStringLiteral("VELTROSA"), general, QStringLiteral("PATHPRGS"),
         QStringLiteral("C:\\Archivos de programa")},
    };
}

bool createDatabase(const QString& path, const QStringList& scriptFiles, QString* problem) {
    if (QFileInfo::exists(path)) {
        if (QFileInfo(path).isFile()) {
            return true;
        }
        *problem = QStringLiteral(
                       "No se pudo crear la base de datos %1 (hay una carpeta con "
                       "ese nombre)")
                       .arg(QDir::toNativeSeparators(path));
        return false;
    }
    const QFileInfo target(path);
    const QString aside = target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                          QStringLiteral(".") + QUuid::createUuid().toString(QUuid::WithoutBraces) +
                          QStringLiteral(".new");
    QString why;
    if (!buildAside(aside, scriptFiles, &why)) {
        QFile::remove(aside);
        *problem = QStringLiteral("No se pudo crear la base de datos %1 (%2)")
                       .arg(QDir::toNativeSeparators(path), why);
        return false;
    }
    // Another first run may have made it meanwhile: theirs stays.
    if (QFileInfo::exists(path) || !QFile::rename(aside, path)) {
        QFile::remove(aside);
        if (!QFileInfo::exists(path)) {
            *problem = QStringLiteral("No se pudo crear la base de datos %1")
                           .arg(QDir::toNativeSeparators(path));
            return false;
        }
    }
    return true;
}

SetupReport prepare() {
    SetupReport report;
    // A folder the office configured is theirs: when it is not there (another disk not
    // mounted, a name mistyped or read in the wrong encoding), a demo tree made in its place
    // would pass for their data. Only the stand-in's own default folder is made.
    const QString configured = settings::GetSetting(
        QStringLiteral("CORVANE"), QStringLiteral("DEFAULT"), QStringLiteral("UBICACION"));
    const bool ownFolder = configured.trimmed().isEmpty() ||
                           configured.trimmed().compare(kDefaultFolder, Qt::CaseInsensitive) == 0;
    if (!ownFolder && !QFileInfo(paths::resolve(folder())).isDir()) {
        report.problems << QStringLiteral(
                               "La carpeta de Corvane %1 (configuración "
                               "CORVANE\\DEFAULT\\UBICACION) no existe; no se creó nada en "
                               "su lugar.")
                               .arg(configured);
        return report;
    }
    QList<Setting> wanted = defaultSettings();
    // The folder first: the other settings name files in it.
    for (const Setting& s : wanted) {
        if (!settingExists(s) && !settings::SaveSetting(s.app, s.section, s.key, s.value)) {
            report.problems
                << QStringLiteral("No se pudo guardar la configuración %1\\%2\\%3 en %4")
                       .arg(s.app, s.section, s.key,
                            QDir::toNativeSeparators(paths::join(
                                settings::folder(), s.app.toUpper() + QStringLiteral(".ini"))));
        }
    }
    const QString base = folder();
    for (const QString& sub :
         {QString(), QStringLiteral("DB"), QStringLiteral("Cfg"), QStringLiteral("forms")}) {
        mkFolder(paths::resolve(base + sub), report.problems);
    }
    for (const Database& d : databases()) {
        QString problem;
        if (!createDatabase(databasePath(d),
                            {scriptFile(d.script + QStringLiteral(".schema.sql")),
                             scriptFile(d.script + QStringLiteral(".demo.sql"))},
                            &problem)) {
            report.problems << problem;
        }
    }
    // The certificate-of-origin component's print settings, templates and blank form, where
    // the host hands them over (DBCorvane's Cfg\, FRMDIR).
    for (const auto& [file, sub] : componentDefaults()) {
        const QString target = paths::resolve(base + sub + QStringLiteral("/") + file);
        if (!copyAside(
                paths::join(paths::join(paths::defaultsFolder(), QStringLiteral("caldoria")), file),
                target)) {
            report.problems
                << QStringLiteral("No se pudo crear %1").arg(QDir::toNativeSeparators(target));
        }
    }
    // The host's copy of the connection INI, which the client register loads from the host
    // folder: the suite's own, so both name the same databases.
    const QString ini = paths::resolve(base + QStringLiteral("GrendwallConfig.ini"));
    if (!copyAside(
            paths::join(paths::defaultsFolder(),
                        QStringLiteral("tree/Archivos de programa/Veltrosa/GrendwallConfig.ini")),
            ini)) {
        report.problems << QStringLiteral("No se pudo crear %1").arg(QDir::toNativeSeparators(ini));
    }
    return report;
}

}  // namespace host
