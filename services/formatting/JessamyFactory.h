#pragma once

#include <QObject>

#include "automation/ComponentFactory.h"

namespace jessamy {

// The component's entry point: creates its one class, MAIN.
class JessamyFactory : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Jessamy.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    QObject* create(const QString& className) override;
};

}  // namespace jessamy
