/*
 * Keeps the text as a dynamic Qt property named "Tag"; a control without one reads as empty.
 */
#include "ui/Tag.h"

#include <QObject>
#include <QVariant>

namespace ui {

QString tag(const QObject* control) {
    return control->property("Tag").toString();
}

void setTag(QObject* control, const QString& text) {
    control->setProperty("Tag", text);
}

}  // namespace ui
