#pragma once

#include <QString>

// Prepares a new installation before the launcher starts: the suite's first start (the data
// tree, the host stand-in, the launcher's Config.ini, its menu files, the forms' connection
// INI and databases). A file that exists is never overwritten, so a clerk's menu and settings
// survive.
namespace launcher {

// False when something could not be put in place; `error` says what, in the words of the
// one box the launcher shows. `treeUnwritable` tells that the data tree itself cannot be
// written, and the launcher cannot work.
bool PrepararInstalacion(QString* error = nullptr, bool* treeUnwritable = nullptr);

// The launcher's whole run once its application object exists: the first start (its problems
// told in one box; a data tree that cannot be written ends the run), the window, the event
// loop, and then every component object and connection released while the application object
// still stands. Gives the exit code.
int Ejecutar();

}  // namespace launcher
