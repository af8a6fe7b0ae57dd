#pragma once

namespace fenwold {

// The component's version, written only in Fenwold.json; the estimate windows show it.
inline constexpr int kVersionMajor = COMEX_COMPONENT_VERSION_MAJOR;
inline constexpr int kVersionMinor = COMEX_COMPONENT_VERSION_MINOR;
inline constexpr int kVersionRevision = COMEX_COMPONENT_VERSION_REVISION;

}  // namespace fenwold
