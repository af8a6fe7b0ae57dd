#pragma once

#include <QLoggingCategory>

namespace automation {

// Failures of this library that no caller gets to see ("comex.automation").
Q_DECLARE_LOGGING_CATEGORY(lcAutomation)

}  // namespace automation
