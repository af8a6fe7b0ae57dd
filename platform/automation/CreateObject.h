#pragma once

#include <QString>

#include "PlatformExport.h"
#include "automation/Object.h"

namespace COMEX_PLATFORM_EXPORT automation {

// VB's CreateObject: finds the component library registered for `progId` (without regard to
// case), loads it (it stays loaded for the life of the process) and creates the class named
// after the identifier's point. Unregistered identifier, a library that cannot be loaded or
// that lacks the class: vb::Error 429 "ActiveX component can't create object" with the
// identifier as source. An error raised by the class's constructor reaches the caller
// unchanged.
Object CreateObject(const QString& progId);

}  // namespace automation
