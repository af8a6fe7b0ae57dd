#pragma once

#include "shell/EditorBase.h"

class QLabel;

// The ALADI certificates, exporters' (type 7) and chamber of commerce (type 12).
// A stand-in until the full editor window is registered under this name (EditorRegistry.h):
// the title, the name box with its hand-over, the header row,
// the buttons, the print tab and the keys (EditorBase).
class Certificado_ALADI : public shell::EditorBase {
    Q_OBJECT
public:
    Certificado_ALADI();

    // The paper layouts of type 7 and type 12; both start hidden.
    QLabel* Picture1 = nullptr;
    QLabel* Picture2 = nullptr;
};
