#pragma once

#include <QObject>

#include "automation/ComponentFactory.h"

namespace grendwall {

// The component's entry point: creates its one creatable class, GVMMain.
class GrendwallFactory : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Grendwall.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    QObject* create(const QString& className) override;
};

}  // namespace grendwall
