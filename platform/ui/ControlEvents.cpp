/*
 * Hangs one events object on a control as a direct child with a fixed name, so that the child list
 * itself is the register and Qt deletes the object with its control. events creates the object
 * when it is lacking, while eventsFor only looks, climbing from the widget through its parents.
 * Creating one also makes sure that the input router is installed.
 */
#include "ui/ControlEvents.h"

#include <QMetaMethod>
#include <QVariant>
#include <QWidget>

#include "ui/Form.h"
#include "ui/InputRouter.h"

namespace ui {

namespace {
const char* const kEventsName = "ui_ControlEvents";
}

ControlEvents::ControlEvents(QWidget* control) : QObject(control) {
    setObjectName(QString::fromLatin1(kEventsName));
    detail::InputRouter::ensureInstalled();
}

QWidget* ControlEvents::control() const {
    return static_cast<QWidget*>(parent());
}

bool ControlEvents::validates() const {
    static const QMetaMethod signal = QMetaMethod::fromSignal(&ControlEvents::Validate);
    return isSignalConnected(signal);
}

ControlEvents* events(QWidget* control) {
    // Direct children only: a deeper search could return the events of a control nested inside
    // this one.
    if (auto* existing = control->findChild<ControlEvents*>(QString::fromLatin1(kEventsName),
                                                            Qt::FindDirectChildrenOnly)) {
        return existing;
    }
    return new ControlEvents(control);
}

ControlEvents* eventsFor(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* found = w->findChild<ControlEvents*>(QString::fromLatin1(kEventsName),
                                                       Qt::FindDirectChildrenOnly)) {
            return found;
        }
        // Tested after the lookup, so events hung on the window or Form itself are still found
        // before the climb stops.
        if (w->isWindow() || qobject_cast<Form*>(w)) {
            break;
        }
    }
    return nullptr;
}

void setCausesValidation(QWidget* control, bool causes) {
    control->setProperty("CausesValidation", causes);
}

bool causesValidation(const QWidget* control) {
    const QVariant value = control->property("CausesValidation");
    // A control on which the property was never set gives an invalid value, which counts as true.
    return !value.isValid() || value.toBool();
}

}  // namespace ui
