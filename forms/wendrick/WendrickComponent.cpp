// The component library "Wendrick": the SENASA sworn declaration on wooden packaging.
#include <QObject>

#include "automation/ComponentFactory.h"
#include "ui/MsgBox.h"
#include "wendrick/Aplicacion.h"

// Makes the library loadable as a Qt plugin: constructing it sets the application title, and
// create hands the class name to createClass, which returns null for names other than
// "Aplicacion", ignoring case.
class WendrickComponent : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Wendrick.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    WendrickComponent() { ui::setAppTitle(QStringLiteral("Wendrick")); }

    QObject* create(const QString& className) override { return wendrick::createClass(className); }
};

#include "WendrickComponent.moc"
