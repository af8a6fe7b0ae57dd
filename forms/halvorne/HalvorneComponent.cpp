// The component library "Halvorne": named text documents printed onto the partial sheets of
// customs form OM1993.
#include <QObject>

#include "automation/ComponentFactory.h"
#include "halvorne/clMain.h"
#include "ui/MsgBox.h"

class HalvorneComponent : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Halvorne.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    HalvorneComponent() { ui::setAppTitle(QStringLiteral("Halvorne")); }

    QObject* create(const QString& className) override { return halvorne::createClass(className); }
};

#include "HalvorneComponent.moc"
