/*
 * Converts between text, numbers and variants by VB's rules. Text is read in two ways: Val takes
 * the number at the start and ignores the rest, with "." as the point, while parseNumber wants the
 * whole text to be a number written with the locale's separators. Both collect plain ASCII digits
 * and leave the arithmetic to readDouble. CInt, CLng and CBool build on CDbl, which sends text to
 * parseNumber; Str and CStr write floating-point values through generalNumber. The internal
 * readers report overflow in a flag, which Val and CDbl turn into an error.
 */
#include "vb/Conversions.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <charconv>
#include <cmath>
#include <limits>

#include "vb/Dates.h"
#include "vb/Locale.h"
#include "vb/Null.h"
#include "vb/VbError.h"

namespace vb {

namespace {

// Reads `digits` (ASCII) as a double without regard to the C library's locale.
std::optional<double> readDouble(const std::string& digits, bool* overflow) {
    double value = 0;
    // from_chars takes no leading "+" and knows only "e" or "E" as exponent mark, so callers drop
    // the sign and write "e" for VB's "D".
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Either far too large or far too small: the first overflows, the second is 0.
        const auto e = digits.find_first_of("eE");
        // The sign of the exponent tells the two cases apart: "1e-400" gives 0, "1e400" overflows.
        const bool tiny = e != std::string::npos && e + 1 < digits.size() && digits[e + 1] == '-';
        if (tiny)
            return digits.front() == '-' ? -0.0 : 0.0;
        if (overflow)
            *overflow = true;
        // No value together with the flag means overflow; no value without it means the text is
        // not a number.
        return std::nullopt;
    }
    // Characters left over after the number make the whole text invalid.
    if (ec != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

// "&H..."/"&O..." digits already taken: up to 16 bits give a signed Integer, up to 32 bits a
// signed Long, as VB reads such literals (&HFFFF is -1, &H10000 is 65536).
std::optional<double> radixValue(quint64 value, bool* overflow) {
    // The casts reinterpret the top bit as a sign: 0x7FFF stays 32767, but 0x8000 becomes -32768.
    if (value <= 0xFFFF)
        return static_cast<double>(static_cast<qint16>(static_cast<quint16>(value)));
    if (value <= 0xFFFFFFFFULL)
        return static_cast<double>(static_cast<qint32>(static_cast<quint32>(value)));
    if (overflow)
        *overflow = true;
    return std::nullopt;
}

// The digit's value, or -1 when it is no digit in this radix: "8" gives -1 in octal and 8 in
// hexadecimal.
int digitValue(QChar c, int radix) {
    const char16_t u = c.unicode();
    int v = -1;
    if (u >= u'0' && u <= u'9')
        v = u - u'0';
    else if (u >= u'a' && u <= u'f')
        v = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        v = u - u'A' + 10;
    return v < radix ? v : -1;
}

// Reads a "&H"/"&O"/"&" literal starting at text[pos] == '&'. Stops at the first character
// that is not a digit of the radix; *consumed gets how many characters were read (0: none).
std::optional<double> readRadix(const QString& text, qsizetype pos, qsizetype* consumed,
                                bool* overflow) {
    *consumed = 0;
    qsizetype i = pos + 1;
    // A bare "&" means octal, so "&10" is 8.
    int radix = 8;
    if (i < text.size() && (text.at(i) == QLatin1Char('H') || text.at(i) == QLatin1Char('h'))) {
        radix = 16;
        ++i;
    } else if (i < text.size() &&
               (text.at(i) == QLatin1Char('O') || text.at(i) == QLatin1Char('o'))) {
        ++i;
    }
    quint64 value = 0;
    const qsizetype first = i;
    for (; i < text.size(); ++i) {
        const int d = digitValue(text.at(i), radix);
        if (d < 0)
            break;
        value = value * static_cast<quint64>(radix) + static_cast<quint64>(d);
        // Checked after every digit, which keeps value within 32 bits before the next
        // multiplication; however long the text, the 64-bit sum cannot wrap round.
        if (value > 0xFFFFFFFFULL) {
            if (overflow)
                *overflow = true;
            return std::nullopt;
        }
    }
    // A prefix without digits, such as "&H", is no number.
    if (i == first)
        return std::nullopt;
    *consumed = i - pos;
    return radixValue(value, overflow);
}

bool isValBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// VB also writes the exponent of a Double with "D": "1D3" is 1000.
bool isExponentMark(QChar c) {
    const char16_t u = c.unicode();
    return u == u'e' || u == u'E' || u == u'd' || u == u'D';
}

// The digits of a number in VB's general form: up to 15 significant digits (7 for a
// single-precision value), "." as point, an exponent ("1E+15", "1E-05") beyond that range,
// no trailing zeros.
QString generalNumber(double value, int precision = 15) {
    // This catches negative zero too, which would otherwise print as "-0".
    if (value == 0)
        return QStringLiteral("0");
    char buffer[64];
    // Limiting the digits hides binary noise: 0.1 + 0.2 prints as 0.3. The point is always "."
    // here; CStr puts in the locale's own.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0)
        text[e] = QLatin1Char('E');
    return text;
}

bool isIntegerType(int id) {
    switch (id) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            return true;
        default:
            return false;
    }
}

bool isFloatType(int id) {
    return id == QMetaType::Double || id == QMetaType::Float;
}

bool isDateType(int id) {
    return id == QMetaType::QDate || id == QMetaType::QDateTime || id == QMetaType::QTime;
}

// Rounds to the nearest whole number, a half going to the even neighbour: 2.5 gives 2, 3.5 gives 4
// and -2.5 gives -2. NaN fails both comparisons and comes out as NaN.
double roundHalfEven(double value) {
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff > 0.5)
        return floor + 1;
    if (diff < 0.5)
        return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

}  // namespace

double Val(const QString& text) {
    // Blanks count nowhere, so drop them first: Val(" 1 2") is 12.
    QString s;
    s.reserve(text.size());
    for (const QChar c : text) {
        if (!isValBlank(c))
            s.append(c);
    }
    if (s.startsWith(QLatin1Char('&'))) {
        bool overflow = false;
        qsizetype consumed = 0;
        const auto value = readRadix(s, 0, &consumed, &overflow);
        // The overflow flag must be looked at first, because value is empty then as well and would
        // pass for 0.
        if (overflow)
            throw Error::standard(kOverflow);
        return value.value_or(0.0);
    }
    std::string digits;
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+'))) {
        if (s.at(i) == QLatin1Char('-'))
            digits += '-';
        ++i;
    }
    // Becomes true at the first digit on either side of the point, so "-", "." and "abc" all give
    // 0.
    bool any = false;
    for (; i < s.size() && isAsciiDigit(s.at(i)); ++i) {
        digits += static_cast<char>(s.at(i).unicode());
        any = true;
    }
    if (i < s.size() && s.at(i) == QLatin1Char('.')) {
        digits += '.';
        for (++i; i < s.size() && isAsciiDigit(s.at(i)); ++i) {
            digits += static_cast<char>(s.at(i).unicode());
            any = true;
        }
    }
    if (!any)
        return 0;
    if (i < s.size() && isExponentMark(s.at(i))) {
        qsizetype j = i + 1;
        // The exponent is gathered apart and joined only once it has a digit: "2E+" reads as 2,
        // the mark being just the text that follows the number.
        std::string exponent = "e";
        if (j < s.size() && (s.at(j) == QLatin1Char('-') || s.at(j) == QLatin1Char('+')))
            exponent += static_cast<char>(s.at(j++).unicode());
        const qsizetype firstDigit = j;
        for (; j < s.size() && isAsciiDigit(s.at(j)); ++j)
            exponent += static_cast<char>(s.at(j).unicode());
        if (j > firstDigit)
            digits += exponent;
    }
    // Puts a zero before a leading point: "-.5" becomes "-0.5".
    if (digits.front() == '.' || (digits.front() == '-' && digits.size() > 1 && digits[1] == '.'))
        digits.insert(digits.front() == '-' ? 1 : 0, 1, '0');
    if (digits.back() == '.')
        digits.pop_back();
    bool overflow = false;
    const auto value = readDouble(digits, &overflow);
    if (overflow)
        throw Error::standard(kOverflow);
    return value.value_or(0.0);
}

// A positive number or zero gets a blank where the sign would stand, and the zero before the point
// goes: 5 gives " 5", 0.5 gives " .5" and -0.5 gives "-.5".
QString Str(double value) {
    QString text = generalNumber(value);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    if (!text.startsWith(QLatin1Char('-')))
        text.prepend(QLatin1Char(' '));
    return text;
}

// Returns no value for text that is not entirely a number. The overflow pointer may be null;
// otherwise it is reset first, so the caller can tell too large from malformed.
std::optional<double> parseNumber(const QString& text, bool* overflow) {
    if (overflow)
        *overflow = false;
    const QString s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    if (s.startsWith(QLatin1Char('&'))) {
        qsizetype consumed = 0;
        const auto value = readRadix(s, 0, &consumed, overflow);
        // Unlike Val, trailing characters spoil the literal: "&HFFG" is refused.
        if (!value || consumed != s.size())
            return std::nullopt;
        return value;
    }
    const QChar decimal = decimalSeparator();
    const QChar thousands = thousandsSeparator();
    std::string digits;
    qsizetype i = 0;
    if (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+')) {
        if (s.at(i) == QLatin1Char('-'))
            digits += '-';
        ++i;
        // Blanks may stand between the sign and the number, so "- 5" is -5.
        while (i < s.size() && s.at(i) == QLatin1Char(' '))
            ++i;
    }
    bool any = false;
    // With "." for thousands and "," as decimal sign, "1.234,5" collects 1234 here and becomes
    // 1234.5 below. A separator before the first digit ends the loop and the text is refused.
    for (; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (isAsciiDigit(c)) {
            digits += static_cast<char>(c.unicode());
            any = true;
        } else if (c == thousands && any) {
            // Grouping is taken wherever it stands among the integer digits, as VB does.
        } else {
            break;
        }
    }
    if (i < s.size() && s.at(i) == decimal) {
        digits += digits.empty() || digits == "-" ? "0." : ".";
        for (++i; i < s.size() && isAsciiDigit(s.at(i)); ++i) {
            digits += static_cast<char>(s.at(i).unicode());
            any = true;
        }
    }
    if (!any)
        return std::nullopt;
    if (i < s.size() && isExponentMark(s.at(i))) {
        digits += 'e';
        ++i;
        if (i < s.size() && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+')))
            digits += static_cast<char>(s.at(i++).unicode());
        const qsizetype firstDigit = i;
        for (; i < s.size() && isAsciiDigit(s.at(i)); ++i)
            digits += static_cast<char>(s.at(i).unicode());
        // A mark without digits makes the text invalid here, where Val would ignore it.
        if (i == firstDigit)
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;
    if (digits.back() == '.')
        digits.pop_back();
    return readDouble(digits, overflow);
}

// Text counts when parseNumber can read it, so a number too large for a Double is not numeric.
// Dates are not either, although CDbl converts them.
bool IsNumeric(const QVariant& value) {
    if (isEmpty(value))
        return true;
    if (isNull(value))
        return false;
    const int id = value.typeId();
    if (id == QMetaType::Bool || isIntegerType(id) || isFloatType(id))
        return true;
    if (id == QMetaType::QString || id == QMetaType::QByteArray || id == QMetaType::QChar)
        return parseNumber(value.toString()).has_value();
    return false;
}

double CDbl(const QVariant& value) {
    if (isEmpty(value))
        return 0;
    if (isNull(value))
        throw Error::standard(kInvalidUseOfNull);
    const int id = value.typeId();
    if (id == QMetaType::Bool)
        return value.toBool() ? -1 : 0;
    if (isIntegerType(id) || isFloatType(id))
        return value.toDouble();
    if (isDateType(id))
        return toSerial(CDate(value));
    if (id == QMetaType::QString || id == QMetaType::QByteArray || id == QMetaType::QChar) {
        bool overflow = false;
        const auto number = parseNumber(value.toString(), &overflow);
        // parseNumber returns no value in both cases, so overflow is tested first: "1E400" raises
        // Overflow, "abc" Type mismatch.
        if (overflow)
            throw Error::standard(kOverflow);
        if (!number)
            throw Error::standard(kTypeMismatch);
        return *number;
    }
    throw Error::standard(kTypeMismatch);
}

// Rounds before checking the range: 32767.4 passes as 32767, but 32767.5 rounds to 32768 and
// overflows.
int CInt(const QVariant& value) {
    const double rounded = roundHalfEven(CDbl(value));
    // Written as a negated test so that NaN, which fails every comparison, is refused too. The
    // check must precede the cast, which is undefined for a double outside int's range.
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        throw Error::standard(kOverflow);
    return static_cast<int>(rounded);
}

// Same steps as CInt with the limits of 32 bits, which a double holds exactly.
qint32 CLng(const QVariant& value) {
    const double rounded = roundHalfEven(CDbl(value));
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
        throw Error::standard(kOverflow);
    return static_cast<qint32>(rounded);
}

// The words True and False are accepted in any case and with blanks around them. Everything else
// must convert through CDbl, so "0" is False, "-1" is True and "abc" raises Type mismatch.
bool CBool(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return CDbl(value) != 0;
}

// Differs from Str in using the locale's decimal sign, keeping the zero before it and adding no
// leading blank.
QString CStr(const QVariant& value) {
    if (isEmpty(value))
        return QString();
    if (isNull(value))
        throw Error::standard(kInvalidUseOfNull);
    const int id = value.typeId();
    if (id == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (isIntegerType(id)) {
        // Unsigned types go their own way because a 64-bit value above the signed maximum would
        // print as negative.
        const bool isUnsigned = id == QMetaType::UInt || id == QMetaType::ULongLong ||
                                id == QMetaType::ULong || id == QMetaType::UShort ||
                                id == QMetaType::UChar;
        return isUnsigned ? QString::number(value.toULongLong())
                          : QString::number(value.toLongLong());
    }
    if (isFloatType(id)) {
        // A Float gets 7 digits, since widening it to double exposes digits it never held: 0.1
        // would show as 0.100000001490116.
        QString text = generalNumber(value.toDouble(), id == QMetaType::Float ? 7 : 15);
        const qsizetype point = text.indexOf(QLatin1Char('.'));
        if (point >= 0)
            text[point] = decimalSeparator();
        return text;
    }
    if (isDateType(id))
        return dateText(CDate(value));
    return value.toString();
}

// Goes down, so -2.5 gives -3; Fix cuts towards zero and gives -2.
double Int(double value) {
    return std::floor(value);
}

double Fix(double value) {
    return std::trunc(value);
}

// Shifts the wanted decimals in front of the point, rounds half to even and shifts back: 0.125 to
// 2 digits is 12.5, then 12, then 0.12.
double Round(double value, int digits) {
    if (digits < 0)
        throw Error::standard(kInvalidProcedureCall);
    if (!std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, digits);
    const double scaled = value * scale;
    // With very many digits the scaling leaves the range of a double. The value is then returned
    // unchanged, as dividing back would give infinity or NaN.
    if (!std::isfinite(scaled))
        return value;
    return roundHalfEven(scaled) / scale;
}

}  // namespace vb
