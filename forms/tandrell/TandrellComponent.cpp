// The component library "TANDRELL": the client register and its picker.
#include <QObject>

#include "automation/ComponentFactory.h"
#include "tandrell/clListado.h"
#include "ui/MsgBox.h"

// Lets a Qt plugin loader obtain the library's objects by class name: constructing the factory
// sets the application title, and create() hands the name on to tandrell::createClass().
class TandrellComponent : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "TANDRELL.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    TandrellComponent() { ui::setAppTitle(QStringLiteral("TANDRELL")); }

    QObject* create(const QString& className) override { return tandrell::createClass(className); }
};

#include "TandrellComponent.moc"
