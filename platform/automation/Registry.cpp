/*
 * Maintains a tab-separated text file that maps identifiers to component libraries. Both
 * registering and unregistering first inspect the library's metadata, then pass a change to
 * update, which takes the lock, reads the entries, edits the list in memory and rewrites the whole
 * file. Lookups read the file afresh without the lock, relying on each rewrite replacing it in one
 * step, so nothing is cached and changes by other processes are seen at the next call.
 */
#include "automation/Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLockFile>
#include <QPluginLoader>
#include <QSaveFile>
#include <QTextStream>

#include "automation/AutomationLog.h"
#include "automation/ComponentFactory.h"
#include "paths/Paths.h"

namespace automation {

namespace {

// One line per identifier: identifier, tab, library path, tab, version.
struct Entry {
    QString progId;
    QString path;
    QString version;
};

// A file that cannot be opened, such as one not created yet, gives an empty list, so the first
// registration starts from nothing.
QList<Entry> readEntries() {
    QList<Entry> entries;
    QFile file(registryFile());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QString line;
    while (in.readLineInto(&line)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // Blank lines, comments and lines without a path are skipped. Since update writes back
        // just what was read here, such lines do not survive the next change.
        if (fields.size() < 2 || fields[0].isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        // The version may be absent: for a line with two fields, value(2) gives an empty string
        // where fields[2] would be out of range.
        entries.append(Entry{fields[0], fields[1], fields.value(2)});
    }
    return entries;
}

// Returns the error text, empty on success. Until commit the output goes to a temporary file, so
// an early return leaves the previous registry as it was.
QString writeEntries(const QList<Entry>& entries) {
    QSaveFile file(registryFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return file.errorString();
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    out << "; progId\tcomponent library\tversion\n";
    for (const Entry& e : entries)
        out << e.progId << '\t' << e.path << '\t' << e.version << '\n';
    // The stream buffers its text; it must reach the file before commit puts the file in place, or
    // the end of the list would be missing.
    out.flush();
    if (!file.commit())
        return file.errorString();
    return QString();
}

// What inspect found; the other fields are to be used for a change just when error is empty.
struct PluginInfo {
    QString path;
    QStringList progIds;
    QString version;
    QString error;
};

PluginInfo inspect(const QString& pluginPath) {
    PluginInfo info;
    const QFileInfo fi(pluginPath);
    // Stored absolute, so an entry does not depend on the working directory of the process that
    // registered it.
    info.path = fi.absoluteFilePath();
    if (!fi.isFile()) {
        info.error = QStringLiteral("File not found: %1").arg(pluginPath);
        return info;
    }
    QPluginLoader loader(info.path);
    const QJsonObject meta = loader.metaData();
    if (meta.isEmpty()) {
        info.error = QStringLiteral("Not a component library: %1").arg(pluginPath);
        return info;
    }
    // Other Qt plugins carry metadata too; the interface identifier tells a component library from
    // those.
    if (meta.value(QLatin1String("IID")).toString() != QLatin1String(COMEX_COMPONENT_FACTORY_IID)) {
        info.error = QStringLiteral("Not a component library of this suite: %1").arg(pluginPath);
        return info;
    }
    const QJsonObject data = meta.value(QLatin1String("MetaData")).toObject();
    for (const QJsonValue& v : data.value(QLatin1String("ProgIds")).toArray()) {
        const QString id = v.toString().trimmed();
        const int point = id.indexOf(QLatin1Char('.'));
        // Text is needed on both sides of the first point: "Kettrin.clINI" passes, while ".clINI"
        // (point 0) and "Kettrin." (point 7, size 8) fail. A tab would shift the fields of the
        // registry line. One bad identifier rejects the whole library.
        if (point <= 0 || point == id.size() - 1 || id.contains(QLatin1Char('\t'))) {
            info.error = QStringLiteral("Invalid programmatic identifier \"%1\" in %2")
                             .arg(v.toString(), pluginPath);
            return info;
        }
        info.progIds.append(id);
    }
    if (info.progIds.isEmpty())
        info.error =
            QStringLiteral("The library declares no programmatic identifier: %1").arg(pluginPath);
    info.version = data.value(QLatin1String("Version")).toString();
    return info;
}

bool sameId(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Runs a change of the registry under its lock, so that registrations started side by side
// (the registration utilities do not wait for each other) all land.
template <class Change>
RegistrationResult update(const PluginInfo& info, Change change) {
    RegistrationResult result;
    result.progIds = info.progIds;
    // A library that failed inspection ends here, before the folder, lock or registry is touched.
    if (!info.error.isEmpty()) {
        result.error = info.error;
        return result;
    }
    const QString file = registryFile();
    // The folder must exist before locking, because the lock file is created beside the registry.
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
        result.error = QStringLiteral("Cannot create the folder of %1").arg(file);
        return result;
    }
    QLockFile lock(file + QStringLiteral(".lock"));
    // A lock older than 30 seconds may be taken over as abandoned; a live one is waited for up to
    // 20 seconds.
    lock.setStaleLockTime(30000);
    if (!lock.tryLock(20000)) {
        result.error = QStringLiteral("The component registry is locked: %1").arg(file);
        return result;
    }
    // Reading has to happen inside the lock: a list read earlier could lack another process's
    // entry, and writing it back would erase that entry. The lock is released when the function
    // returns, after the write.
    QList<Entry> entries = readEntries();
    change(entries);
    result.error = writeEntries(entries);
    result.ok = result.error.isEmpty();
    return result;
}

}  // namespace

QString registryFile() {
    return paths::componentRegistryFile();
}

RegistrationResult registerComponent(const QString& pluginPath) {
    const PluginInfo info = inspect(pluginPath);
    return update(info, [&info](QList<Entry>& entries) {
        // Old entries go first, whichever library they name, so an identifier moves to the new
        // library instead of being listed twice.
        entries.removeIf([&info](const Entry& e) {
            for (const QString& id : info.progIds) {
                if (sameId(e.progId, id))
                    return true;
            }
            return false;
        });
        for (const QString& id : info.progIds)
            entries.append(Entry{id, info.path, info.version});
    });
}

RegistrationResult unregisterComponent(const QString& pluginPath) {
    const PluginInfo info = inspect(pluginPath);
    return update(info, [&info](QList<Entry>& entries) {
        entries.removeIf([&info](const Entry& e) {
            // Matching by path also removes identifiers that an earlier build of the library
            // declared and the present one does not.
            if (e.path == info.path)
                return true;
            for (const QString& id : info.progIds) {
                if (sameId(e.progId, id))
                    return true;
            }
            return false;
        });
    });
}

QStringList registerInstalledComponents() {
    const QDir folder(paths::pluginFolder());
    // The closing slash keeps a sibling folder out: with "/a/plugins/", a library in "/a/plugins2"
    // does not match.
    const QString prefix = folder.canonicalPath() + QLatin1Char('/');
    if (!folder.exists())
        return {};
    const QList<Entry> entries = readEntries();
    for (const Entry& e : entries) {
        // Canonical paths compare equal through symbolic links. An entry whose library no longer
        // exists gives an empty path and does not count as registered.
        if (QFileInfo(e.path).canonicalFilePath().startsWith(prefix))
            return {};
    }
    QStringList failures;
    const QFileInfoList plugins =
        folder.entryInfoList({QStringLiteral("*.so")}, QDir::Files, QDir::Name);
    // Each library is registered on its own, so one failure does not stop the rest. They go in
    // name order, and if two declare the same identifier the later one keeps it.
    for (const QFileInfo& plugin : plugins) {
        const RegistrationResult r = registerComponent(plugin.absoluteFilePath());
        if (!r.ok) {
            qCWarning(lcAutomation, "%s", qPrintable(r.error));
            failures.append(r.error);
        }
    }
    return failures;
}

QStringList registeredProgIds() {
    QStringList ids;
    for (const Entry& e : readEntries())
        ids.append(e.progId);
    return ids;
}

// The first matching line wins. The path is returned as recorded, without checking that the
// library still exists.
QString pluginForProgId(const QString& progId) {
    for (const Entry& e : readEntries()) {
        if (sameId(e.progId, progId))
            return e.path;
    }
    return QString();
}

}  // namespace automation
