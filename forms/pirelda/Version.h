#pragma once

namespace pirelda {

// The component's version, shown by the note list.
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 12;
inline constexpr const char* kVersionComments = "Nota Multiple - Formulario Multiproposito";

}  // namespace pirelda
