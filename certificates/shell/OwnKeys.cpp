/*
 * Stores a window's own keys as a dynamic property on its widget, so that a lookup can start from
 * any widget inside that window.
 */
#include "shell/OwnKeys.h"

#include <QVariant>
#include <QWidget>

namespace shell {

namespace {
const char* const kProperty = "comexOwnKeys";
}

void setOwnKeys(QWidget* window, const QList<int>& vbKeyCodes) {
    QVariantList keys;
    for (int key : vbKeyCodes) {
        keys << key;
    }
    window->setProperty(kProperty, keys);
}

bool ownsKey(const QWidget* window, int vbKeyCode) {
    for (const QWidget* w = window; w; w = w->parentWidget()) {
        const QVariant keys = w->property(kProperty);
        if (keys.isValid()) {
            // The nearest declaration decides: even an empty list ends the climb, and the parents'
            // keys are not consulted.
            return keys.toList().contains(QVariant(vbKeyCode));
        }
    }
    return false;
}

}  // namespace shell
