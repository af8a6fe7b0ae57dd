#pragma once

#include <QString>
#include <QVariant>

#include "db/Param.h"

namespace plimsoy {

// The statement parameter a value passed by late-bound call stands for: text, whole number,
// other number, date, date and time, Boolean (True -1, False 0), Null and Empty (Null). An
// object is read through its Value member (a recordset field); Nothing raises 91, any other
// value 13, with `source`.
db::Param statementParameter(const QVariant& value, const QString& source);

}  // namespace plimsoy
