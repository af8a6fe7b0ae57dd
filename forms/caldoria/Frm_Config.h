#pragma once

#include <QHash>
#include <QString>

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
    // What the four boxes showed once the model's settings were loaded, by box: F11 writes
    // only the settings the clerk changed (and those the file lacks), so another station's
    // change to one left alone stays.
    void recordarMostrados();
    QHash<QString, QString> mostrados_;

    void lstCEO_Click();
    void Cmd_AdvCfg_Click();
    void Cmd_Templates_Click();
    void Cmd_UpgradeCalibra_Click();
};

}  // namespace caldoria
