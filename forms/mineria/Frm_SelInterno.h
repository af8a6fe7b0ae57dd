#pragma once

#include "ui/Form.h"

class QListWidget;

namespace mineria {

// The operation chooser: every operation number of the host, as the database returns them.
// Enter on one opens the editor for it; Esc leaves the component.
class Frm_SelInterno : public ui::Form {
    Q_OBJECT
public:
    Frm_SelInterno();

    QListWidget* Lst_Internos = nullptr;

    void CargarListaInternos();

protected:
    void Form_Load() override;

private:
    void Lst_Internos_KeyDown(int& keyCode, int shift);
};

}  // namespace mineria
