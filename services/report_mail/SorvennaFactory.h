#pragma once

#include <QObject>

#include "automation/ComponentFactory.h"

namespace sorvenna {

// The report preview and mail component: Sorvenna.Aplicacion.
class SorvennaFactory : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Sorvenna.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    QObject* create(const QString& className) override;
};

}  // namespace sorvenna
