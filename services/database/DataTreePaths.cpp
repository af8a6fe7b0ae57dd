/*
 * Turns a relative data source of a file connection string into an absolute path under
 * paths::home(). The string is parsed and its source tested; only a relative source leads to the
 * pairs being joined again, otherwise the caller's own text comes back untouched.
 */
#include "database/DataTreePaths.h"

#include <QDir>
#include <QStringList>

#include "db/ConnectionString.h"
#include "paths/Paths.h"

namespace plimsoy {

namespace {

QString quotedWhenNeeded(const QString& value) {
    if (!value.contains(QLatin1Char(';')) && !value.startsWith(QLatin1Char('"')) &&
        !value.startsWith(QLatin1Char('\'')))
        return value;
    QString inner = value;
    // Inner quotes are doubled so they do not end the value: x;"y" becomes "x;""y""".
    inner.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

}  // namespace

QString withDataTreePath(const QString& connectionString) {
    const db::ConnectionString parsed = db::ConnectionString::parse(connectionString);
    if (parsed.kind() != db::ConnectionString::Kind::File)
        return connectionString;
    const QString source = parsed.dataSource().trimmed();
    const QString local = paths::toLocal(source);
    if (local.isEmpty() || !QDir::isRelativePath(local))
        return connectionString;

    const QString absolute = paths::join(paths::home(), local);
    QStringList parts;
    for (const auto& [key, value] : parsed.pairs()) {
        const bool dataSource = key.compare(QLatin1String("Data Source"), Qt::CaseInsensitive) == 0;
        // Unquoted, a semicolon inside a value would end its pair early.
        parts << key + QLatin1Char('=') + quotedWhenNeeded(dataSource ? absolute : value);
    }
    return parts.join(QLatin1Char(';'));
}

}  // namespace plimsoy
