#pragma once

#include <QString>

#include "automation/Object.h"
#include "quillan2/Document.h"

namespace quillan2 {

// The library's module state: one document and one print-run state for the whole process
// (every Cls_Main object works on the same ones). Each plugin carries its own copy of this
// code and so its own state, as each library had its own module data; the two builds are
// kept apart even where both are linked into one program.
struct LibraryState {
    explicit LibraryState(Edition edition) : document(edition) {}

    Document document;
    // Printable width and height in millimetres, for the whole document; a reset keeps them.
    double areaWidth = 0;
    double areaHeight = 0;
    // The calling program whose printer and paper choice the settings file keeps.
    QString programaActual;
    // Paper type of the last completed printer and paper dialog: 0 none, 1 CARTA, 2 A4,
    // 3 OFICIO.
    int tipoPapel = 0;
    bool impresionCancelada = false;
    // The INI reader of the settings file (an object of the outside INI library).
    automation::Object settingsReader;
};

LibraryState& state(Edition edition);

}  // namespace quillan2
