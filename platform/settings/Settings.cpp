/*
 * Turns an application name into the path of one INI file and passes reads, saves and deletions on
 * that path to the INI engine. Nothing is kept between calls: the folder is worked out again each
 * time, so a change of the environment variable takes effect on the next call. Reading, saving and
 * deleting all ask fileOf first, and a blank name ends them there, with the default value or
 * false.
 */
#include "settings/Settings.h"

#include <QDir>
#include <QStandardPaths>

#include "ini/Ini.h"

namespace settings {

// The application's file. The name becomes a file name and nothing more: anything but
// letters, digits, blanks, "-" and "_" (which could reach another folder or hide the
// file) is replaced by "_".
QString fileOf(const QString& app) {
    // "..\carga" becomes "___CARGA". Names that differ only in replaced characters share a file:
    // "A/B" and "A.B" both give "A_B".
    QString name = app.trimmed().toUpper();
    for (QChar& c : name) {
        if (!c.isLetterOrNumber() && c != QLatin1Char(' ') && c != QLatin1Char('-') &&
            c != QLatin1Char('_'))
            c = QLatin1Char('_');
    }
    if (name.isEmpty())
        return {};
    return folder() + QLatin1Char('/') + name + QStringLiteral(".ini");
}

QString folder() {
    const QString env = qEnvironmentVariable("COMEX_SETTINGS_DIR");
    if (!env.isEmpty())
        return QDir::cleanPath(env);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/comex");
}

QString GetSetting(const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue) {
    const QString file = fileOf(app);
    if (file.isEmpty())
        return defaultValue;
    return ini::readString(file, section, key, defaultValue, ini::NoLimit);
}

bool SaveSetting(const QString& app, const QString& section, const QString& key,
                 const QString& value) {
    const QString file = fileOf(app);
    // The folder may not exist before the first save, so it is made here; reading and deleting
    // never create it.
    if (file.isEmpty() || !QDir().mkpath(folder()))
        return false;
    return ini::writeStringKeepingText(file, section, key, value);
}

bool DeleteSetting(const QString& app, const QString& section, const QString& key) {
    const QString file = fileOf(app);
    if (file.isEmpty())
        return false;
    if (key.isEmpty())
        return ini::deleteSection(file, section);
    return ini::deleteKey(file, section, key);
}

}  // namespace settings
