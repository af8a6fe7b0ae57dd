// The component library "Quillan2": the print document and the two text-layout classes.
#include <QObject>

#include "automation/ComponentFactory.h"
#include "quillan2/Cls_Main.h"
#include "ui/MsgBox.h"

class Quillan2Component : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Quillan2.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    Quillan2Component() { ui::setAppTitle(QStringLiteral("Quillan2")); }

    QObject* create(const QString& className) override { return quillan2::createClass(className); }
};

#include "Quillan2Component.moc"
