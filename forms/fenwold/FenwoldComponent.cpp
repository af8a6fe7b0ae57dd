// The component library "oFenwold": the terminal's storage-cost estimates.
#include <QObject>

#include "automation/ComponentFactory.h"
#include "fenwold/EstimateClass.h"
#include "ui/MsgBox.h"

class FenwoldComponent : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Fenwold.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    // Runs when Qt creates the plugin's root object, so the title is set before create can hand
    // out a class that shows a message box.
    FenwoldComponent() { ui::setAppTitle(QStringLiteral("oFenwold")); }

    QObject* create(const QString& className) override { return fenwold::createClass(className); }
};

#include "FenwoldComponent.moc"
