#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include "PlatformExport.h"

// Selection formulas: the record filter a report job receives. We understand comparisons of
// a column with a text or number literal, joined with AND:
//   {Certificados.NRO_CERTIFICADO} = '1/125'
//   {FormularioB_Detalle.NRO_CERTIFICADO} = '5/3'  AND {FormularioB_Detalle.NRO_ORDEN} > 0
// A comparison "= ''" selects nothing (continuation sheets use it). Every condition names the
// same table. They become parameterised statements: names are checked against the database's
// tables and columns, values are bound, never written into statement text.
namespace COMEX_PLATFORM_EXPORT report {

struct Condition {
    QString table;
    QString column;
    QString op;      // =, <>, <, >, <=, >=
    QVariant value;  // QString, qlonglong or double
};

struct Selection {
    QString table;  // empty when the formula is empty
    QList<Condition> conditions;
    bool selectsNothing = false;
};

// Raises kSelectionInvalid, naming the formula, for anything outside the form above.
Selection parseSelection(const QString& formula);

// The rows of `table` meeting every condition, ordered by `orderColumn` when given. Table and
// column names are matched to the database's own, without regard to case; one it lacks
// raises kSelectionInvalid, a failing statement kDatabaseFailed.
QList<QSqlRecord> fetchRows(const QSqlDatabase& db, const QString& table,
                            const QList<Condition>& conditions,
                            const QString& orderColumn = QString());

// The database's spelling of `table`, or an empty string when it has no such table.
QString actualTableName(const QSqlDatabase& db, const QString& table);

}  // namespace report
