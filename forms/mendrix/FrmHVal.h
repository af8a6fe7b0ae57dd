#pragma once

#include <QList>

#include "mendrix/LoadedValues.h"
#include "ui/Form.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace forms {
class ClCntrl;
}
namespace ui {
class MultiLineBox;
}

namespace mendrix {

// The import value declaration sheet of one operation: the front of the official form (boxes
// 1 to 12, the declaration's number and registration date) and the values of its back (boxes
// 13 to 27). Linked (Vinculado 1) it reads the host operation and its row of table hval and
// saves the answers there; otherwise it keeps one sheet in section "IMPO" of "datos.ini" in
// INIPath. Esc or Ctrl+C saves and closes (a failed save asks first), F11 prints the front,
// F12 the back, both as the sheet stands.
class FrmHVal : public ui::Form {
    Q_OBJECT
public:
    FrmHVal();

    // Box 1: importer.
    QLineEdit *LbImportador, *LbDomicilio;
    QRadioButton *OpUsuario, *OpVendedor, *OpMayorista, *OpMinorista;
    // Box 2: seller.
    QLineEdit *LbVendedor, *Lb2Domiclio;
    QFrame* Frame1;
    QRadioButton *OpFabricante, *OpProductor, *OpRevendedor;
    // Boxes 3 to 7.
    QLineEdit *TxtFactura, *TxtFecha;
    QComboBox* ChDescuentos;
    QLineEdit *TxtNumero, *Txt4Fecha, *TxtLugar;
    QComboBox* ChPreriv;
    QComboBox* cboCONDV;
    QLineEdit* txtCondV;
    QComboBox* ChClasif;
    QLineEdit* TxtRes;
    QLineEdit *Txt7Numero, *Txt7Fecha;
    QComboBox* ChEmb;
    QLineEdit* Txt7Disp;
    // Boxes 8 to 10.
    QComboBox *Ch8A, *Ch8B, *Ch8C, *Ch9A, *Ch9B, *Ch10A, *Ch10B;
    // Boxes 11 and 12, the declaration, the place of import.
    ui::MultiLineBox* Txt_p11;
    QLineEdit *TxtLFecha, *TxtDecl, *txtFReg, *TxtLImpo;
    // The values of the back.
    QLineEdit *LbFob, *txtDIVFOB, *TxtCambio;
    QLineEdit* LbAjInc;
    QComboBox* CbCod1;
    QLineEdit* LbAjInc2;
    QComboBox* Cbcod1b;
    QLineEdit *txtOtrosAjustes, *txtOtrosAjustesValor;
    QComboBox* cboCodOtrosAjustes;
    QLineEdit *LbFlete, *txtDIVFLE, *TxtFlete;
    QLineEdit *LbSeguro, *txtDIVSEG, *TxtSeguro;
    QPushButton* Cmd19dText;
    QLineEdit* LbAjDed;
    QComboBox* CbCod2;
    // Printing.
    QComboBox* CboCopias;
    QCheckBox* Chk_SoloFormulario;
    QPushButton* Cmd_Calibrar;

    // The characters a line of box 11 holds, as the printed box does.
    static constexpr int kBox11Columns = 88;
    // The lines box 11 prints, and the characters box 19 (d) prints after its "(d) ".
    static constexpr int kBox11Lines = 5;
    static constexpr int kTexto19dLength = 33;

    // The stores (FrmHValStore.cpp).
    void lp_LEERDATOSVINCULADOS();
    bool lp_GUARDARDATOSVINCULADOS();
    void lp_LEERDATOSNOCINVULADOS();
    bool lp_GUARDARDATOSNOVINCULADOS();
    // The prints (FrmHValPrint.cpp).
    void NEWImprimir_AEx();
    void NewImprimir_b();

    void Cmd19dText_Click();
    void Cmd_Calibrar_Click();

    // The exchange rates the window holds as numbers: FOB, freight, insurance.
    double cambioFob() const { return cambioFob_; }
    double cambioFlete() const { return cambioFlete_; }
    double cambioSeguro() const { return cambioSeguro_; }

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void Txt_p11_KeyPress(int& keyAscii);
    void Txt_p11_Change();
    // Box 11 as a store holds it: text set by code is shown whole.
    void mostrarP11(const QString& text);
    // The texts of the back, with the totals worked out on the way.
    void imprimirDorso();
    void setTabOrder();
    // The stand-alone store's keys with the texts the save writes for them.
    QList<QPair<QString, QString>> valoresImpo() const;
    void recordarImpo();

    QList<forms::ClCntrl*> Cntrl;
    double cambioFob_ = 0;
    double cambioFlete_ = 0;
    double cambioSeguro_ = 0;
    // The linked read reached the sheet's row: only then may the linked save write it.
    bool lecturaCompleta_ = false;
    // Box 11's text before the clerk's last edit, and whether code is setting it.
    QString p11Aceptado_;
    bool p11PorCodigo_ = false;
    // What the store held when the sheet was loaded: the save writes only what changed since.
    LoadedValues cargado_;
};

// The item of a drop-down list whose text equals `text` exactly is chosen; none when no item
// does.
void elegirItem(QComboBox* combo, const QString& text);

}  // namespace mendrix
