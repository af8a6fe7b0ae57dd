#pragma once

#include <QObject>

#include "automation/ComponentFactory.h"

namespace murrowin {

// The file-services component: the text file object and the file system object.
class MurrowinFactory : public QObject, public automation::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COMEX_COMPONENT_FACTORY_IID FILE "Murrowin.json")
    Q_INTERFACES(automation::ComponentFactory)

public:
    QObject* create(const QString& className) override;
};

}  // namespace murrowin
