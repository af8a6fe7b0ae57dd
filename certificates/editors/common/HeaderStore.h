#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "common/VersionCertificado.h"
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

// What a load put in the boxes: the value stored in each column and the text its box showed
// then. A box may show less than what is stored (a length it cannot hold, blanks trimmed), so
// a save writes back the stored value of every box the user did not change, never what the
// box made of it.
class ValoresCargados {
public:
    void limpiar() { valores_.clear(); }
    void anotar(const QString& table, const QString& column, const QVariant& stored,
                const QString& shown);
    // The value to write for a column whose box shows `shown`: the stored value when the box
    // still shows what the load put in it, `typed` otherwise.
    db::Param valor(const QString& table, const QString& column, const QString& shown,
                    const db::Param& typed) const;
    db::Param valor(const QString& table, const QString& column, const QString& shown) const {
        return valor(table, column, shown, db::Param(shown));
    }

private:
    struct Cargado {
        QVariant stored;
        QString shown;
    };
    QHash<QString, Cargado> valores_;
};

// Deletes every row of the certificate from each table named, then inserts the rows. With
// `version`, the certificate's version is checked and raised first (a certificate another
// program changed or deleted meanwhile raises CertificadoModificado, with nothing written).
void replaceRows(db::Connection& connection, const QString& certificate,
                 const QList<StoredRow>& rows, VersionCertificado* version = nullptr);

// The first row of the certificate in `table` (the columns in the order asked), or an empty
// list when there is none.
QVariantList readRow(db::Connection& connection, const QString& table, const QStringList& columns,
                     const QString& certificate);

}  // namespace editors
