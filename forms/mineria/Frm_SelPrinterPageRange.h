#pragma once

#include "ui/Form.h"

class QLabel;
class QLineEdit;

namespace mineria {

// The pages to print: Enter prints from "De" to "Hasta" on the configured printer and closes,
// unless the range has no page; Esc closes without printing.
class Frm_SelPrinterPageRange : public ui::Form {
    Q_OBJECT
public:
    Frm_SelPrinterPageRange();

    QLineEdit* Txt_De = nullptr;
    QLineEdit* Txt_Hasta = nullptr;
    QLabel* Lbl_ImpresoraElegida = nullptr;

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
};

}  // namespace mineria
