#pragma once

#include <QString>

namespace ui {
class Form;
}

// What the shell does with its windows as a whole: opening the editor of a type, closing the
// editors, placing a child window in the main window.
namespace shell {

// Places a child window at the top left of the main window's client area, filling it.
void ubicarEnMDI(ui::Form* window);

// Opens the editor of `tipo`, titled and set up as the list and the Insert key do, and shows
// it. A saved certificate: its number goes to Campo(0)'s Tag and Text (the editor loads it on
// activation). A new one: `nombre` goes to Campo(0)'s Text and its Tag stays empty.
void abrirEditor(int tipo, bool guardado, const QString& numero, const QString& nombre);

// The list and every editor window, closed in the order the Insert key closes them.
void descargarListaYEditores();
// Every window of the program.
void descargarVentanas();

// F6: shows or hides the norm-text list of the current type's editor (types 1-3, 7, 8).
void alternarListaNormas(int tipo);

// The program window that holds the keyboard focus (an MDI child, a dialog), or null.
ui::Form* ventanaConFoco();

}  // namespace shell
