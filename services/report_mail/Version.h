#pragma once

namespace sorvenna {

// The component's release; the sending window shows it and Sorvenna.json declares the same.
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;

}  // namespace sorvenna
