#pragma once

namespace mendrix {

// The component's version (from Mendrix.json, its only place), shown in the sheets' captions.
inline constexpr int kVersionMajor = COMEX_COMPONENT_VERSION_MAJOR;
inline constexpr int kVersionMinor = COMEX_COMPONENT_VERSION_MINOR;
inline constexpr int kVersionRevision = COMEX_COMPONENT_VERSION_REVISION;
inline constexpr const char* kVersionComments = "Hoja de Valor - Declaracion de Valor en Aduana";

}  // namespace mendrix
