#pragma once

#include <QLoggingCategory>

namespace ini {

// Failures of this library that no caller gets to see ("comex.ini").
Q_DECLARE_LOGGING_CATEGORY(lcIni)

}  // namespace ini
