#pragma once

#include "ui/Form.h"

class QPushButton;

namespace ui {
class MultiLineBox;
}

namespace mendrix {

// "Otros Elementos": the export declaration's 15 lines of other elements, edited in one box
// whose lines wrap as the back prints them. "Cerrar" keeps the first 15 displayed lines (a
// wrapped line counts as two) and closes; it is the only way out.
class Frm_OtrosElementos : public ui::Form {
    Q_OBJECT
public:
    Frm_OtrosElementos();

    // The characters a line holds, as the printed back does.
    static constexpr int kColumns = 70;

    ui::MultiLineBox* Txt_OtrosElementos;
    QPushButton* Cmd_Cerrar;

    void lp_GuardarLineas();

protected:
    void Form_Load() override;
};

// The text of the box's line `n` (from 1) as the box shows it; "" past the last line or for n
// below 1.
QString lf_ObtenerLinea(const ui::MultiLineBox* caja, int n);

}  // namespace mendrix
