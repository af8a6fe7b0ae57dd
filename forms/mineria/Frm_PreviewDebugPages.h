#pragma once

#include "ui/Form.h"

class QLabel;
class QScrollBar;

namespace ui {
class MultiLineBox;
}

namespace mineria {

// The header template laid out at a width chosen with the scroll bar, every line justified.
// It sets the running width and replaces the certificate's lines. No window opens it.
class Frm_PreviewDebugPages : public ui::Form {
    Q_OBJECT
public:
    Frm_PreviewDebugPages();

    ui::MultiLineBox* Txt_Preview = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QLabel* Label1 = nullptr;

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;

private:
    void mostrar();
};

}  // namespace mineria
