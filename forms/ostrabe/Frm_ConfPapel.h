#pragma once

#include "ui/Form.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace ostrabe {

// The paper size and output tray remembered for the slip in its layout file, section
// "PRINTERINFO": an entry chosen (Enter or a double click) is written at once. Printing does not
// read them; the print library keeps its own choice. Esc closes.
class Frm_ConfPapel : public ui::Form {
    Q_OBJECT
public:
    Frm_ConfPapel();

    QLineEdit* Txt_TPCurrentSelected;
    QListWidget* Lst_TamPaper;
    QLineEdit* Txt_BPCurrentSelected;
    QListWidget* Lst_BanPaper;

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void elegir(QListWidget* list);
};

}  // namespace ostrabe
