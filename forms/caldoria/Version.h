#pragma once

namespace caldoria {

// The component's version, shown by the list and as the entry window's caption.
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 8;
inline constexpr const char* kVersionComments = "17/12/2026";

}  // namespace caldoria
