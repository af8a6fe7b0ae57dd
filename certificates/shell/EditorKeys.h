#pragma once

#include <functional>

namespace ui {
class Form;
class TabStrip;
}  // namespace ui

namespace shell {

// What the keys of a certificate editor do that the editor itself decides.
struct AccionesTeclado {
    std::function<void()> guardar;   // F11
    std::function<void()> imprimir;  // F12; empty where the editor does not print with it
};

// The keys every certificate editor answers alike: Esc asks before leaving and goes back to
// the list, Page Up and Page Down change the main tab, F11 saves, F12 prints.
void despacharTeclaEditor(ui::Form& editor, ui::TabStrip* pestanas, int keyCode,
                          const AccionesTeclado& acciones);

}  // namespace shell
