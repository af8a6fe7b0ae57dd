#pragma once

#include "shell/EditorBase.h"

class QLabel;

// The extra-zone certificate (type 6): a header without goods.
// A stand-in until the full editor window is registered under this name (EditorRegistry.h):
// the title, the name box with its hand-over, the header row,
// the buttons, the print tab and the keys (EditorBase).
class Certificado_Extrazona : public shell::EditorBase {
    Q_OBJECT
public:
    Certificado_Extrazona();
};
