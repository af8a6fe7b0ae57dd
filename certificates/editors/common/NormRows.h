#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "db/Connection.h"
#include "editorkit/VersionCertificado.h"

// The origin norm rows of one certificate (one row per item, or per group of items whose
// numbers are joined by "/", as in 1/2/3) and the library of norm texts that grows as texts
// are applied. Every operation of several statements runs in one transaction.
namespace editors {

class NormRows {
public:
    NormRows(db::Connection& connection, const QString& certificate,
             const QString& table = QStringLiteral("DETALLE_NORMAS"),
             const QString& libraryTable = QStringLiteral("DESCRIPCION_NORMAS"));
    // With a version, every write checks and raises the certificate's version first.
    NormRows(db::Connection& connection, const QString& certificate, VersionCertificado* version);

    struct Norm {
        qint64 ingreso = 0;
        QString orden;         // "7", or "3/4" after grouping
        QVariant descripcion;  // Null until a text is applied
        QVariant pagina;
    };

    // The norm rows of a page, in ascending order of the number their NRO_ORDEN begins with.
    QList<Norm> page(double page) const;
    // Every norm row of the certificate, in order of entry.
    QList<Norm> all() const;

    // Joins the rows (at least two, in grid order) into the first: its NRO_ORDEN becomes the
    // numbers joined by "/", its text and page stay; the other rows are deleted.
    void group(const QList<Norm>& marked);
    // Splits every row of the page whose NRO_ORDEN is exactly `orden` into one row per number,
    // with the row's text ("" when it had none) and page. A part that is not a whole number
    // raises vb::Error 13 and nothing is written.
    void ungroup(double page, const QString& orden);
    // Sets the text of a row; a text not empty and not in the library yet is added to it.
    void applyText(qint64 ingreso, const QString& text);
    // The library's texts in ascending order (Null as "").
    QStringList library() const;

    // The number an NRO_ORDEN text begins with ("3/4" gives 3), 0 when none.
    static int leadingNumber(const QString& orden);
    // The NRO_ORDEN of a norm row once item `deleted` is gone and the later items have moved
    // down by one: the deleted number dropped, higher numbers lowered, the rest kept as
    // written. std::nullopt when no number is left (the row goes).
    static std::optional<QString> afterItemDeleted(const QString& orden, int deleted);

private:
    QList<Norm> read(const QString& sql, const db::Params& params) const;

    db::Connection& connection_;
    QString certificate_;
    QString table_;
    QString libraryTable_;
    VersionCertificado* version_ = nullptr;
};

}  // namespace editors
