#pragma once

namespace pirelda {

// The component's version (from Pirelda.json, its only place), shown by the note list.
inline constexpr int kVersionMajor = COMEX_COMPONENT_VERSION_MAJOR;
inline constexpr int kVersionMinor = COMEX_COMPONENT_VERSION_MINOR;
inline constexpr int kVersionRevision = COMEX_COMPONENT_VERSION_REVISION;
inline constexpr const char* kVersionComments = "Nota Multiple - Formulario Multiproposito";

}  // namespace pirelda
