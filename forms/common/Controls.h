#pragma once

#include <QList>
#include <QString>

#include "formkit/ClCntrl.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace ui {
class TabStrip;
}

namespace forms {

// Builders for the form windows' controls, placed in twips; each control is named as the
// window's code names it.
QLabel* etiqueta(QWidget* parent, const QString& caption, int left, int top, int width, int height,
                 const char* name = nullptr);
QLineEdit* caja(QWidget* parent, const char* name, int left, int top, int width, int height,
                int maxLength = 0);
QCheckBox* casilla(QWidget* parent, const char* name, const QString& caption, int left, int top,
                   int width, int height);
// The windows' design font ("MS Sans Serif" 8.25); their controls take it unless they name
// their own.
void fuenteVentana(QWidget* window);
// The design font, then the white band across the top of a window: the form's title and the
// window's section.
void bandaTitulo(QWidget* window, int width, const QString& title, const QString& section,
                 quint32 sectionColor = 0x000000);
// The bold key line at the foot of a window, centred, dark blue unless told.
QLabel* lineaTeclas(QWidget* window, const QString& keys, int left, int top, int width,
                    quint32 color = 0x800000, int height = 270, const char* name = "Lbl_Opciones");
// Moves a data-entry window's tab control to its next tab and the focus to the first box of
// that page (the Tab that went before left it on the page left behind); false on the last tab.
bool siguienteSolapa(ui::TabStrip* tabs);
// The tab row of a data-entry window takes the focus from a click only: Tab and Enter from the
// box before it go on to the first box of the page, where the clerk is about to type. Enter
// on the tab row after a click moves on, as everywhere in the window.
void tabRowOffTheTabChain(ui::TabStrip* tabs);
// One control helper of the build `options` for every text box, multi-line box, combo box and
// check box of `window`, in the order of its controls, appended to `helpers` (owned by the
// window).
void enlazarControles(QWidget* window, const ClCntrl::Options& options, QList<ClCntrl*>& helpers);

// "Error " + description + line break + place, OK only, no title of its own.
void mostrarError(const QString& description, const QString& place);

}  // namespace forms
