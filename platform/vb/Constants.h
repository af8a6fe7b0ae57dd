#pragma once

#include <QString>

namespace vb {

// The line break the suite's texts, mail and print streams use, as the programs they talk to
// expect it.
inline const QString vbCrLf = QStringLiteral("\r\n");

}  // namespace vb
