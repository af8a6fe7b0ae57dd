#pragma once

#include <QString>
#include <functional>

#include "ui/Form.h"

// How the shell reaches the editor windows without depending on the code that builds them:
// each editor window is registered under its name ("Certificados", "Certificado_ALADI", ...)
// by the program's main before it starts.
//
// The shell finds what it sets on a window by object name: the title label "lblTitulo", the
// item heading "labTitDen", the name box "Campo0" and the header boxes "Campo1", "Campo2", ...
// (QLineEdit, QPlainTextEdit or ui::MultiLineBox; the hand-over goes in Campo0's ui::Tag), the
// ALADI paper layouts "Picture1" and "Picture2", the norm-text list "lvDescrip". A window that
// opens the three-line dialog names the box it types (frmPeticionDatos::destinar).
namespace shell {

struct AccesoEditor {
    std::function<ui::Form*()> instancia;  // the one instance, created and loaded when needed
    std::function<bool()> cargada;         // whether the instance exists
    std::function<void()> descargar;       // unloads it when it exists
};

// The access of a window class with VB's default instance.
template <class T>
AccesoEditor accesoDe() {
    return {[]() -> ui::Form* { return &ui::defaultInstance<T>(); },
            [] { return ui::isLoaded<T>(); }, [] { ui::unload<T>(); }};
}

// Registers (or replaces) the window of a name. Call before the program starts.
void registrarEditor(const QString& ventana, const AccesoEditor& acceso);
// The registered window of a name; an empty access for a name nobody registered.
AccesoEditor accesoEditor(const QString& ventana);

// The control of a window by object name, or null.
QWidget* controlDe(ui::Form* ventana, const QString& nombre);
// Text of a box (QLineEdit, QPlainTextEdit, ui::MultiLineBox, QLabel).
QString textoDe(const QWidget* box);
void setTextoDe(QWidget* box, const QString& text);

}  // namespace shell
