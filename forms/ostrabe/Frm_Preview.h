#pragma once

#include "formkit/Frm_Preview.h"

namespace ostrabe {

// The print status window of the slip: two seconds after it opens, the copies asked for,
// each its own two-page job.
class Frm_Preview : public forms::Frm_Preview {
    Q_OBJECT
public:
    Frm_Preview() : forms::Frm_Preview(QStringLiteral("Boletas de Deposito")) {}

protected:
    void alVencerTimer() override;
};

}  // namespace ostrabe
