#pragma once

#include <QVariant>
#include <cstddef>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT vb {

// VB's two "no value" states, as QVariants:
// - Empty (a variable never assigned) is an invalid QVariant: it converts to 0 or "".
// - Null (a database field without a value) is any valid QVariant that isNull(): the
//   QVariant(std::nullptr_t) that Null() gives, and the typed null values a QSqlQuery returns
//   for NULL columns. Converting it to a number or text raises error 94, "Invalid use of Null".
inline QVariant Null() {
    return QVariant::fromValue(nullptr);
}
inline bool isEmpty(const QVariant& value) {
    return !value.isValid();
}
inline bool isNull(const QVariant& value) {
    return value.isValid() && value.isNull();
}

}  // namespace vb
