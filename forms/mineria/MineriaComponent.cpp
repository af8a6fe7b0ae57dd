// The component library "Mineria": the mining certificate.
#include <QObject>

#include "automation/ComponentFactory.h"
#include "mineria/cls_Main.h"
#include "ui/MsgBox.h"

// Qt plugin class through which a host obtains the component's objects: create passes the class
// name on to mineria::createClass. Constructing it sets the application title before any object is
// requested.
class MineriaComponent : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Mineria.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    MineriaComponent() { ui::setAppTitle(QStringLiteral("Mineria")); }

    QObject* create(const QString& className) override { return mineria::createClass(className); }
};

#include "MineriaComponent.moc"
