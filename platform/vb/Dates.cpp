/*
 * Reads typed dates, turns values of mixed type and serial numbers into QDateTime, and writes
 * dates as text. Typed text goes through parseDate, which cuts off a trailing time, and
 * parseDatePart, whose result dateOf accepts or refuses; DateSerial instead carries excess months
 * and days over. CDate is the common entry for QVariant values, and the extractors such as Day and
 * Hour work through it. Serial numbers, lone times and Empty share one base day, which dateText
 * takes as the sign that there is no date to show.
 */
#include "vb/Dates.h"

#include <QRegularExpression>
#include <QTime>
#include <array>
#include <cmath>

#include "vb/Conversions.h"
#include "vb/Null.h"
#include "vb/VbError.h"

namespace vb {

namespace {

// Day 0 of the serial scale, and the marker for a value that holds a time alone; parseDate, CDate
// and dateText must agree on it.
const QDate& serialBase() {
    static const QDate base(1899, 12, 30);
    return base;
}

constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

const std::array<const char*, 12> kMonthAbbreviations = {"ene", "feb", "mar", "abr", "may", "jun",
                                                         "jul", "ago", "sep", "oct", "nov", "dic"};
const std::array<const char*, 12> kMonthNames = {"enero",      "febrero", "marzo",     "abril",
                                                 "mayo",       "junio",   "julio",     "agosto",
                                                 "septiembre", "octubre", "noviembre", "diciembre"};
const std::array<const char*, 12> kEnglishMonthNames = {
    "january", "february", "march",     "april",   "may",      "june",
    "july",    "august",   "september", "october", "november", "december"};

// A month typed by name: Spanish or English, in full or cut to its first three letters (also
// "sept" and "set", which Spanish users type for September); nullopt for any other word.
std::optional<int> monthOfName(QString word) {
    word = word.toLower();
    if (word.endsWith(QLatin1Char('.')))
        word.chop(1);
    if (word == QLatin1String("sept") || word == QLatin1String("set"))
        return 9;
    // Where the Spanish and English three-letter forms coincide, as in "mar" or "jun", they mean
    // the same month, so both languages can be tested in one pass.
    for (int m = 0; m < 12; ++m) {
        const QString spanish = QString::fromLatin1(kMonthNames[static_cast<size_t>(m)]);
        const QString english = QString::fromLatin1(kEnglishMonthNames[static_cast<size_t>(m)]);
        if (word == spanish || word == english || word == spanish.left(3) ||
            word == english.left(3))
            return m + 1;
    }
    return std::nullopt;
}

std::optional<QTime> parseTime(const QRegularExpressionMatch& m) {
    int hour = m.captured(1).toInt();
    const int minute = m.captured(2).toInt();
    const int second = m.hasCaptured(3) ? m.captured(3).toInt() : 0;
    if (m.hasCaptured(4)) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        const bool pm = m.captured(4).compare(QLatin1String("p"), Qt::CaseInsensitive) == 0;
        // The remainder turns 12 into 0 before the afternoon offset: 12 AM gives 0, 12 PM gives 12
        // and 3 PM gives 15.
        hour = hour % 12 + (pm ? 12 : 0);
    }
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return QTime(hour, minute, second);
}

// Typed dates are not carried over: 31/02 is refused here, whereas DateSerial would move it into
// March.
std::optional<QDate> dateOf(int year, int month, int day) {
    if (year < kFirstYear || year > kLastYear || !QDate::isValid(year, month, day))
        return std::nullopt;
    return QDate(year, month, day);
}

std::optional<int> monthOf(const QString& token) {
    if (!token.isEmpty() && token.at(0).isDigit())
        return token.toInt();
    return monthOfName(token);
}

std::optional<QDate> parseDatePart(const QString& text) {
    static const QRegularExpression threeParts(QStringLiteral(
        R"(^(\d{1,4})(?:\s*[/\-.]\s*|\s+)(\d{1,2}|\p{L}+\.?)(?:\s*[/\-.]\s*|\s+)(\d{1,4})$)"));
    // Two parts may be joined by "/" or "-" but not by "." or a blank, so "1.5" is left for Format
    // to read as a number.
    static const QRegularExpression twoParts(
        QStringLiteral(R"(^(\d{1,2})\s*[/\-]\s*(\d{1,2}|\p{L}+\.?)$)"));
    if (const auto m = threeParts.match(text); m.hasMatch()) {
        const QString first = m.captured(1);
        const QString last = m.captured(3);
        const auto month = monthOf(m.captured(2));
        if (!month)
            return std::nullopt;
        if (first.size() > 2) {  // year first: 2024-12-05
            if (last.size() > 2)
                return std::nullopt;
            return dateOf(first.toInt(), *month, last.toInt());
        }
        // The expansion depends on the digits typed, not on the value: "24" becomes 2024, while
        // "024" stays 24 and dateOf refuses it.
        const int year = last.size() <= 2 ? fullYear(last.toInt()) : last.toInt();
        return dateOf(year, *month, first.toInt());
    }
    if (const auto m = twoParts.match(text); m.hasMatch()) {
        const auto month = monthOf(m.captured(2));
        if (!month)
            return std::nullopt;
        return dateOf(QDate::currentDate().year(), *month, m.captured(1).toInt());
    }
    return std::nullopt;
}

}  // namespace

int fullYear(int year) {
    if (year >= 0 && year <= 29)
        return year + 2000;
    if (year >= 30 && year <= 99)
        return year + 1900;
    return year;
}

// Starts from the first of the carried month and adds day - 1 days, so day 0 needs no special
// case: DateSerial(2024, 3, 0) steps back from 1 March to 29 February. The year is expanded before
// the carry, so DateSerial(0, 0, 1) is 1/12/1999.
QDate DateSerial(int year, int month, int day) {
    // Carry whole years out of the month first, then let the days run from the 1st.
    long long y = fullYear(year);
    long long m = static_cast<long long>(month) - 1;
    // Division truncates towards zero, so negative months need their own formula to round down:
    // month 0 is m = -1, which gives -(12 / 12) = -1 year, and the next line turns -1 into 11,
    // December.
    y += m >= 0 ? m / 12 : -((11 - m) / 12);
    m = ((m % 12) + 12) % 12;
    // One year of slack on both sides lets the days bring the date back into range: year 10000,
    // month 1, day 0 ends on 31/12/9999. The test also bounds y before its cast to int.
    if (y < kFirstYear - 1 || y > kLastYear + 1)
        throw Error::standard(kInvalidProcedureCall);
    const QDate date = QDate(static_cast<int>(y), static_cast<int>(m) + 1, 1)
                           .addDays(static_cast<qint64>(day) - 1);
    if (!date.isValid() || date.year() < kFirstYear || date.year() > kLastYear)
        throw Error::standard(kInvalidProcedureCall);
    return date;
}

// The time is looked for at the end of the text, so one written before the date is not found and
// the text is refused.
std::optional<QDateTime> parseDate(const QString& input) {
    static const QRegularExpression time(QStringLiteral(
        R"((?:^|\s+)(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?(?:\s*([AaPp])\.?\s*[Mm]?\.?)?$)"));
    QString text = input.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    QTime clock(0, 0);
    bool hasTime = false;
    if (const auto m = time.match(text); m.hasMatch()) {
        const auto parsed = parseTime(m);
        if (!parsed)
            return std::nullopt;
        clock = *parsed;
        hasTime = true;
        // The match includes the blanks before the time, so none are left at the end of the date,
        // where the anchored date patterns would fail on them.
        text.truncate(m.capturedStart(0));
    }
    // A lone time goes on the base day, so "6:00" has the serial 0.25.
    if (text.isEmpty())
        return hasTime ? std::optional<QDateTime>(QDateTime(serialBase(), clock)) : std::nullopt;
    const auto date = parseDatePart(text);
    if (!date)
        return std::nullopt;
    return QDateTime(*date, clock);
}

bool IsDate(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::QDate:
        case QMetaType::QDateTime:
        case QMetaType::QTime:
            return !isNull(value);
        case QMetaType::QString:
            return parseDate(value.toString()).has_value();
        default:
            return false;
    }
}

QDateTime CDate(const QVariant& value) {
    if (isEmpty(value))
        return QDateTime(serialBase(), QTime(0, 0));
    if (isNull(value))
        throw Error::standard(kInvalidUseOfNull);
    switch (value.typeId()) {
        case QMetaType::QDateTime:
            return value.toDateTime();
        case QMetaType::QDate:
            return QDateTime(value.toDate(), QTime(0, 0));
        case QMetaType::QTime:
            return QDateTime(serialBase(), value.toTime());
        case QMetaType::QString: {
            const auto date = parseDate(value.toString());
            if (!date)
                throw Error::standard(kTypeMismatch);
            return *date;
        }
        // Refused explicitly, because CDbl would turn True into -1 and the default branch would
        // make that 29/12/1899.
        case QMetaType::Bool:
            throw Error::standard(kTypeMismatch);
        default:
            return fromSerial(CDbl(value));
    }
}

int Day(const QVariant& value) {
    return CDate(value).date().day();
}
int Month(const QVariant& value) {
    return CDate(value).date().month();
}
int Year(const QVariant& value) {
    return CDate(value).date().year();
}
int Hour(const QVariant& value) {
    return CDate(value).time().hour();
}
int Minute(const QVariant& value) {
    return CDate(value).time().minute();
}
int Second(const QVariant& value) {
    return CDate(value).time().second();
}

QDateTime Now() {
    const QDateTime now = QDateTime::currentDateTime();
    const QTime t = now.time();
    return QDateTime(now.date(), QTime(t.hour(), t.minute(), t.second()));
}

QDate Date() {
    return QDate::currentDate();
}

// Before the base day the time is subtracted, which keeps it readable after the point: 29/12/1899
// 06:00 is day -1 and fraction 0.25, hence -1.25. Adding would give -0.75, which fromSerial reads
// as 18:00 on the base day.
double toSerial(const QDateTime& value) {
    const double days = static_cast<double>(serialBase().daysTo(value.date()));
    const double fraction = value.time().msecsSinceStartOfDay() / 86400000.0;
    return days >= 0 ? days + fraction : days - fraction;
}

// The range test is a negated condition so that NaN, whose comparisons are false, also raises the
// overflow.
QDateTime fromSerial(double serial) {
    // 1/1/100 and 31/12/9999, the range of VB dates.
    if (!(serial > -657435.0 && serial < 2958466.0))
        throw Error::standard(kOverflow);
    const double days = std::trunc(serial);
    // Times are kept to the second, as VB shows them.
    long long seconds = std::llround(std::fabs(serial - days) * 86400.0);
    QDate date = serialBase().addDays(static_cast<qint64>(days));
    // Rounding can reach a full day, which QTime cannot hold: 1.999999 leaves 86399.9 seconds,
    // which round to 86400 and become midnight of the next day.
    if (seconds >= 86400) {
        date = date.addDays(1);
        seconds = 0;
    }
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(seconds * 1000)));
}

// A value on the base day prints its time even at midnight, so CDate of Empty shows as "00:00:00".
QString dateText(const QDateTime& value) {
    const QDate date = value.date();
    const QTime time = value.time();
    const QString timeText = time.toString(QStringLiteral("HH:mm:ss"));
    if (date == serialBase())
        return timeText;
    const QString dateOnly = QStringLiteral("%1/%2/%3")
                                 .arg(date.day(), 2, 10, QLatin1Char('0'))
                                 .arg(date.month(), 2, 10, QLatin1Char('0'))
                                 .arg(date.year(), 4, 10, QLatin1Char('0'));
    if (time == QTime(0, 0))
        return dateOnly;
    return dateOnly + QLatin1Char(' ') + timeText;
}

QString monthAbbreviation(int month) {
    if (month < 1 || month > 12)
        return QString();
    return QString::fromLatin1(kMonthAbbreviations[static_cast<size_t>(month - 1)]);
}

QString monthName(int month) {
    if (month < 1 || month > 12)
        return QString();
    return QString::fromLatin1(kMonthNames[static_cast<size_t>(month - 1)]);
}

QString dayAbbreviation(int dayOfWeek) {
    // These are QStringLiteral, unlike the month tables, because "mié" and "sáb" have accented
    // letters that fromLatin1 would misread from UTF-8 bytes.
    static const std::array<QString, 7> names = {
        QStringLiteral("lun"), QStringLiteral("mar"), QStringLiteral("mié"), QStringLiteral("jue"),
        QStringLiteral("vie"), QStringLiteral("sáb"), QStringLiteral("dom")};
    // QDate::dayOfWeek gives 0 for an invalid date, which ends here as an empty name.
    if (dayOfWeek < 1 || dayOfWeek > 7)
        return QString();
    return names[static_cast<size_t>(dayOfWeek - 1)];
}

QString dayName(int dayOfWeek) {
    static const std::array<QString, 7> names = {
        QStringLiteral("lunes"),  QStringLiteral("martes"),  QStringLiteral("miércoles"),
        QStringLiteral("jueves"), QStringLiteral("viernes"), QStringLiteral("sábado"),
        QStringLiteral("domingo")};
    if (dayOfWeek < 1 || dayOfWeek > 7)
        return QString();
    return names[static_cast<size_t>(dayOfWeek - 1)];
}

}  // namespace vb
