/*
 * Normalises the text, then lets Val parse it: "1,250.5" becomes "1.250.5" and gives 1.25.
 */
#include "common/NumeroTecleado.h"

#include "vb/Conversions.h"

namespace forms {

double numeroTecleado(const QString& text) {
    return vb::Val(text.trimmed().replace(u',', u'.'));
}

}  // namespace forms
