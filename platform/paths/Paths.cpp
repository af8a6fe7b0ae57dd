#include "paths/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace paths {

QString home() {
    const QString env = qEnvironmentVariable("COMEX_HOME");
    if (!env.isEmpty())
        return QDir::cleanPath(env);
    return QDir::homePath() + QStringLiteral("/.local/share/comex");
}

QString ownFolder(const QString& program) {
    const QString folder = home() + QLatin1Char('/') + program;
    QDir().mkpath(folder);
    return folder;
}

QString fromWindows(const QString& path) {
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

QString resolve(const QString& path) {
    const QString p = fromWindows(path);
    if (p.isEmpty() || QFileInfo::exists(p))
        return p;
    const bool absolute = p.startsWith(QLatin1Char('/'));
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QStringLiteral(".");
    QString built = absolute ? QStringLiteral("/") : QString();
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        QDir dir(current);
        QString match;
        if (dir.exists(part)) {
            match = part;
        } else {
            const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden |
                                                      QDir::System | QDir::NoDotAndDotDot);
            for (const QString& e : entries) {
                if (e.compare(part, Qt::CaseInsensitive) == 0) {
                    match = e;
                    break;
                }
            }
        }
        if (match.isEmpty())
            return p;  // nothing on disk answers to it; keep the caller's spelling
        built += (built.isEmpty() || built.endsWith(QLatin1Char('/')) ? QString()
                                                                       : QStringLiteral("/")) +
                 match;
        current = current + QLatin1Char('/') + match;
    }
    return built;
}

QString defaultsFolder() {
    const QString env = qEnvironmentVariable("COMEX_DATA_DIR");
    if (!env.isEmpty())
        return env;
    return QStringLiteral(COMEX_SOURCE_DATA_DIR);
}

}  // namespace paths
