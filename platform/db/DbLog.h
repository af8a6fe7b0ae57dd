#pragma once

#include <QLoggingCategory>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT db {

// Failures of the data layer that no caller gets to see ("comex.db"); the components' own
// database code logs here too.
Q_DECLARE_LOGGING_CATEGORY(lcDb)

}  // namespace db
