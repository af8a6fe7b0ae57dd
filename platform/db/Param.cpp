/*
 * Turns Qt values into typed SQL parameters and converts dates to and from the text that SQLite
 * stores. A time of exactly midnight is treated throughout as a plain day, so a moment at 00:00
 * comes back as a date without a time.
 */
#include "db/Param.h"

namespace db {

Param::Param(const QString& text) : kind_(Kind::Text) {
    // A null QString would reach the driver as SQL Null; the empty text is what is meant.
    value_ = text.isNull() ? QString(0, QChar()) : text;
}

Param::Param(const QDate& day) {
    if (day.isValid()) {
        kind_ = Kind::Date;
        value_ = day;
    }
}

Param::Param(const QDateTime& moment) {
    if (!moment.isValid())
        return;
    if (moment.time() == QTime(0, 0)) {
        kind_ = Kind::Date;
        value_ = moment.date();
    } else {
        kind_ = Kind::DateTime;
        value_ = moment;
    }
}

Param Param::fromVariant(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return Param(Null);
    switch (value.typeId()) {
        case QMetaType::QString:
            return Param(value.toString());
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::Bool:
            return Param(value.toLongLong());
        // Unsigned 64-bit values can exceed the signed range, so they travel as double; above 2^53
        // they may lose their last digits.
        case QMetaType::ULongLong:
        case QMetaType::ULong:
        case QMetaType::Double:
        case QMetaType::Float:
            return Param(value.toDouble());
        case QMetaType::QDate:
            return Param(value.toDate());
        case QMetaType::QDateTime:
            return Param(value.toDateTime());
        default:
            return Param(value.toString());
    }
}

QString sqliteDateText(const QDateTime& moment) {
    if (moment.time() == QTime(0, 0))
        return moment.date().toString(Qt::ISODate);
    // Milliseconds are not written, so a moment read back from this text is whole seconds.
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QVariant fromSqliteDateText(const QString& text) {
    // Read by hand: this runs for every date of every row a recordset holds.
    const QStringView t = QStringView(text).trimmed();
    // Only ever clears ok, so one flag can cover several calls. The caller checks the length
    // first, because the index is not tested here.
    auto number = [&t](qsizetype from, qsizetype count, bool* ok) {
        int v = 0;
        for (qsizetype i = from; i < from + count; ++i) {
            const char16_t c = t[i].unicode();
            if (c < u'0' || c > u'9') {
                *ok = false;
                return 0;
            }
            v = v * 10 + (c - u'0');
        }
        return v;
    };
    if (t.size() < 10 || t[4] != u'-' || t[7] != u'-')
        return {};
    bool ok = true;
    const QDate day(number(0, 4, &ok), number(5, 2, &ok), number(8, 2, &ok));
    if (!ok || !day.isValid())
        return {};
    if (t.size() == 10)
        return day;
    if (t.size() < 19 || (t[10] != u' ' && t[10] != u'T') || t[13] != u':' || t[16] != u':')
        return {};
    int ms = 0;
    // One to three fraction digits are scaled to milliseconds: "2024-03-05 14:30:00.25" has 22
    // characters, number gives 25, and one pass of the loop makes it 250. Other trailing text,
    // such as a zone, makes the whole value invalid.
    if (t.size() > 19) {
        if (t[19] != u'.' || t.size() == 20 || t.size() > 23)
            return {};
        ms = number(20, t.size() - 20, &ok);
        for (qsizetype i = t.size(); i < 23; ++i)
            ms *= 10;
    }
    const QTime time(number(11, 2, &ok), number(14, 2, &ok), number(17, 2, &ok), ms);
    if (!ok || !time.isValid())
        return {};
    if (time == QTime(0, 0))
        return day;
    return QDateTime(day, time);
}

}  // namespace db
