#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include "automation/Object.h"

namespace mendrix {

// What a sheet's store held for each of its values when the sheet was loaded, and what the
// sheet showed of it right after. A save then writes only the values the clerk changed, and
// none at all when another station stored a different value in one of them since the load:
// two stations filling different boxes of one sheet both keep their work, and neither
// silently overwrites the other's answer in the same box.
class LoadedValues {
public:
    enum class Outcome {
        Saved,             // the changes are stored (or there were none)
        ChangedElsewhere,  // another station changed one of the same values: nothing written
        Gone,              // the row is no longer there: nothing written
    };

    void clear() { values_.clear(); }
    // `stored`: the store's text ("" for Null or a missing key); `shown`: the text the save
    // would write for it right after the load.
    void remember(const QString& name, const QString& stored, const QString& shown);

    // One parameterised update of row `key` of `table`, of the changed columns only; a
    // statement the database refuses raises its error.
    Outcome saveRow(const automation::Object& db, const QString& table, const QString& keyColumn,
                    const QVariant& key, const QList<QPair<QString, QVariant>>& now);
    // The changed keys of `section` in `file`, plus those the file lacks; a key that cannot be
    // written raises error 75 naming the file.
    Outcome saveIni(const QString& file, const QString& section,
                    const QList<QPair<QString, QString>>& now);

private:
    struct Value {
        QString stored;
        QString shown;
    };
    bool changed(const QString& name, const QString& now) const;
    void saved(const QString& name, const QString& now);

    QHash<QString, Value> values_;
};

}  // namespace mendrix
