#pragma once

#include <QLoggingCategory>

namespace printing {

// Failures of this library that no caller gets to see ("comex.printing").
Q_DECLARE_LOGGING_CATEGORY(lcPrinting)

}  // namespace printing
