// The component library "Pirelda": the multi-purpose note.
#include <QObject>

#include "automation/ComponentFactory.h"
#include "pirelda/Cls_Main.h"
#include "ui/MsgBox.h"

// The tag in Q_PLUGIN_METADATA lets the Qt plugin loader recognise the library as a component
// factory.
class PireldaComponent : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Pirelda.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    PireldaComponent() { ui::setAppTitle(QStringLiteral("Pirelda")); }

    // createClass makes the choice by name, and its result goes back to the caller as it is.
    QObject* create(const QString& className) override { return pirelda::createClass(className); }
};

#include "PireldaComponent.moc"
