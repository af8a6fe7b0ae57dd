#pragma once

#include <QStringList>

// A second clerk's station on the client register, as the host product opens it (its manager
// loaded from the host's settings INI). It takes one action up to its last key, writes "ready",
// waits for its standard input to close (so that two stations act at once), presses the key
// and writes each message the register answered (or "(no message)"), then closes every window
// with Esc and ends as a program does, returning from main:
//   forms_station client-insert <ini> <cuit> <name>          Insert in the list, F11
//   forms_station client-modify <ini> <cuit> <box> <text>     the modify window, F11
//   forms_station client-delete <ini> <cuit>                  Delete on the client's row, Yes
//   forms_station client-dib <ini> <cuit> <code> <share>      a jurisdiction added, F11
//   forms_station client-gross <ini> <cuit> <box> <text>      the gross-income window, Esc
//   forms_station client-advantage <ini> <cuit> <advantage> <sub-regime> <ncm>   added, F11
//   forms_station client-advantage-delete <ini> <cuit> <advantage>   Delete on its row, Yes
// The list-based actions also write the rows the list holds afterwards ("rows <n>").
namespace clientstation {

bool handles(const QString& mode);
int run(const QStringList& arguments);

}  // namespace clientstation
