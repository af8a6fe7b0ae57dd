#pragma once

#include "ui/Form.h"

namespace caldoria {

// The calibration window: prints a page with a millimetre scale over the blank form, to check
// a printer against the printed certificate. Its other controls carry no behaviour.
class Frm_CalibraCeo : public ui::Form {
    Q_OBJECT
public:
    Frm_CalibraCeo();

    void Cmd_PrintPaginaCalibracion_Click();
    // tipo 1: the number over a vertical tick; 2: the number beside a horizontal one.
    static QString MarcaEscala(const QString& texto, qint16 tipo);
};

}  // namespace caldoria
