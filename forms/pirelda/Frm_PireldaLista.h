#pragma once

#include "ui/Form.h"

namespace ui {
class FlexGrid;
}

namespace pirelda {

// The note list, the component's main window: every note, newest first; Enter opens the
// selected note, Insert creates one, Delete removes one, Esc ends the component's work.
class Frm_PireldaLista : public ui::Form {
    Q_OBJECT
public:
    Frm_PireldaLista();

    ui::FlexGrid* Msfg_ListadoPrl;

    // The key of the note the other windows work on: column 0 of the current row.
    QString claveActual() const;

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void IngresarABoleta();
};

}  // namespace pirelda
