#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "db/Connection.h"
#include "db/Param.h"

// The rows a certificate's save replaces whole (its header row, its annex rows): each table's
// rows of the certificate deleted and the new row inserted, all in one transaction, so that a
// failed insert leaves the stored rows as they were.
namespace editors {

struct StoredRow {
    QString table;
    QStringList columns;  // NRO_CERTIFICADO first
    db::Params values;
};

// Deletes every row of the certificate from each table named, then inserts the rows.
void replaceRows(db::Connection& connection, const QString& certificate,
                 const QList<StoredRow>& rows);

// The first row of the certificate in `table` (the columns in the order asked), or an empty
// list when there is none.
QVariantList readRow(db::Connection& connection, const QString& table, const QStringList& columns,
                     const QString& certificate);

// A number typed with a decimal comma, as the save writes it: the first comma read as the
// decimal point, an empty box as 0. std::nullopt when the text is not a number then (letters,
// thousands points and a decimal comma).
std::optional<double> numeroTipeado(const QString& typed);

}  // namespace editors
