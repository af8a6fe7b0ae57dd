#pragma once

#include <QList>

#include "ui/Form.h"
#include "vb/VbError.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace forms {
class ClCntrl;
}
namespace ui {
class ListView;
}

namespace tandrell {

// "Carga de Ingresos Brutos": the gross-income condition of the client whose CUIT is the
// window's Tag, and its taxable base distributed over jurisdictions. Esc checks, saves and
// closes; a registered client whose shares do not add up to 1 is asked about first.
class FrmIngresosBrutos : public ui::Form {
    Q_OBJECT
public:
    FrmIngresosBrutos();

    ui::ListView* list() const { return lstConceptos; }
    QLabel* totalLabel() const { return lbTotal; }

    void CargarDatos();
    void CargarDIB();
    void lpBloquear(int index);
    void lpNuevo();
    void lpModificar();
    void lpEliminar();
    void SaliryGuardar();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    // The jurisdiction's name; "" when there is none.
    QString f_Provincia(const QString& code);
    void loadOnFirstActivation();
    // The condition index, the agreement ("0", "1") and the number, as the save writes them.
    QStringList shownValues() const;

    QComboBox* cboExento;
    QCheckBox* chkInsCon;
    QLineEdit* TxtNumIns;
    ui::ListView* lstConceptos;
    QLabel* lbTotal;
    QList<forms::ClCntrl*> helpers_;
    bool initialised_ = false;
    // The condition, agreement and number as loaded: only what the clerk changed since is
    // written, so a window left open does not put back what another station saved meanwhile.
    // Empty when the client's row was not read.
    QStringList loaded_;
};

// The error box of the gross-income windows: description, two line breaks, the number and
// the procedure's section label.
void grossIncomeError(const vb::Error& e, const QString& section);

}  // namespace tandrell
