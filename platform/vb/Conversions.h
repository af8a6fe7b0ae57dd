#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "PlatformExport.h"

// VB's conversion functions as the system's code uses them. Values travel as QVariant (see
// vb/Null.h for Empty and Null); numbers in text follow the locale's separators (vb/Locale.h)
// except in Val and Str, which always use ".".
namespace COMEX_PLATFORM_EXPORT vb {

// The number at the start of `text`: blanks, tabs and line feeds are skipped anywhere, "." is
// the only decimal point, "&H"/"&O" prefixes read hexadecimal/octal; reading stops at the
// first character that cannot continue the number; no number gives 0. Raises 6 (Overflow)
// beyond the range of a double.
double Val(const QString& text);

// A number as text the locale-independent way: a leading blank for non-negative numbers,
// "." as decimal point, no leading "0" before it (" .5"), up to 15 significant digits.
QString Str(double value);

// Text of a value: numbers with the locale's decimal separator and no grouping, booleans
// "True"/"False", dates as the short date (with the time when it is not midnight), Empty as
// "". Raises 94 for Null.
QString CStr(const QVariant& value);

// The number a text means in the locale: blanks around, a leading sign, thousands separators,
// the decimal separator, an exponent ("1,5E3") or a "&H"/"&O" prefix; nullopt when it is not
// a number. *overflow (optional) is set when it is one but too large for a double.
std::optional<double> parseNumber(const QString& text, bool* overflow = nullptr);

// True when CDbl would succeed: numbers, booleans, Empty, and texts that parseNumber reads.
bool IsNumeric(const QVariant& value);

// Conversions raising 13 (Type mismatch) for what is not a number, 6 (Overflow) out of range
// and 94 (Invalid use of Null) for Null; Empty converts to 0, True to -1, dates to their serial
// number (days since 30/12/1899). CInt (16-bit range) and CLng (32-bit) round half to even.
double CDbl(const QVariant& value);
int CInt(const QVariant& value);
qint32 CLng(const QVariant& value);
// Numbers are True when not 0; texts "True"/"False" (any case) or numbers.
bool CBool(const QVariant& value);

// Int rounds down (Int(-2.5) = -3), Fix towards zero (Fix(-2.5) = -2).
double Int(double value);
double Fix(double value);
// Rounds to `digits` decimals, half to even (Round(2.5) = 2, Round(0.125, 2) = 0.12).
double Round(double value, int digits = 0);

}  // namespace vb
