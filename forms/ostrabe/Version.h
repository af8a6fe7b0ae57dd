#pragma once

namespace ostrabe {

// The component's version (from Ostrabe.json, its only place).
inline constexpr int kVersionMajor = COMEX_COMPONENT_VERSION_MAJOR;
inline constexpr int kVersionMinor = COMEX_COMPONENT_VERSION_MINOR;
inline constexpr int kVersionRevision = COMEX_COMPONENT_VERSION_REVISION;
// What the list shows below the version: the print library the slip needs.
inline constexpr const char* kVersionComments = "Boleta de Deposito - requiere Quillan2";

}  // namespace ostrabe
