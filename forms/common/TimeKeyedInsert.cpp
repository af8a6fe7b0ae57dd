#include "formkit/TimeKeyedInsert.h"

#include "formkit/Consultas.h"
#include "vb/VbError.h"

namespace forms {

namespace {
constexpr int kSecondsTried = 3600;
}

TimeKeyedInsert::TimeKeyedInsert(automation::Object db, QString table, QString keyColumn,
                                 QStringList columns, QString keyFormat)
    : db_(std::move(db)),
      table_(std::move(table)),
      keyColumn_(std::move(keyColumn)),
      columns_(std::move(columns)),
      keyFormat_(std::move(keyFormat)) {
    QStringList marks;
    for (qsizetype i = 0; i <= columns_.size(); ++i)
        marks << QStringLiteral("?");
    insert_ = QStringLiteral(
                  "INSERT INTO %1 (%2, %3) SELECT %4 WHERE NOT EXISTS "
                  "(SELECT 1 FROM %1 WHERE %3 = ?)")
                  .arg(table_, columns_.join(QStringLiteral(", ")), keyColumn_,
                       marks.join(QStringLiteral(", ")));
}

bool TimeKeyedInsert::taken(const QString& key) const {
    return !consulta(db_, QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(keyColumn_, table_),
                     {key})
                .isNothing();
}

bool TimeKeyedInsert::insertUnder(const QString& key, const QVariantList& values) const {
    if (db_.isNothing())
        return false;
    QVariantList params = values;
    params << key << key;
    try {
        if (ejecutar(db_, insert_, params) > 0)
            return true;
    } catch (const vb::Error&) {
        // Another station's row with this key, committed between the two halves of the
        // statement on a server, is refused by the unique key: the key is taken. Anything else
        // is the caller's to hear.
        if (!taken(key))
            throw;
        return false;
    }
    return false;
}

std::optional<QString> TimeKeyedInsert::insertFrom(const QDateTime& when,
                                                   const QVariantList& values) const {
    if (db_.isNothing())
        return std::nullopt;
    for (int s = 0; s < kSecondsTried; ++s) {
        const QString key = keyOf(when.addSecs(s));
        if (insertUnder(key, values))
            return key;
        if (!taken(key))
            return std::nullopt;  // nothing inserted and nothing in the way
    }
    return std::nullopt;
}

}  // namespace forms
