#pragma once

#include "ui/Form.h"

class QCheckBox;

namespace fenwold {

// "Mercaderias de tratamiento especial": the special goods of the consignment, ticked from the
// module's amounts when it opens; Esc looks the fees up again and closes.
class frmME : public ui::Form {
    Q_OBJECT
public:
    frmME();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void Guardar();

    QCheckBox* chValidaFunerarias;
    QCheckBox* chPrensaExt;
    QCheckBox* chInfEcon;
    QCheckBox* chFolletos;
};

}  // namespace fenwold
