#pragma once

namespace tandrell {

// The component's version (from TANDRELL.json, its only place) and the comments of its version
// information, shown in the client list's caption.
inline constexpr int kVersionMajor = COMEX_COMPONENT_VERSION_MAJOR;
inline constexpr int kVersionMinor = COMEX_COMPONENT_VERSION_MINOR;
inline constexpr int kVersionRevision = COMEX_COMPONENT_VERSION_REVISION;
inline constexpr const char* kVersionComments = "Registro de Clientes";

}  // namespace tandrell
