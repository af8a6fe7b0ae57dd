#pragma once

#include <QString>

#include "automation/Object.h"

namespace caldoria {

// The print settings of the model last loaded (section "CEO1", "CEO2" or "CEO3" of
// "CeoFrm.ini"): offsets added to every position, article lines per page, description width.
struct ConfCalibrado {
    qint16 XOffset = 0;
    qint16 YOffset = 0;
    qint32 LineasxPag = 0;
    qint32 AnchoDesc = 0;
};
ConfCalibrado& ConfCalibradoGlobal();

// The INI library object every settings window shares, created on first use.
const automation::Object& ini();
// "<DBCorvane>\Cfg\CeoFrm.ini" and "<DBCorvane>\Cfg\TemplatesCeo.ini".
QString archivoCeoFrm();
QString archivoTemplates();
// The section of a model code: the code upper-cased, "CEO1" for the empty one.
QString seccionModelo(const QString& codigo);

// Loads the model's section into ConfCalibradoGlobal; 0 lines per page become 18 and a width
// of 0 becomes 32.
void CargaConfCalibradoGlobal(const QString& codigo);

}  // namespace caldoria
