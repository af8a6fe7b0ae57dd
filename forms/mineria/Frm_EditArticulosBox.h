#pragma once

#include "ui/Form.h"

namespace ui {
class MultiLineBox;
}

namespace mineria {

// The one-line edit box of an article text: shows TextoEdicion; Enter puts the typed text
// back there, Esc the cancel mark, and the close button leaves it as it was loaded.
class Frm_EditArticulosBox : public ui::Form {
    Q_OBJECT
public:
    Frm_EditArticulosBox();

    ui::MultiLineBox* Txt_EditArea = nullptr;

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
};

}  // namespace mineria
