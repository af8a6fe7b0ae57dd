// The component library "Mendrix": the customs value declarations.
#include <QObject>

#include "automation/ComponentFactory.h"
#include "mendrix/clMain.h"
#include "ui/MsgBox.h"

// Constructing the plugin object sets the application title, so it is in place before a class can
// be created. Class names then go to mendrix::createClass, which answers null for an unknown one.
class MendrixComponent : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Mendrix.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    MendrixComponent() { ui::setAppTitle(QStringLiteral("Mendrix")); }

    QObject* create(const QString& className) override { return mendrix::createClass(className); }
};

#include "MendrixComponent.moc"
