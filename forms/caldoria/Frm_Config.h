#pragma once

#include "ui/Form.h"

class QLineEdit;
class QListWidget;

namespace caldoria {

// The print settings of the three models: offsets, lines per page and description width
// (F11 saves them), and the doors to the field positions ("Avanzada"), the templates and the
// calibration page. Esc closes.
class Frm_Config : public ui::Form {
    Q_OBJECT
public:
    Frm_Config();

    QListWidget* lstCEO;
    QLineEdit* txtX;
    QLineEdit* txtY;
    QLineEdit* Txt_LineasXPag;
    QLineEdit* Txt_AnchoDesc;

    void GuardarOffSet();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void lstCEO_Click();
    void Cmd_AdvCfg_Click();
    void Cmd_Templates_Click();
    void Cmd_UpgradeCalibra_Click();
};

}  // namespace caldoria
