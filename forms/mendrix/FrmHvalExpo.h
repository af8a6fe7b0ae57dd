#pragma once

#include <QList>
#include <QVariant>

#include "automation/Object.h"
#include "mendrix/LoadedValues.h"
#include "ui/Form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace forms {
class ClCntrl;
}

namespace mendrix {

// The declaration of the elements relating to the export value: boxes 1 to 10 and 12 of the
// official form, the commissions abroad and the copies. Linked (Vinculado 1) it reads the
// operation's row of HVALEXP and its parties and saves the row; otherwise it keeps one sheet in
// section "EXPO" of "datos.ini" in INIPath. F10 opens the other elements, Esc saves and closes
// (a failed save asks first); the keys work whatever control has the focus.
class FrmHvalExpo : public ui::Form {
    Q_OBJECT
public:
    FrmHvalExpo();

    QLabel* LbTitulo;
    QLineEdit* TxtCorresponde;
    QLineEdit *LbCliente_1, *LbDomicilio_1;
    QComboBox* CboNivel_1;
    QLineEdit *TxtNumeroFechaFactura_2, *TxtEmitida_2;
    QComboBox* Cbo_2;
    QLineEdit* LbCondicion_3;
    QComboBox* Cbo_3;
    QLineEdit* TxtResol_4;
    QLineEdit *LbVendedor_5, *LbDomicilio_5;
    QLineEdit *TxtNumFechVent_6, *TxtConfirm_6;
    QCheckBox* ChK_6;
    QLineEdit* TxtNroFecha_7;
    QCheckBox *Chk01_8, *Ch02_8;
    QLineEdit *TxtDisp_8, *TxtFechaIni_8, *TxtFechafinestimada_8;
    QComboBox *Cbo9a, *Cbo9b, *Cbo10a, *Cbo10b, *Cbo10c, *Cbo10d, *Cbo10e, *Cbo10f, *Cbo10g;
    QLineEdit *TxtLF, *TxtComExt;
    QComboBox* cboCopias;

    // The stores (FrmHvalExpoStore.cpp).
    void lp_LEERDATOSVINCULADOS();
    bool lp_GUARDARDATOSVINCULADOS();
    void lp_LEERDATOSNOVINCULADOS();
    bool lp_GUARDARDATOSNOVINCULADOS();
    // The prints (FrmHvalExpoPrint.cpp).
    void Imprimir_expA();
    void Imprimir_expB();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    // The stand-alone store's keys with the texts the save writes for them.
    QList<QPair<QString, QString>> valoresExpo() const;
    void recordarExpo();
    // What the store held when the sheet was loaded: the save writes only what changed since.
    LoadedValues cargado_;
    void Cbo10d_Change();
    // The control helper linked to a drop-down list, for its prefix search.
    forms::ClCntrl* helperOf(QComboBox* combo) const;

    QList<forms::ClCntrl*> Cntrl;
    // The linked read reached the operation's row: only then may the linked save write it.
    bool lecturaCompleta_ = false;
};

// A check box's value (kind 1): "S" for 1, "N" for 0, "" otherwise; any other kind: the first
// character of the text, "" for an empty one.
QString lf_SiNo(const QVariant& valor, qint16 modo);

}  // namespace mendrix
