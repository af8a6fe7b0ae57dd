/*
 * Reads and rewrites the norm rows of one certificate and adds applied texts to a shared library
 * table. Rows are identified by INGRESO, while NRO_ORDEN is text that may hold several item
 * numbers joined by a slash. The writing methods share one sequence: open a transaction, check and
 * raise the version if there is one, run the statements, commit, and only then confirm the
 * version. An error on the way skips both the commit and the confirmation.
 */
#include "editorkit/NormRows.h"

#include <QRegularExpression>
#include <algorithm>

#include "editorkit/Transaccion.h"
#include "vb/VbError.h"

namespace editors {

NormRows::NormRows(db::Connection& connection, const QString& certificate, const QString& table,
                   const QString& libraryTable)
    : connection_(connection),
      certificate_(certificate),
      table_(table),
      libraryTable_(libraryTable) {}

// Uses the default tables. An object made with the other constructor keeps a null version_, and
// its writes skip the version steps.
NormRows::NormRows(db::Connection& connection, const QString& certificate,
                   VersionCertificado* version)
    : NormRows(connection, certificate) {
    version_ = version;
}

// The columns are read by position, so each query passed in must select INGRESO, NRO_ORDEN,
// DESCRIPCION and PAGINA in that order. Text and page stay QVariants so that a Null is still known
// as one.
QList<NormRows::Norm> NormRows::read(const QString& sql, const db::Params& params) const {
    db::Recordset rs = connection_.openRecordset(sql, params);
    QList<Norm> result;
    result.reserve(rs.recordCount());
    for (; !rs.eof(); rs.moveNext()) {
        Norm norm;
        norm.ingreso = rs.value(0).toLongLong();
        norm.orden = rs.value(1).toString();
        norm.descripcion = rs.value(2);
        norm.pagina = rs.value(3);
        result.append(norm);
    }
    return result;
}

QList<NormRows::Norm> NormRows::all() const {
    return read(QStringLiteral("SELECT INGRESO, NRO_ORDEN, DESCRIPCION, PAGINA FROM %1 "
                               "WHERE NRO_CERTIFICADO = ? ORDER BY INGRESO")
                    .arg(table_),
                {certificate_});
}

QList<NormRows::Norm> NormRows::page(double page) const {
    QList<Norm> norms =
        read(QStringLiteral("SELECT INGRESO, NRO_ORDEN, DESCRIPCION, PAGINA FROM %1 "
                            "WHERE NRO_CERTIFICADO = ? AND PAGINA = ? "
                            "ORDER BY INGRESO")
                 .arg(table_),
             {certificate_, page});
    // NRO_ORDEN is text, and sorting it as such would put "10" before "2"; here "3/4" sorts as 3.
    // The stable sort keeps the INGRESO order of the query among rows with the same leading
    // number.
    std::stable_sort(norms.begin(), norms.end(), [](const Norm& a, const Norm& b) {
        return leadingNumber(a.orden) < leadingNumber(b.orden);
    });
    return norms;
}

void NormRows::group(const QList<Norm>& marked) {
    if (marked.size() < 2) {
        return;
    }
    QStringList numbers;
    for (const Norm& norm : marked) {
        numbers << norm.orden;
    }
    Transaccion work(connection_);
    if (version_) {
        version_->verificarYSubir(connection_);
    }
    // Marked rows "1", "2/3" and "5" leave one row "1/2/3/5" under the INGRESO of the first. The
    // order of the list decides both the text and the row that survives.
    connection_.execute(QStringLiteral("UPDATE %1 SET NRO_ORDEN = ? WHERE INGRESO = ?").arg(table_),
                        {numbers.join(QLatin1Char('/')), db::Param(marked.first().ingreso)});
    for (qsizetype i = 1; i < marked.size(); ++i) {
        connection_.execute(QStringLiteral("DELETE FROM %1 WHERE INGRESO = ?").arg(table_),
                            {db::Param(marked.at(i).ingreso)});
    }
    work.commit();
    // Must follow the commit: were it done earlier, a failed commit would leave the version
    // confirmed for changes that were never stored.
    if (version_) {
        version_->confirmar();
    }
}

void NormRows::ungroup(double page, const QString& orden) {
    Transaccion work(connection_);
    if (version_) {
        version_->verificarYSubir(connection_);
    }
    // The rows are read in full before anything is inserted. Splitting "7" inserts another "7" on
    // the same page, which a query still being read could meet again.
    const QList<Norm> rows = read(QStringLiteral("SELECT INGRESO, NRO_ORDEN, DESCRIPCION, PAGINA "
                                                 "FROM %1 WHERE NRO_CERTIFICADO = ? AND "
                                                 "PAGINA = ? AND NRO_ORDEN = ? ORDER BY INGRESO")
                                      .arg(table_),
                                  {certificate_, page, orden});
    for (const Norm& row : rows) {
        for (const QString& part : row.orden.split(QLatin1Char('/'))) {
            bool ok = false;
            const int number = part.trimmed().toInt(&ok);
            if (!ok) {
                // The rows split so far are rolled back with the transaction.
                throw vb::Error::standard(13);
            }
            // Each part gets a row of its own, so "3/4" becomes "3" and "4". INGRESO is not
            // supplied, and the number is written back from the int, without blanks or leading
            // zeros.
            connection_.execute(
                QStringLiteral("INSERT INTO %1 (NRO_CERTIFICADO, NRO_ORDEN, "
                               "DESCRIPCION, PAGINA) VALUES (?, ?, ?, ?)")
                    .arg(table_),
                {certificate_, QString::number(number),
                 row.descripcion.isValid() ? row.descripcion.toString() : QStringLiteral(""),
                 db::Param::fromVariant(row.pagina)});
        }
        // The joined row is deleted by its own INGRESO, so new rows with the same NRO_ORDEN are
        // not touched.
        connection_.execute(QStringLiteral("DELETE FROM %1 WHERE INGRESO = ?").arg(table_),
                            {db::Param(row.ingreso)});
    }
    work.commit();
    if (version_) {
        version_->confirmar();
    }
}

void NormRows::applyText(qint64 ingreso, const QString& text) {
    Transaccion work(connection_);
    if (version_) {
        version_->verificarYSubir(connection_);
    }
    // An empty text clears the row's description but never enters the library. Lookup and insert
    // share the transaction with the update, so a failed update adds no text either.
    if (!text.isEmpty()) {
        db::Recordset rs = connection_.openRecordset(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DESCRIPCION = ?").arg(libraryTable_),
            {text});
        if (rs.value(0).toLongLong() == 0) {
            connection_.execute(
                QStringLiteral("INSERT INTO %1 (DESCRIPCION) VALUES (?)").arg(libraryTable_),
                {text});
        }
    }
    connection_.execute(
        QStringLiteral("UPDATE %1 SET DESCRIPCION = ? WHERE INGRESO = ?").arg(table_),
        {text, db::Param(ingreso)});
    work.commit();
    if (version_) {
        version_->confirmar();
    }
}

QStringList NormRows::library() const {
    db::Recordset rs = connection_.openRecordset(
        QStringLiteral("SELECT DESCRIPCION FROM %1 ORDER BY DESCRIPCION").arg(libraryTable_));
    QStringList texts;
    for (; !rs.eof(); rs.moveNext()) {
        texts << rs.value(0).toString();
    }
    return texts;
}

// Leading blanks are skipped. Digits too many for an int also give 0, since toInt() returns 0 on
// overflow.
int NormRows::leadingNumber(const QString& orden) {
    static const QRegularExpression number(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch match = number.match(orden);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// With item 3 deleted, "2/3/5" becomes "2/4" and "3" alone gives std::nullopt. A part that is no
// number is kept as it stands, so an empty text comes back as "" and not as std::nullopt.
std::optional<QString> NormRows::afterItemDeleted(const QString& orden, int deleted) {
    const QStringList parts = orden.split(QLatin1Char('/'));
    QStringList kept;
    for (const QString& part : parts) {
        bool ok = false;
        const int number = part.trimmed().toInt(&ok);
        if (!ok) {
            kept << part;
        } else if (number == deleted) {
            continue;
        } else if (number > deleted) {
            kept << QString::number(number - 1);
        } else {
            kept << part;
        }
    }
    if (kept.isEmpty()) {
        return std::nullopt;
    }
    return kept.join(QLatin1Char('/'));
}

}  // namespace editors
