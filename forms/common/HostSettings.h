#pragma once

#include <QString>

// The settings the form components read of the host customs product and of the forms launcher,
// one function each, from the per-user settings branch. Each gives the value as stored (the
// empty text when it is missing): a folder keeps or lacks its trailing "\" as its writer left
// it, and a path is the Windows spelling the host wrote, for paths::resolve to find.
namespace forms {

// "CORVANE", "DEFAULT", "UBICACION": the host product's folder.
QString hostFolder();
// "CORVANE", "BASES", "PERSONAL": the host's personal database (its clients).
QString hostPersonalDatabase();
// "CORVANE", "BASES", "INTERNO": the host's operations database.
QString hostOperationsDatabase();

// "VELTROPOPUP", "DEFAULT", "UBICACION": the launcher's folder, which it writes at every start.
QString launcherFolder();
// "VELTROPOPUP", "CONFIGURACION", "IMPRESORA": the printer chosen in the launcher.
QString launcherPrinter();

}  // namespace forms
