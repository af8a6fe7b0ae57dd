// The component library "Ostrabe": the customs deposit slip.
#include <QObject>

#include "automation/ComponentFactory.h"
#include "ostrabe/Cls_Main.h"
#include "ui/MsgBox.h"

// Plugin object through which a caller gets this component's classes by name: constructing it sets
// the application title, and create passes the requested name straight to ostrabe::createClass.
class OstrabeComponent : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Ostrabe.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    OstrabeComponent() { ui::setAppTitle(QStringLiteral("Ostrabe")); }

    QObject* create(const QString& className) override { return ostrabe::createClass(className); }
};

#include "OstrabeComponent.moc"
