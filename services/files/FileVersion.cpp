/*
 * Finds a program file's version in one of two places and formats it for display. fileVersion asks
 * a library's plugin metadata first and falls back to the table in the file's folder; both texts
 * go through the same parse, so they follow the same limits. An empty optional means no version
 * throughout, and nothing here raises an error.
 */
#include "files/FileVersion.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QStringList>

namespace murrowin {

namespace {

std::optional<VersionParts> parse(const QString& text) {
    const QStringList items = text.trimmed().split(QLatin1Char('.'));
    if (items.isEmpty() || items.size() > 4)
        return std::nullopt;
    // Parts left out stay 0: "5.2" gives {5, 2, 0, 0}. An empty or non-numeric part, as in "5..2",
    // rejects the whole text.
    VersionParts parts{0, 0, 0, 0};
    for (qsizetype i = 0; i < items.size(); ++i) {
        bool ok = false;
        const uint n = items[i].trimmed().toUInt(&ok);
        if (!ok || n > 0xFFFF)
            return std::nullopt;
        parts[std::size_t(i)] = quint16(n);
    }
    return parts;
}

std::optional<VersionParts> pluginVersion(const QString& path) {
    // Judged by the file name alone, so other files are not opened for metadata.
    if (!QLibrary::isLibrary(path))
        return std::nullopt;
    const QJsonObject meta = QPluginLoader(path).metaData();
    const QString version =
        meta.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Version")).toString();
    if (version.isEmpty())
        return std::nullopt;
    return parse(version);
}

std::optional<VersionParts> tableVersion(const QFileInfo& file) {
    QFile table(file.absolutePath() + QStringLiteral("/versions.txt"));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    while (!table.atEnd()) {
        const QString line = QString::fromUtf8(table.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        // The first line with the name decides: if its version cannot be parsed, later lines are
        // not tried.
        if (line.left(eq).trimmed().compare(file.fileName(), Qt::CaseInsensitive) == 0)
            return parse(line.mid(eq + 1));
    }
    return std::nullopt;
}

}  // namespace

std::optional<VersionParts> fileVersion(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return std::nullopt;
    // A library without a usable version in its metadata still gets its chance in the table.
    if (auto version = pluginVersion(info.absoluteFilePath()))
        return version;
    return tableVersion(info);
}

QString versionText(const VersionParts& parts) {
    const auto two = [](quint16 n) {
        return QString::number(n).rightJustified(2, QLatin1Char('0'));
    };
    QString text = QString::number(parts[0]) + QLatin1Char('.') + two(parts[1]) + QLatin1Char('.');
    if (parts[2] == 0 && parts[3] == 0)
        return text + QStringLiteral("0000");
    return text + two(parts[2]) + QLatin1Char('.') + two(parts[3]);
}

}  // namespace murrowin
