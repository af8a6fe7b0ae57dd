#pragma once

#include "shell/EditorBase.h"

class QLabel;

// The Mercosur - Andean Community certificate (type 8).
// A stand-in until the full editor window is registered under this name (EditorRegistry.h):
// the title, the name box with its hand-over, the header row,
// the buttons, the print tab and the keys (EditorBase).
class Certificado_CAN : public shell::EditorBase {
    Q_OBJECT
public:
    Certificado_CAN();
};
