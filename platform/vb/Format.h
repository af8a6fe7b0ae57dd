#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT vb {

// VB's Format function for the patterns the system's code uses.
//
// Number patterns: "0" and "#" digit places, "." the decimal point (shown as the locale's
// decimal separator), "," between digit places for thousands grouping (the locale's
// thousands separator), "," right before the point or at the end for scaling by 1000, "%",
// literal text in quotes or after "\", up to three sections "positive;negative;zero". Values
// are rounded half away from zero on their 15 significant digits (1.005 -> "1.01"); a value
// that rounds to zero shows without a minus sign. Named: "General Number", "Fixed",
// "Standard", "Percent".
//
// Date patterns (letters in any case): d dd ddd dddd ddddd dddddd, m mm mmm mmmm (m and mm
// are minutes right after an hour or right before seconds: "HHMMSS", "hh:mm"), yy yyyy, y
// (day of year), h hh n nn s ss, w ww q, AM/PM am/pm A/P a/p AMPM, c, "/" and ":" separators.
// Month and day names are Spanish and lower case ("dic"; callers wanting "DIC" upper-case the
// result). Named: "General Date", "Long Date", "Medium Date", "Short Date", "Long Time",
// "Medium Time", "Short Time".
//
// The value: numbers, booleans and dates as they are; a text is read as a number for a number
// pattern (as a date, else a number, for a date pattern) and comes back unchanged when it is
// neither; Null gives ""; Empty counts as 0. An empty pattern gives CStr of the value.
QString Format(const QVariant& value, const QString& pattern = QString());

// The two engines behind Format, for callers holding a plain number or date.
QString formatNumber(double value, const QString& pattern);
QString formatDate(const QDateTime& value, const QString& pattern);

}  // namespace vb
