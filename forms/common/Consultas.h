#pragma once

#include <QString>
#include <QVariantList>

#include "automation/Object.h"

namespace forms {

// Statements on a database access object (its members SQL, AgregarParametro, CrearRs and
// Ejecutar). Values travel as parameters, never as statement text. A Nothing object raises
// 91, as calling a member of Nothing does.
//
// consulta answers the recordset, Nothing when it has no rows; ejecutar the rows affected.
automation::Object consulta(const automation::Object& db, const QString& sql,
                            const QVariantList& params = {});
qint32 ejecutar(const automation::Object& db, const QString& sql, const QVariantList& params = {});

// A column of the recordset's current row through the formatting object's EsNull: Null gives
// "", any other value its text.
QString columna(const automation::Object& formato, const automation::Object& rs,
                const QString& name);
// The rows a recordset counts (a forward-only one counts none).
qint32 filas(const automation::Object& rs);

// Whether the database has the table: only a missing table makes asking for none of its rows
// fail.
bool tablaExiste(const automation::Object& db, const QString& table);

}  // namespace forms
