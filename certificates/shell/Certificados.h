#pragma once

#include "shell/EditorBase.h"

class QLabel;

// The exporters' certificates of Mercosur, Bolivia and Chile (types 1 to 3).
// A stand-in until the full editor window is registered under this name (EditorRegistry.h):
// the title, the name box with its hand-over, the header row,
// the buttons, the print tab and the keys (EditorBase).
class Certificados : public shell::EditorBase {
    Q_OBJECT
    Q_PROPERTY(int modificarCampo MEMBER modificarCampo)

public:
    Certificados();

    // The header box being typed in frmPeticionDatos.
    int modificarCampo = 0;
};
