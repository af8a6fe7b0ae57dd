#pragma once

#include "ui/Form.h"

class QLineEdit;

namespace ostrabe {

// How many copies of the slip to print, 1 to 9: Enter opens the print status window that
// prints them, Esc prints nothing.
class Frm_Config : public ui::Form {
    Q_OBJECT
public:
    Frm_Config();

    QLineEdit* Txt_Copias;

protected:
    void Form_Activate() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void seleccionar();
};

}  // namespace ostrabe
