#pragma once

namespace ostrabe {

// The component's version (from Ostrabe.json, its only place).
inline constexpr int kVersionMajor = COMEX_COMPONENT_VERSION_MAJOR;
inline constexpr int kVersionMinor = COMEX_COMPONENT_VERSION_MINOR;
inline constexpr int kVersionRevision = COMEX_COMPONENT_VERSION_REVISION;

}  // namespace ostrabe
