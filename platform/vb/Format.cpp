/*
 * Turns a number or a date into text by a VB format pattern, using the locale's separators. Format
 * chooses the route: a pattern with a date element leads to formatDate, other patterns to
 * formatNumber. Numbers pass through splitSections, which separates the sections for positive,
 * negative and zero, and formatSection, which measures the chosen section, rounds with
 * roundedDigits and writes the digits into the places. Dates pass through parseDatePattern, whose
 * tokens formatDate writes in order. Names such as "Standard" or "Long Date" are first replaced by
 * an ordinary pattern.
 */
#include "vb/Format.h"

#include <QList>
#include <charconv>
#include <cmath>

#include "vb/Conversions.h"
#include "vb/Dates.h"
#include "vb/Locale.h"
#include "vb/Null.h"
#include "vb/VbError.h"

namespace vb {

namespace {

// ---------------------------------------------------------------------------------------
// Numbers

struct NumberElement {
    // Zero and Hash are digit places. A Comma may group, scale or be plain text, which
    // formatSection decides from its position.
    enum Kind { Zero, Hash, Point, Comma, Percent, Literal } kind;
    QString text;  // for Literal
};

// Cuts the pattern at semicolons outside quotes. Quotes and backslashes stay in the pieces because
// parseNumberSection interprets them. Even an empty pattern gives one section, which formatNumber
// relies on when it takes section 0.
QList<QString> splitSections(const QString& pattern) {
    QList<QString> sections;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (!quoted && c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            // The escaped character is copied together with its backslash, so an escaped semicolon
            // does not split and an escaped quote does not open a quotation.
            current.append(c);
            current.append(pattern.at(++i));
            continue;
        } else if (!quoted && c == QLatin1Char(';')) {
            sections.append(current);
            current.clear();
            continue;
        }
        current.append(c);
    }
    sections.append(current);
    return sections;
}

// Adjacent text is merged into one Literal. A quote left open runs to the end of the section, and
// a backslash at the very end is dropped.
QList<NumberElement> parseNumberSection(const QString& section) {
    QList<NumberElement> elements;
    auto literal = [&elements](const QString& text) {
        if (!elements.isEmpty() && elements.last().kind == NumberElement::Literal)
            elements.last().text += text;
        else
            elements.append(NumberElement{NumberElement::Literal, text});
    };
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        switch (c.unicode()) {
            case u'0':
                elements.append(NumberElement{NumberElement::Zero, {}});
                break;
            case u'#':
                elements.append(NumberElement{NumberElement::Hash, {}});
                break;
            case u'.':
                elements.append(NumberElement{NumberElement::Point, {}});
                break;
            case u',':
                elements.append(NumberElement{NumberElement::Comma, {}});
                break;
            case u'%':
                elements.append(NumberElement{NumberElement::Percent, {}});
                break;
            case u'\\':
                if (i + 1 < section.size())
                    literal(QString(section.at(++i)));
                break;
            case u'"': {
                const qsizetype end = section.indexOf(QLatin1Char('"'), i + 1);
                const qsizetype stop = end < 0 ? section.size() : end;
                literal(section.mid(i + 1, stop - i - 1));
                i = stop;
                break;
            }
            default:
                literal(QString(c));
        }
    }
    return elements;
}

// The digits of |value| rounded half away from zero to `decimals` places, working on the 15
// significant digits VB keeps, so that 1.005 rounds up as its decimal text says.
void roundedDigits(double value, int decimals, QString* integer, QString* fraction) {
    value = std::fabs(value);
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    // The text has a fixed shape, such as 1.00500000000000e+00: one digit, the point, 14 digits
    // and the exponent. The next lines take it apart by position.
    const std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    int point = std::stoi(text.substr(e + 1)) + 1;  // digits before the decimal point
    // Small values get zeros in front until the point falls before the first digit: 0.005 is
    // 5e-03, so point is -2 and the digits become 005 and so on.
    if (point < 0) {
        digits.insert(0, static_cast<size_t>(-point), '0');
        point = 0;
    }
    // For 9.995 at two decimals, the digits 0999 followed by 5 become 1000, which is read as 10
    // and 00; without the extra zero the carry would be lost.
    digits.insert(0, 1, '0');  // room for a carry
    ++point;
    const size_t keep = static_cast<size_t>(point + decimals);
    if (keep < digits.size()) {
        // One digit decides, so a half grows in magnitude, unlike the half-to-even of Round. For
        // 1.005 at two decimals the digits are 01005 and keep is 4, so 0100 becomes 0101, read as
        // 1 and 01.
        const bool up = digits[keep] >= '5';
        digits.resize(keep);
        for (size_t i = keep; up && i-- > 0;) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
        }
    } else {
        digits.append(keep - digits.size(), '0');
    }
    std::string whole = digits.substr(0, static_cast<size_t>(point));
    const auto firstNonZero = whole.find_first_not_of('0');
    // Leading zeros are removed, so a value below 1 has an empty integer part; formatSection puts
    // back the zeros that the pattern asks for.
    whole = firstNonZero == std::string::npos ? std::string() : whole.substr(firstNonZero);
    *integer = QString::fromStdString(whole);
    *fraction = QString::fromStdString(digits.substr(static_cast<size_t>(point)));
}

// Goes over the elements first to count places, since rounding and padding depend on the whole
// section, and again to write the text. The sign of value is ignored; minus says whether to show
// one, so a section for negative numbers can bring its own marks.
QString formatSection(double value, const QString& section, bool minus) {
    const QList<NumberElement> elements = parseNumberSection(section);
    qsizetype pointAt = -1;
    int integerPlaces = 0, decimalPlaces = 0, lastDecimalZero = -1, firstIntegerZero = -1;
    qsizetype lastIntegerPlace = -1;
    bool percent = false;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const auto kind = elements.at(i).kind;
        if (kind == NumberElement::Point && pointAt < 0) {
            pointAt = i;
        } else if (kind == NumberElement::Zero || kind == NumberElement::Hash) {
            if (pointAt < 0) {
                if (kind == NumberElement::Zero && firstIntegerZero < 0)
                    firstIntegerZero = integerPlaces;
                ++integerPlaces;
                lastIntegerPlace = i;
            } else {
                if (kind == NumberElement::Zero)
                    lastDecimalZero = decimalPlaces;
                ++decimalPlaces;
            }
        } else if (kind == NumberElement::Percent) {
            percent = true;
        }
    }
    // Commas among the integer places group thousands; those after the last integer place
    // (before the point or the end) scale by 1000 each.
    bool grouping = false;
    int scaling = 0;
    // A comma to the right of the point neither groups nor scales; the writing loop prints it as
    // text.
    const qsizetype integerEnd = pointAt < 0 ? elements.size() : pointAt;
    for (qsizetype i = 0; i < integerEnd; ++i) {
        if (elements.at(i).kind != NumberElement::Comma)
            continue;
        // For example, "#,##0" groups, while "0,," divides by 1000 twice and shows 1234567 as 1.
        if (i < lastIntegerPlace)
            grouping = grouping || integerPlaces > 0;
        else
            ++scaling;
    }
    // Percent and scaling are applied before rounding, so the decimals count on the number as
    // shown: 0.12345 with "0.0%" is rounded as 12.345 and gives 12.3 with the locale's separator.
    // A repeated percent sign is printed again but multiplies only once.
    double scaled = std::fabs(value);
    if (percent)
        scaled *= 100;
    for (int k = 0; k < scaling; ++k)
        scaled /= 1000;

    QString integer, fraction;
    roundedDigits(scaled, decimalPlaces, &integer, &fraction);
    // Judged after rounding, so -0.001 with "0.00" shows no minus, and before the padding below,
    // which would make integer non-empty.
    bool zero = integer.isEmpty();
    for (const QChar d : std::as_const(fraction))
        zero = zero && d == QLatin1Char('0');
    // Counted from the leftmost 0, so a # to its right also forces a digit: "0#" shows 5 as 05,
    // while "#,##0" asks for one digit.
    const int minimumInteger = firstIntegerZero < 0 ? 0 : integerPlaces - firstIntegerZero;
    if (integer.size() < minimumInteger)
        integer.prepend(QString(minimumInteger - integer.size(), QLatin1Char('0')));
    // Trailing zeros are dropped back to the last 0 place: with "0.0#", 1.5 has the fraction 50
    // and shows 5, while 1.25 shows both decimals.
    int shownDecimals = static_cast<int>(fraction.size());
    while (shownDecimals > lastDecimalZero + 1 &&
           fraction.at(shownDecimals - 1) == QLatin1Char('0'))
        --shownDecimals;

    const QChar thousands = thousandsSeparator();
    const qsizetype length = integer.size();
    QString out;
    // The minus goes ahead of literal text as well: -5 with "$0" gives -$5.
    if (minus && !zero)
        out += QLatin1Char('-');
    // Writes a digit and, when grouping, a separator if the number of digits still to come is a
    // multiple of three: after the 1 of 1234567, six are left.
    auto emitDigit = [&](qsizetype index) {
        out += integer.at(index);
        const qsizetype left = length - 1 - index;
        if (grouping && left > 0 && left % 3 == 0)
            out += thousands;
    };
    // Positive when the number has more digits than places, negative when it has fewer. With
    // "00-00", 12345 has offset 1 and gives 123-45; with "###", 5 has offset -2, so the first two
    // places write nothing.
    const qsizetype offset = length - integerPlaces;
    int integerIndex = 0, decimalIndex = 0;
    bool pointSeen = false;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const NumberElement& element = elements.at(i);
        switch (element.kind) {
            case NumberElement::Zero:
            case NumberElement::Hash:
                if (!pointSeen) {
                    // Surplus digits come out together at the first place, so no digit of a large
                    // number is lost and the last ones line up with the remaining places.
                    if (integerIndex == 0) {
                        for (qsizetype d = 0; d < offset; ++d)
                            emitDigit(d);
                    }
                    const qsizetype index = offset + integerIndex;
                    if (index >= 0)
                        emitDigit(index);
                    ++integerIndex;
                } else {
                    if (decimalIndex < shownDecimals)
                        out += fraction.at(decimalIndex);
                    ++decimalIndex;
                }
                break;
            case NumberElement::Point:
                if (!pointSeen) {
                    // With no integer place, as in ".00", the loop has not written the whole part
                    // yet, so it goes here: 12.5 gives 12, the separator and 50.
                    if (integerPlaces == 0) {
                        for (qsizetype d = 0; d < length; ++d)
                            emitDigit(d);
                    }
                    // Written even when no decimals follow, so 2 with "0.##" ends in the
                    // separator.
                    out += decimalSeparator();
                    pointSeen = true;
                } else {
                    // A further point is plain text, and the places after it continue the same
                    // decimals.
                    out += QLatin1Char('.');
                }
                break;
            case NumberElement::Comma:
                if (pointSeen)
                    out += QLatin1Char(',');
                break;
            case NumberElement::Percent:
                out += QLatin1Char('%');
                break;
            case NumberElement::Literal:
                out += element.text;
                break;
        }
    }
    return out;
}

bool isGeneralNumber(const QString& pattern) {
    return pattern.compare(QLatin1String("General Number"), Qt::CaseInsensitive) == 0;
}

// Returns the pattern itself when it is not one of these names; Format compares the two to
// recognise a named format.
QString namedNumberPattern(const QString& pattern) {
    if (pattern.compare(QLatin1String("Fixed"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("0.00");
    if (pattern.compare(QLatin1String("Standard"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("#,##0.00");
    if (pattern.compare(QLatin1String("Percent"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("0.00%");
    return pattern;
}

// ---------------------------------------------------------------------------------------
// Dates

struct DateToken {
    enum Kind { Literal, Day, Month, Minute, Year, Hour, Second, Week, Quarter, AmPm, General };
    Kind kind;
    // Length of the letter run, 3 for "mmm", which selects the form that formatDate writes;
    // literals and AM/PM leave it at 0.
    int count = 0;
    QString text;  // Literal text, or the AM/PM pattern as written
};

QString namedDatePattern(const QString& pattern) {
    // The "de" of the long date is quoted because its d would otherwise be read as a day.
    static const QList<QPair<QString, QString>> names = {
        {QStringLiteral("Long Date"), QStringLiteral("dddd, d \"de\" mmmm \"de\" yyyy")},
        {QStringLiteral("Medium Date"), QStringLiteral("dd-mmm-yy")},
        {QStringLiteral("Short Date"), QStringLiteral("dd/mm/yyyy")},
        {QStringLiteral("Long Time"), QStringLiteral("hh:nn:ss")},
        {QStringLiteral("Medium Time"), QStringLiteral("hh:nn AMPM")},
        {QStringLiteral("Short Time"), QStringLiteral("hh:nn")},
        {QStringLiteral("General Date"), QStringLiteral("c")},
    };
    for (const auto& [name, replacement] : names) {
        if (pattern.compare(name, Qt::CaseInsensitive) == 0)
            return replacement;
    }
    return pattern;
}

// Cuts the pattern into literals and runs of one letter, ignoring case. Whether m means month or
// minute is settled in a second pass, because it depends on the tokens on both sides.
QList<DateToken> parseDatePattern(const QString& pattern) {
    QList<DateToken> tokens;
    auto literal = [&tokens](const QString& text) {
        if (!tokens.isEmpty() && tokens.last().kind == DateToken::Literal)
            tokens.last().text += text;
        else
            tokens.append(DateToken{DateToken::Literal, 0, text});
    };
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        const QChar lower = c.toLower();
        const QStringView rest = QStringView(pattern).mid(i);
        if (c == QLatin1Char('"')) {
            const qsizetype end = pattern.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            literal(pattern.mid(i + 1, stop - i - 1));
            i = stop + 1;
            continue;
        }
        if (c == QLatin1Char('\\')) {
            if (i + 1 < pattern.size())
                literal(QString(pattern.at(i + 1)));
            i += 2;
            continue;
        }
        // Tested before the single letters, because the M would be taken for a month and the slash
        // for the date separator. The text is kept as typed so that formatDate can follow its
        // case.
        if (rest.startsWith(QLatin1String("AM/PM"), Qt::CaseInsensitive) ||
            rest.startsWith(QLatin1String("A/P"), Qt::CaseInsensitive)) {
            const qsizetype length =
                rest.startsWith(QLatin1String("AM/PM"), Qt::CaseInsensitive) ? 5 : 3;
            tokens.append(DateToken{DateToken::AmPm, 0, pattern.mid(i, length)});
            i += length;
            continue;
        }
        if (rest.startsWith(QLatin1String("AMPM"), Qt::CaseInsensitive)) {
            // Stored in capitals whatever was typed, since formatDate recognises this form by an
            // exact comparison.
            tokens.append(DateToken{DateToken::AmPm, 0, QStringLiteral("AMPM")});
            i += 4;
            continue;
        }
        DateToken::Kind kind = DateToken::Literal;
        switch (lower.unicode()) {
            case u'd':
                kind = DateToken::Day;
                break;
            case u'm':
                kind = DateToken::Month;
                break;
            case u'n':
                kind = DateToken::Minute;
                break;
            case u'y':
                kind = DateToken::Year;
                break;
            case u'h':
                kind = DateToken::Hour;
                break;
            case u's':
                kind = DateToken::Second;
                break;
            case u'w':
                kind = DateToken::Week;
                break;
            case u'q':
                kind = DateToken::Quarter;
                break;
            case u'c':
                kind = DateToken::General;
                break;
            case u'/':
                // A bare slash becomes the locale's date separator; a quoted or escaped one stays
                // a slash.
                literal(QString(dateSeparator()));
                ++i;
                continue;
            default:
                literal(QString(c));
                ++i;
                continue;
        }
        qsizetype j = i;
        while (j < pattern.size() && pattern.at(j).toLower() == lower)
            ++j;
        tokens.append({kind, static_cast<int>(j - i), {}});
        i = j;
    }
    // "m" and "mm" mean minutes right after an hour or right before seconds.
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        DateToken& token = tokens[i];
        if (token.kind != DateToken::Month || token.count > 2)
            continue;
        // Literals are skipped, so the colons in "hh:mm:ss" do not hide the neighbours. In
        // "dd/mm/yyyy hh:mm" the first mm lies between day and year and stays a month, while the
        // second follows an hour and becomes minutes.
        qsizetype before = i - 1;
        while (before >= 0 && tokens.at(before).kind == DateToken::Literal)
            --before;
        qsizetype after = i + 1;
        while (after < tokens.size() && tokens.at(after).kind == DateToken::Literal)
            ++after;
        if ((before >= 0 && tokens.at(before).kind == DateToken::Hour) ||
            (after < tokens.size() && tokens.at(after).kind == DateToken::Second))
            token.kind = DateToken::Minute;
    }
    return tokens;
}

// One unquoted letter such as d, m, s or c is enough to make a date pattern, so a unit in a number
// pattern needs quotes: 0 "cm" is numeric, 0 cm is not.
bool isDatePattern(const QString& pattern) {
    for (const DateToken& token : parseDatePattern(namedDatePattern(pattern))) {
        if (token.kind != DateToken::Literal)
            return true;
    }
    return false;
}

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Day of week with Sunday as 1, as VB counts.
int vbWeekday(const QDate& date) {
    // Qt counts Monday as 1 and Sunday as 7; the remainder sends Sunday to 0 and so to 1, and
    // Monday to 2.
    return date.dayOfWeek() % 7 + 1;
}

}  // namespace

// The section is chosen by the value before rounding, so 0.001 does not use the zero section even
// where it would show as 0. The negative section gets no automatic minus: -5 with "0;(0)" gives
// (5). A missing or empty section falls back to the first, where a negative number has its minus.
QString formatNumber(double value, const QString& pattern) {
    if (!std::isfinite(value))
        throw Error::standard(kOverflow);
    if (isGeneralNumber(pattern))
        return CStr(value);
    const QString named = namedNumberPattern(pattern);
    const QList<QString> sections = splitSections(named);
    if (value < 0 && sections.size() >= 2 && !sections.at(1).isEmpty())
        return formatSection(value, sections.at(1), false);
    if (value == 0 && sections.size() >= 3 && !sections.at(2).isEmpty())
        return formatSection(value, sections.at(2), false);
    return formatSection(value, sections.at(0), value < 0);
}

QString formatDate(const QDateTime& value, const QString& pattern) {
    const QList<DateToken> tokens = parseDatePattern(namedDatePattern(pattern));
    bool twelveHours = false;
    // The whole pattern is scanned beforehand because AM/PM usually stands after the hour that it
    // changes.
    for (const DateToken& token : tokens)
        twelveHours = twelveHours || token.kind == DateToken::AmPm;
    const QDate date = value.date();
    const QTime time = value.time();
    QString out;
    for (const DateToken& token : tokens) {
        const int n = token.count;
        switch (token.kind) {
            case DateToken::Literal:
                out += token.text;
                break;
            case DateToken::General:
                out += dateText(value);
                break;
            case DateToken::Day:
                // Five or more d stand for a complete date, written by calling formatDate again;
                // those patterns have runs of at most four d, so the recursion ends there.
                if (n == 1)
                    out += QString::number(date.day());
                else if (n == 2)
                    out += twoDigits(date.day());
                else if (n == 3)
                    out += dayAbbreviation(date.dayOfWeek());
                else if (n == 4)
                    out += dayName(date.dayOfWeek());
                else if (n == 5)
                    out += formatDate(value, QStringLiteral("dd/mm/yyyy"));
                else
                    out += formatDate(value, QStringLiteral("Long Date"));
                break;
            case DateToken::Month:
                if (n == 1)
                    out += QString::number(date.month());
                else if (n == 2)
                    out += twoDigits(date.month());
                else if (n == 3)
                    out += monthAbbreviation(date.month());
                else
                    out += monthName(date.month());
                break;
            case DateToken::Minute:
                out += n == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
                break;
            case DateToken::Second:
                out += n == 1 ? QString::number(time.second()) : twoDigits(time.second());
                break;
            case DateToken::Hour: {
                int hour = time.hour();
                if (twelveHours) {
                    // Midnight and noon both leave 0 and are shown as 12; 13 becomes 1.
                    hour %= 12;
                    if (hour == 0)
                        hour = 12;
                }
                out += n == 1 ? QString::number(hour) : twoDigits(hour);
                break;
            }
            case DateToken::Year:
                // A single y is the day of the year, not a short year: 1 February gives 32.
                if (n == 1)
                    out += QString::number(date.dayOfYear());
                else if (n == 2)
                    out += twoDigits(date.year() % 100);
                else
                    out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
                break;
            case DateToken::Week:
                if (n == 1) {
                    out += QString::number(vbWeekday(date));
                } else {
                    // Sunday starts the week and the week of 1 January is the first.
                    const int firstWeekday = vbWeekday(QDate(date.year(), 1, 1));
                    // firstWeekday - 1 is the number of days of the first week that lie before 1
                    // January. In 2024 that day is a Monday, so one is added: Saturday 6 January
                    // gives 6 / 7 + 1 = 1 and Sunday 7 January gives 7 / 7 + 1 = 2.
                    out += QString::number((date.dayOfYear() - 1 + firstWeekday - 1) / 7 + 1);
                }
                break;
            case DateToken::Quarter:
                // Integer division groups the months by three: March gives 2 / 3 + 1 = 1 and April
                // 3 / 3 + 1 = 2.
                out += QString::number((date.month() - 1) / 3 + 1);
                break;
            case DateToken::AmPm: {
                const bool pm = time.hour() >= 12;
                const QString& t = token.text;
                if (t == QLatin1String("AMPM")) {
                    out += pm ? QStringLiteral("p.m.") : QStringLiteral("a.m.");
                } else if (t.size() == 5) {  // AM/PM, am/pm: the case of the pattern
                    out += pm ? t.mid(3, 2) : t.left(2);
                } else {
                    out += pm ? t.mid(2, 1) : t.left(1);
                }
                break;
            }
        }
    }
    return out;
}

// The pattern decides between date and number before the value's type is considered, so a number
// can be shown as a date and a date as a number. Null gives empty text here instead of the error
// that CStr raises.
QString Format(const QVariant& value, const QString& pattern) {
    if (isNull(value))
        return QString();
    if (pattern.isEmpty())
        return CStr(value);
    const int id = value.typeId();
    const bool dateValue =
        id == QMetaType::QDate || id == QMetaType::QDateTime || id == QMetaType::QTime;
    const bool text = id == QMetaType::QString;
    // Named number formats are recognised before isDatePattern is asked, since "Standard" and
    // "Fixed" contain a d and would pass for date patterns.
    const bool namedNumber = isGeneralNumber(pattern) || namedNumberPattern(pattern) != pattern;
    if (!namedNumber && isDatePattern(pattern)) {
        if (dateValue)
            return formatDate(CDate(value), pattern);
        if (text) {
            // A date is tried before a number: "45000" has no date form, so it is taken as a
            // serial number and gives 15/03/2023. Text that is neither comes back unchanged
            // instead of raising an error.
            if (const auto date = parseDate(value.toString()))
                return formatDate(*date, pattern);
            if (const auto number = parseNumber(value.toString()))
                return formatDate(fromSerial(*number), pattern);
            return value.toString();
        }
        return formatDate(fromSerial(CDbl(value)), pattern);
    }
    if (text) {
        const auto number = parseNumber(value.toString());
        return number ? formatNumber(*number, pattern) : value.toString();
    }
    // Date values also arrive here when the pattern is numeric and are formatted by their serial
    // number: noon on 31/12/1899 counts as 1.5.
    return formatNumber(CDbl(value), pattern);
}

}  // namespace vb
