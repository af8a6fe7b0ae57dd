// The component library "Caldoria": the MERCOSUR certificates of origin of the host's
// operations.
#include <QObject>

#include "automation/ComponentFactory.h"
#include "caldoria/Cls_Main.h"
#include "ui/MsgBox.h"

class CaldoriaComponent : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Caldoria.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    CaldoriaComponent() { ui::setAppTitle(QStringLiteral("Caldoria")); }

    QObject* create(const QString& className) override { return caldoria::createClass(className); }
};

#include "CaldoriaComponent.moc"
