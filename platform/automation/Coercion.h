#pragma once

#include <QMetaType>
#include <QVariant>

#include "PlatformExport.h"

// VB's conversions between the values that cross a late-bound call (the suite's VB run-time
// conversions, vb/Conversions.h, applied to declared parameter and property types). Every
// function raises vb::Error 13 "Type mismatch", 6 "Overflow" or 94 "Invalid use of Null"
// without a source.
namespace COMEX_PLATFORM_EXPORT automation {
namespace coercion {

// `value` converted to `target` (QString, the integer types, double, float, bool, QDate,
// QDateTime, QVariant). Numbers written as text use the suite's decimal separator.
QVariant to(const QVariant& value, QMetaType target);

QString toString(const QVariant& value);
double toDouble(const QVariant& value);
bool toBool(const QVariant& value);
QDateTime toDate(const QVariant& value);
// A whole number in [min, max], rounded half to even as VB rounds.
qint64 toWhole(const QVariant& value, qint64 min, qint64 max);

// The decimal separator numbers are read and written with (vb::decimalSeparator).
QChar decimalSeparator();

bool isNull(const QVariant& value);

}  // namespace coercion
}  // namespace automation
