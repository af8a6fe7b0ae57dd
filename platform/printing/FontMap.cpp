#include "printing/FontMap.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <array>
#include <utility>

namespace printing {

namespace {

// Liberation fonts are metric twins of the first three families; the others get the
// nearest installed look (sans serif for the dialog fonts, a narrow sans for the narrow one).
// Tahoma runs nearly as narrow as Arial, so captions laid out for it keep to their places in
// Liberation Sans; the wider DejaVu Sans would cut them.
constexpr std::array<std::pair<const char*, const char*>, 17> kSubstitutes{{
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"Lucida Console", "Liberation Mono"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Tahoma", "Liberation Sans"},
    {"Verdana", "DejaVu Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"MS Serif", "Liberation Serif"},
    {"System", "Liberation Sans"},
    {"Segoe UI", "DejaVu Sans"},
    {"Calibri", "Liberation Sans"},
    {"Comic Sans MS", "DejaVu Sans"},
}};

// Families whose look-alike is not always installed: the look-alike where it is, else a face
// that always is. Left to fontconfig, a family Qt does not have costs a search through every
// installed font each time a window asks for it.
struct LookAlike {
    const char* windowsName;
    const char* lookAlike;
    const char* installed;
};
constexpr std::array<LookAlike, 1> kLookAlikes{{
    {"Bookman Old Style", "URW Bookman", "Liberation Serif"},
}};

QString lookAlikeOrInstalled(const LookAlike& entry) {
    // Windows and printing run on the user-interface thread only.
    static QHash<QString, QString> chosen;
    const QString key = QString::fromLatin1(entry.windowsName);
    const auto known = chosen.constFind(key);
    if (known != chosen.constEnd())
        return *known;
    const QString lookAlike = QString::fromLatin1(entry.lookAlike);
    // Fonts can be asked about only once there is a GUI application.
    const bool installed = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
                           QFontDatabase::hasFamily(lookAlike);
    const QString family = installed ? lookAlike : QString::fromLatin1(entry.installed);
    chosen.insert(key, family);
    return family;
}

}  // namespace

QString substituteFontFamily(const QString& windowsName) {
    const QString name = windowsName.trimmed();
    if (name.isEmpty())
        return QStringLiteral("Liberation Sans");
    for (const auto& [from, to] : kSubstitutes) {
        if (name.compare(QLatin1String(from), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(to);
    }
    for (const LookAlike& entry : kLookAlikes) {
        if (name.compare(QLatin1String(entry.windowsName), Qt::CaseInsensitive) == 0)
            return lookAlikeOrInstalled(entry);
    }
    return name;
}

QFont makeFont(const QString& windowsName, double pointSize, bool bold, bool italic,
               bool underline) {
    QFont font(substituteFontFamily(windowsName));
    font.setPointSizeF(pointSize > 0 ? pointSize : 8.25);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    font.setStyleHint(QFont::AnyStyle, QFont::PreferOutline);
    return font;
}

}  // namespace printing
