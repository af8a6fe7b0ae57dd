#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include "automation/Object.h"

namespace listings {

// The listings library "Orlwenn.cMain" as the client register needs it: it keeps the caller's
// data-access manager and lets the clerk pick an advantage or a sub-regime.
//
// Members (late-bound):
//   SetDataAccess(manager)      by reference; the manager the sub-regime list reads through
//   getVentajasListado -> text  the advantages of the installation's short list
//                               ("listings/ventajas.txt" of the defaults folder)
//   getSubRegimenListado -> text  the sub-regimes of table `sta` (entity "SYSTABLAS")
// Each picker is a modal list: typing looks for the first entry whose identifier or
// description begins with the text, Enter gives the chosen identifier, Esc the empty text.
// A list that cannot be read raises its error (a missing manager raises 91).
class cMain : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void SetDataAccess(QVariant& manager);
    Q_INVOKABLE QString getVentajasListado();
    Q_INVOKABLE QString getSubRegimenListado();

private:
    automation::Object manager_;
};

}  // namespace listings
