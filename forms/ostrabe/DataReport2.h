#pragma once

#include "automation/Object.h"

namespace ostrabe {

// The list of slips as a report: "BOLETAS EMITIDAS / EN PROCESO", the column captions on each
// page, one row per slip of the recordset in its order, printed at once on the system's
// default printer without a dialog.
void DataReport2(const automation::Object& rs);

}  // namespace ostrabe
