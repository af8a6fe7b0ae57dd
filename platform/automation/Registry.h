#pragma once

#include <QString>
#include <QStringList>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT automation {

// The registry of programmatic identifiers: which component library creates which
// identifier. It is a text file in the data tree (registryFile()), shared by every process
// of the suite; each change is made under a lock file and written atomically, so
// registrations running side by side in several processes neither lose each other's entries
// nor leave a half-written file.

struct RegistrationResult {
    bool ok = false;
    QString error;        // why it failed, for the registration utility's log
    QStringList progIds;  // the identifiers the library declares
};

// Reads the identifiers from the library's metadata (key "MetaData": "ProgIds", "Version")
// without loading or running the library, and records each one for the library's absolute
// path, replacing any earlier registration of the same identifier.
RegistrationResult registerComponent(const QString& pluginPath);
// Removes the identifiers the library declares, and any entry that names the library.
RegistrationResult unregisterComponent(const QString& pluginPath);

// The first start of an installation: when no library of the suite's plugin folder
// (paths::pluginFolder()) is registered yet, registers every one of them. The failures, one
// line each (also logged); empty when all went well or there was nothing to do.
QStringList registerInstalledComponents();

QStringList registeredProgIds();
// The library registered for `progId` (compared without regard to case); empty when none.
QString pluginForProgId(const QString& progId);

QString registryFile();  // paths::home() + "/registry/components.txt"

}  // namespace automation
