#pragma once

namespace wendrick {

// The component's version (from Wendrick.json, its only place), shown in the window.
inline constexpr int kVersionMajor = COMEX_COMPONENT_VERSION_MAJOR;
inline constexpr int kVersionMinor = COMEX_COMPONENT_VERSION_MINOR;
inline constexpr int kVersionRevision = COMEX_COMPONENT_VERSION_REVISION;

}  // namespace wendrick
