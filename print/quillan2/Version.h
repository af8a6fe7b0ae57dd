#pragma once

#include <QString>

namespace quillan2 {

// The release of the library as callers and the printer dialog show it.
inline const QString kVersionMajorMinor = QStringLiteral("5.2");
inline const QString kVersionMajorMinorRevision = QStringLiteral("5.2.4");
inline const QString kVersionComments =
    QStringLiteral("Quillan 5.2 (QUILLAN2) Single / Multilines Fix");

}  // namespace quillan2
