#pragma once

#include <QLoggingCategory>

namespace ui {

// Failures of this library that no caller gets to see ("comex.ui").
Q_DECLARE_LOGGING_CATEGORY(lcUi)

}  // namespace ui
