#include "common/HeaderStore.h"

#include "common/Transaccion.h"

namespace editors {

void replaceRows(db::Connection& connection, const QString& certificate,
                 const QList<StoredRow>& rows, VersionCertificado* version) {
    Transaccion work(connection);
    if (version) {
        version->verificarYSubir(connection, true);
    }
    QStringList cleared;
    for (const StoredRow& row : rows) {
        if (!cleared.contains(row.table)) {
            connection.execute(
                QStringLiteral("DELETE FROM %1 WHERE NRO_CERTIFICADO = ?").arg(row.table),
                {certificate});
            cleared << row.table;
        }
    }
    for (const StoredRow& row : rows) {
        QStringList marks;
        for (qsizetype i = 0; i < row.columns.size(); ++i) {
            marks << QStringLiteral("?");
        }
        connection.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(row.table, row.columns.join(QStringLiteral(", ")),
                                    marks.join(QStringLiteral(", "))),
                           row.values);
    }
    work.commit();
    if (version) {
        version->confirmar();
    }
}

void ValoresCargados::anotar(const QString& table, const QString& column, const QVariant& stored,
                             const QString& shown) {
    valores_.insert(table + QLatin1Char('.') + column, {stored, shown});
}

db::Param ValoresCargados::valor(const QString& table, const QString& column, const QString& shown,
                                 const db::Param& typed) const {
    const auto found = valores_.constFind(table + QLatin1Char('.') + column);
    if (found == valores_.constEnd() || found->shown != shown) {
        return typed;
    }
    return db::Param::fromVariant(found->stored);
}

QVariantList readRow(db::Connection& connection, const QString& table, const QStringList& columns,
                     const QString& certificate) {
    db::Recordset rs =
        connection.openRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE NRO_CERTIFICADO = ?")
                                     .arg(columns.join(QStringLiteral(", ")), table),
                                 {certificate});
    QVariantList values;
    if (rs.eof()) {
        return values;
    }
    for (int i = 0; i < columns.size(); ++i) {
        values << rs.value(i);
    }
    return values;
}

}  // namespace editors
