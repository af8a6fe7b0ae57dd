#include "ui/StandardIcon.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace ui {

QIcon standardIcon(const QWidget* widget, QStyle::StandardPixmap which) {
    QStyle* style = widget->style();
    if (style != QApplication::style()) {
        return style->standardIcon(which);
    }
    // Pictures of a style that has since been replaced are made again.
    static QPointer<QStyle> madeBy;
    static QHash<int, QIcon> made;
    if (madeBy != style) {
        made.clear();
        madeBy = style;
    }
    auto found = made.constFind(int(which));
    if (found == made.constEnd()) {
        found = made.insert(int(which), style->standardIcon(which));
    }
    return *found;
}

}  // namespace ui
