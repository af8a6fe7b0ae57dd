#include "ui/Fonts.h"

#include "printing/FontMap.h"

namespace ui {

QString substituteFontFamily(const QString& windowsFamily) {
    // One table for the windows and the printed pages, so both show the same faces.
    return printing::substituteFontFamily(windowsFamily);
}

QFont vbFont(const QString& family, double points, bool bold, bool italic, bool underline) {
    QFont font(substituteFontFamily(family));
    font.setPointSizeF(points > 0 ? points : 8.25);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

}  // namespace ui
