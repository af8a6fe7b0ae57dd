#pragma once

#include <QString>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT automation {

// A member name as late binding compares it: letters folded to one case and accents, tildes
// and other marks dropped, so "TamañoFuente", "tamanofuente" and "TAMANOFUENTE" are one name.
QString foldMemberName(const QString& name);

}  // namespace automation
