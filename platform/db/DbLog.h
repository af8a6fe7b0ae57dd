#pragma once

#include <QLoggingCategory>

namespace db {

// Failures of this library that no caller gets to see ("comex.db").
Q_DECLARE_LOGGING_CATEGORY(lcDb)

}  // namespace db
