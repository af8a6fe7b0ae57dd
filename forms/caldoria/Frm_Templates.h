#pragma once

#include "ui/Form.h"

namespace ui {
class FlexGrid;
}

namespace caldoria {

// The certificate templates "TemplatesCeo.ini" declares, one row per entry with its enabled
// mark; read only.
class Frm_Templates : public ui::Form {
    Q_OBJECT
public:
    Frm_Templates();

    ui::FlexGrid* MsFgTemplates;

    void CargarTemplates();

protected:
    void Form_Load() override;
};

}  // namespace caldoria
