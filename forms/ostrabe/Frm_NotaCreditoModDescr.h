#pragma once

#include "ui/Form.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ostrabe {

// Over the slip chosen in the list: either its descriptive name is changed (and the list shows
// the new one), or the slip is opened in the entry window, as the list's Enter opens it. No key
// of the list opens it.
class Frm_NotaCreditoModDescr : public ui::Form {
    Q_OBJECT
public:
    Frm_NotaCreditoModDescr();

    QGroupBox* Fram_SelectModif;
    QRadioButton* Ob_Descr;
    QRadioButton* Ob_Cont;
    QPushButton* Cmb_TipoModAplica;
    QPushButton* Cmb_TipoModCancel;

    QGroupBox* Fram_ModDescr;
    QLineEdit* txt_NombDescr;
    QLineEdit* txt_IdOper;
    QLineEdit* txt_Estado;
    QPushButton* Cmb_Guardar;
    QPushButton* Cmb_Cerrar;

    void Cmb_TipoModAplica_Click();
    void Cmb_Guardar_Click();

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Txt_NombDescr_DblClick();
};

}  // namespace ostrabe
