#pragma once

#include <QString>

#include "PlatformExport.h"

// The per-user settings branch the system keeps by application, section and key (the
// registry's VB settings on Windows). Each application is one INI file, "<APP>.ini" with
// the name in capitals, in the per-user settings folder: $COMEX_SETTINGS_DIR when set,
// else ~/.config/comex. The files go through the suite's INI engine (ini/Ini.h): names
// compare without regard to case, as in the registry, a key keeps the spelling it was
// first saved under, writes are atomic, and a value saved by one process is what the next
// read in any process gives. Values are text of any characters: the files follow the INI rule
// (Windows-1252 unless they start with a UTF-8 byte-order mark), and a file turns to UTF-8
// with its mark when a value Windows-1252 cannot hold is saved. A value holding a line break
// cannot be stored (SaveSetting gives false).
namespace COMEX_PLATFORM_EXPORT settings {

// The folder holding the settings files.
QString folder();
// The file of an application's settings, for messages that must name it; empty for a name
// that is blank.
QString fileOf(const QString& app);

// The stored value, or defaultValue when the application, section or key is missing.
QString GetSetting(const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue = QString());

// Stores the value (creating file, section and key). False when it could not be written
// or a name is empty.
bool SaveSetting(const QString& app, const QString& section, const QString& key,
                 const QString& value);

// Removes the key, or with an empty key the whole section. True when it is gone
// afterwards (also when it was never there).
bool DeleteSetting(const QString& app, const QString& section, const QString& key = QString());

}  // namespace settings
