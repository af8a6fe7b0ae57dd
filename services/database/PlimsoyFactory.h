#pragma once

#include <QObject>

#include "automation/ComponentFactory.h"

namespace plimsoy {

// The component's entry point: creates its one creatable class, clManejo. Recordsets, fields
// and connections are handed out by clManejo and are not creatable by identifier.
class PlimsoyFactory : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Plimsoy.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    QObject* create(const QString& className) override;
};

}  // namespace plimsoy
