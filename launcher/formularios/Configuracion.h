#pragma once

#include "ui/Form.h"

class QLineEdit;
class QPushButton;

// The configuration window: the connection INI path and the output folder of Config.ini.
// Loading it reads the file; Enter in the last box or the button saves and closes; Esc closes
// without saving. Closing destroys it, so the next opening reads the file again.
class Configuracion : public ui::Form {
    Q_OBJECT
public:
    Configuracion();

    QLineEdit* txtINI;
    QLineEdit* txtOut;
    QPushButton* Command1;

    // Saves and closes.
    void Command1_Click();

protected:
    void Form_Load() override;
};
