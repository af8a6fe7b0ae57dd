#pragma once

#include "shell/EditorBase.h"

class QLabel;

// The application for a certificate of origin, Form B (type 5). F12 is not its own: the
// main window's key poll selects its print tab.
// A stand-in until the full editor window is registered under this name (EditorRegistry.h):
// the title, the name box with its hand-over, the header row,
// the buttons, the print tab and the keys (EditorBase).
class SCO_Formulario_B : public shell::EditorBase {
    Q_OBJECT
public:
    SCO_Formulario_B();
};
