#pragma once

#include "ui/Form.h"

namespace caldoria {

// The positions of the fifteen printed fields of the model chosen in the settings window
// (rows of CeoConfig): X and Y in millimetres, shown and read back in the clerk's locale,
// "," or "." alike. F11 saves, Esc closes.
class Frm_ConfigProvisorio : public ui::Form {
    Q_OBJECT
public:
    Frm_ConfigProvisorio();

    void LeeCamposConfig(const QString& codigo);
    void GuardarCamposConfig(const QString& codigo);
    bool ActualizarCamposConfig(const QString& campo, const QString& x, const QString& y);

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
};

}  // namespace caldoria
