#pragma once

#include <QChar>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT vb {

// The decimal separator numbers are shown and typed with: the user's locale, unless
// COMEX_DECIMAL_SEPARATOR is set (tests pin it; being an environment variable, every plugin
// loaded into the process sees the same value as its host).
QChar decimalSeparator();

// The thousands separator that goes with it: "." under a "," decimal separator, "," otherwise.
QChar thousandsSeparator();

// The separator of dates as the system's code shows and reads them ("/").
QChar dateSeparator();

}  // namespace vb
