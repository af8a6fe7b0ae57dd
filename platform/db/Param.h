#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT db {

// The database Null, kept apart from the empty text: pass `db::Null` as a parameter to write
// Null; a recordset gives Null back as an invalid QVariant (`QVariant()`).
struct NullValue {};
inline constexpr NullValue Null{};

// One value bound to a "?" of a statement. The kind is fixed by the constructor, so an empty
// text is always written as "" and never as Null (a default-constructed QString included).
class Param {
public:
    enum class Kind { Null, Text, Integer, Double, Date, DateTime };

    Param(NullValue) {}
    Param(const QString& text);
    Param(const char* text) : Param(QString::fromUtf8(text)) {}
    Param(int value) : kind_(Kind::Integer), value_(qint64(value)) {}
    Param(long value) : kind_(Kind::Integer), value_(qint64(value)) {}
    Param(long long value) : kind_(Kind::Integer), value_(qint64(value)) {}
    Param(double value) : kind_(Kind::Double), value_(value) {}
    // A calendar day (no time of day). An invalid QDate is Null.
    Param(const QDate& day);
    // A moment; an invalid QDateTime is Null. Midnight is stored like a calendar day, so a
    // day written either way compares equal.
    Param(const QDateTime& moment);

    // A value read from a recordset, passed on: an invalid or null QVariant is Null; texts,
    // whole numbers, other numbers, dates and moments keep their kind; anything else is
    // written as its text.
    static Param fromVariant(const QVariant& value);

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    const QVariant& value() const { return value_; }

private:
    Kind kind_ = Kind::Null;
    QVariant value_;
};

using Params = QList<Param>;

// How dates are held in SQLite files: "yyyy-MM-dd" for a calendar day, "yyyy-MM-dd HH:mm:ss"
// for a moment with a time of day. Texts in this form sort in date order and SQLite's own
// date functions read them.
QString sqliteDateText(const QDateTime& moment);
// Reads a text in that form (also with a "T" between day and time, or with milliseconds): a
// QDate when it holds no time of day, else a QDateTime; an invalid QVariant when it is neither.
QVariant fromSqliteDateText(const QString& text);

}  // namespace db
