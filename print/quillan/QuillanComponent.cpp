// The component library "Quillan": the older build of the print library.
#include <QObject>

#include "automation/ComponentFactory.h"
#include "quillan/Cls_Main.h"
#include "ui/MsgBox.h"

class QuillanComponent : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Quillan.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    QuillanComponent() { ui::setAppTitle(QStringLiteral("Quillan")); }

    QObject* create(const QString& className) override { return quillan::createClass(className); }
};

#include "QuillanComponent.moc"
