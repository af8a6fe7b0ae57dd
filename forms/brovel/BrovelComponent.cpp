// The component library "Brovel": the register of private requests.
#include <QObject>

#include "automation/ComponentFactory.h"
#include "brovel/clsMain.h"
#include "ui/MsgBox.h"

// Gives the plugin loader its way into the component: construction sets the application title, and
// create passes the requested class name to brovel::createClass, which answers with a new object
// or null.
class BrovelComponent : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Brovel.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    BrovelComponent() { ui::setAppTitle(QStringLiteral("Brovel")); }

    QObject* create(const QString& className) override { return brovel::createClass(className); }
};

#include "BrovelComponent.moc"
