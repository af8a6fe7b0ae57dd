#pragma once

#include <QString>
#include <QVector>

namespace ostrabe {

// The texts of the 37 printed fields of the last copy, numbered from 1 (entry 0 unused); kept
// until the next copy refills them.
QVector<QString>& camposImpresion();

// One copy of the slip shown in the entry window: a two-page job of the print library, the
// bank's part and the tax authority's on page 1, the depositor's on page 2, each over the
// blank slip's picture, every field where the slip's layout file places it. An error ends the
// copy with its box; nothing of it is printed. False when the layout file itself refuses the
// copy (more fields than the slip has): every further copy would be refused alike.
bool ImprimirNew();

// Breaks `texto` (field 31 of the printed fields) at the last blank whose prefix fits
// `anchoMm` millimetres in field 31's font: field 31 gets the prefix (ending with its blank),
// field 32 the rest from that blank on. A text with no such blank leaves both fields alone.
void PartirTexto(QString& texto, int anchoMm);

}  // namespace ostrabe
