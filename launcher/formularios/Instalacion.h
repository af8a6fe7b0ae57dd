#pragma once

#include <QString>

// Prepares a new installation before the launcher starts: the data tree, the launcher's
// Config.ini, its menu files and the forms' connection INI from the installation's defaults.
// A file that exists is never overwritten, so a clerk's menu and settings survive.
namespace launcher {

// False when something could not be put in place; `error` says what.
bool PrepararInstalacion(QString* error = nullptr);

}  // namespace launcher
