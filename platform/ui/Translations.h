#pragma once

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT ui {

// The clerks work in Spanish: the standard buttons of message and input boxes ("Aceptar",
// "Cancelar", "Sí", "No") and Qt's own dialogs speak it, as the system's dialogs did on the
// office machines. Call once after the application object exists; harmless when the
// translations are not installed (the texts stay in English).
void installSpanishTranslations();

}  // namespace ui
