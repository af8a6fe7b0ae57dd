#include "printing/FontMap.h"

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

}  // namespace

QString substituteFontFamily(const QString& windowsName) {
    const QString name = windowsName.trimmed();
    if (name.isEmpty())
        return QStringLiteral("Liberation Sans");
    for (const auto& [from, to] : kSubstitutes) {
        if (name.compare(QLatin1String(from), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(to);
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
