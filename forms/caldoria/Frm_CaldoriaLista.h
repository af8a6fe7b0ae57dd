#pragma once

#include "ui/Form.h"

namespace ui {
class FlexGrid;
}

namespace caldoria {

// The list of certificates, newest key first, modeless beside the host's windows: Enter or a
// double click opens the selected certificate, Insert creates one, Delete removes one, Esc
// closes the list.
class Frm_CaldoriaLista : public ui::Form {
    Q_OBJECT
public:
    Frm_CaldoriaLista();

    ui::FlexGrid* Msfg_ListadoPrl;

    void IngresarABoleta();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
};

}  // namespace caldoria
