#pragma once

#include "tandrell/FrmCliente.h"

class QListWidget;

namespace tandrell {

// The new-client window: refuses "-" in the CUIT, requires an 11-character CUIT not taken yet
// and a numeric royalties box, and inserts the row (without the fee for the host product).
class FrmNewCliente : public FrmCliente {
    Q_OBJECT
public:
    FrmNewCliente();

protected:
    void Form_Load() override;
    void save() override;
    void leave() override;

private:
    bool checksPass();
    qint32 insert();

    QListWidget* List1;
};

}  // namespace tandrell
