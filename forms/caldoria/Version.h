#pragma once

namespace caldoria {

// The component's version (from Caldoria.json, its only place), shown by the list and as the
// entry window's caption.
inline constexpr int kVersionMajor = COMEX_COMPONENT_VERSION_MAJOR;
inline constexpr int kVersionMinor = COMEX_COMPONENT_VERSION_MINOR;
inline constexpr int kVersionRevision = COMEX_COMPONENT_VERSION_REVISION;
inline constexpr const char* kVersionComments = "17/12/2026";

}  // namespace caldoria
