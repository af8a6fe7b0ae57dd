#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

#include "automation/Object.h"

namespace forms {

// Inserts a row keyed by the moment of its creation ("yymmdd-HHMMSS" unless told otherwise).
// Several stations share one database, so a key can be taken by the time a clerk creates a
// record: the insert itself claims the key, and a key already taken moves on to the next second
// in the same format, so keys keep their format and their order. Two stations inserting in the
// same second both get a row, under different keys.
//
// Each attempt is one statement: the row goes in only when no row has the key
// ("INSERT ... SELECT ... WHERE NOT EXISTS"), which a database that serialises its writers
// decides at once; a server that runs two such statements side by side is stopped by the unique
// key, and the refusal moves on like a taken key. Values travel as parameters.
class TimeKeyedInsert {
public:
    static constexpr const char* kKeyFormat = "yyMMdd-HHmmss";

    // `columns` are the columns that take the values given to insert, in their order; the key
    // goes into `keyColumn`.
    TimeKeyedInsert(automation::Object db, QString table, QString keyColumn, QStringList columns,
                    QString keyFormat = QString::fromLatin1(kKeyFormat));

    // The row under exactly `key`: true when inserted, false when a row already has that key
    // (or there is no database behind the object).
    // Failures of the database other than the taken key are raised.
    bool insertUnder(const QString& key, const QVariantList& values) const;

    // The row under the key of `when`, or of the first later second whose key is free, up to
    // an hour on; the key it went in under. Nothing when no row went in and nothing was in the
    // way (no database behind the object), or after an hour of taken keys.
    std::optional<QString> insertFrom(const QDateTime& when, const QVariantList& values) const;

    QString keyOf(const QDateTime& when) const { return when.toString(keyFormat_); }

private:
    bool taken(const QString& key) const;

    automation::Object db_;
    QString table_;
    QString keyColumn_;
    QStringList columns_;
    QString keyFormat_;
    QString insert_;
};

}  // namespace forms
