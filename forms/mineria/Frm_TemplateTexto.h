#pragma once

#include "ui/Form.h"

class QPushButton;

namespace ui {
class MultiLineBox;
}

namespace mineria {

// The header and footer templates of Mineria.ini: a button loads one into the box, F11 writes
// the box back under the template loaded last, Esc leaves without saving.
class Frm_TemplateTexto : public ui::Form {
    Q_OBJECT
public:
    Frm_TemplateTexto();

    ui::MultiLineBox* Txt_DataTemplate = nullptr;
    QPushButton* Cmd_SwToEncabezado = nullptr;
    QPushButton* Cmd_SwToPie = nullptr;

    void LeerTextoEncabezado();
    void LeerTextoPie();
    void GuardarTextoEncabezado();
    void GuardarTextoPie();

protected:
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    bool loaded_ = false;  // a template was loaded in this opening
};

}  // namespace mineria
