#pragma once

#include "shell/EditorBase.h"

class QLabel;

// The GSP certificate Form A (type 4).
// A stand-in until the full editor window is registered under this name (EditorRegistry.h):
// the title, the name box with its hand-over, the header row,
// the buttons, the print tab and the keys (EditorBase).
class Certificado_SGP_A : public shell::EditorBase {
    Q_OBJECT
public:
    Certificado_SGP_A();
};
