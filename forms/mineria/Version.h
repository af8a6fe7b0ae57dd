#pragma once

namespace mineria {

// The component's version (from Mineria.json, its only place), shown by its windows.
inline constexpr int kVersionMajor = COMEX_COMPONENT_VERSION_MAJOR;
inline constexpr int kVersionMinor = COMEX_COMPONENT_VERSION_MINOR;
inline constexpr int kVersionRevision = COMEX_COMPONENT_VERSION_REVISION;

}  // namespace mineria
