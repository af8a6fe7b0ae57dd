#pragma once

#include <QObject>
#include <QString>
#include <QtPlugin>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT automation {

// What a component library exposes: it creates the classes that its programmatic
// identifiers name ("Prefix.ClassName" -> create("ClassName")). The identifiers themselves
// are listed in the plugin's metadata (key "ProgIds", with "Version"), so registration reads
// them without running any of the library's code.
//
// A created object is a QObject whose properties (Q_PROPERTY) and methods (Q_INVOKABLE) are
// its automation members; the caller takes ownership. Members raise vb::Error.
class ComponentFactory {
public:
    virtual ~ComponentFactory() = default;
    // nullptr when the library has no class of that name (compared without regard to case).
    virtual QObject* create(const QString& className) = 0;
};

}  // namespace automation

#define COMEX_COMPONENT_FACTORY_IID "comex.automation.ComponentFactory/1"
Q_DECLARE_INTERFACE(automation::ComponentFactory, COMEX_COMPONENT_FACTORY_IID)
