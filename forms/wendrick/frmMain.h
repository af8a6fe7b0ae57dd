#pragma once

#include <QList>

#include "ui/Form.h"
#include "wendrick/Declaraciones.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace forms {
class ClCntrl;
}

namespace wendrick {

// The SENASA sworn declaration on wooden packaging for the open data set. F6 opens another data
// set, F11 saves, F12 prints, Esc leaves without saving or asking. When the picker it opens at
// load is left without a data set, it closes on its first activation.
class frmMain : public ui::Form {
    Q_OBJECT
public:
    frmMain();

    QLineEdit *IMPNombre, *IMPDireccion, *IMPCP, *IMPTelefono, *IMPFax, *IMPEmail;
    QLineEdit *DSPNombre, *DSPDireccion, *DSPCP, *DSPTelefono, *DSPFax, *DSPEmail;
    QLineEdit *txtDAT3A, *txtDAT3B, *txtDAT3C, *txtDAT3D, *txtDAT3E, *txtDAT3F, *txtDAT3G,
        *txtDAT3H;
    QRadioButton *OptRes_Si, *OptRes_No;
    QCheckBox *EMBcboPallet, *EMBcboCaja, *EMBcboCarretel, *EMBcboBins, *EMBcboContenedor,
        *EMBcboSoporte;
    QLineEdit *EMBtxtPalletCantidad, *EMBtxtCajonCantidad, *EMBtxtCarretelCantidad,
        *EMBtxtBinsCantidad, *EMBtxtContenedorCantidad, *EMBtxtSoporteCantidad;
    QLineEdit *txtNA, *txtNB, *txtNC;
    QLineEdit *txtFRDia, *txtFRMes, *txtFRAno;
    QLineEdit *txtFDia, *txtFMes, *txtFYear;
    QLineEdit *Txt_FirmaAclaracion, *Txt_DNINro;
    QComboBox* cboCopias;
    QLineEdit *txtDESPX, *txtDESPY;
    QLabel* lbVER;

    // Loads the data set of `archivo` into the window.
    void lpMostrar(const QString& archivo);
    // Writes into `archivo` the keys whose boxes the clerk changed since the data set was loaded
    // or last saved (and those the file lacks), and only while another station has changed
    // none of them meanwhile; otherwise writes nothing and says so, keeping the typing.
    void lpGuadar(const QString& archivo);
    void lpImprimir();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Guardado {
        Hecho,         // the changes are stored (or there were none)
        OtraEstacion,  // another station changed one of the same keys: nothing written
        Eliminado,     // the data set was deleted meanwhile: nothing written
    };
    Guardado guardarCambios(const QString& archivo);
    // What the box of `c` gives the data set as it shows now.
    QString valorMostrado(const Clave& c) const;

    // For each key, in the table's order: what the data set held when it was loaded (or last
    // saved) here, and what its box showed right after.
    struct Cargado {
        QString guardado;
        QString mostrado;
    };
    QList<Cargado> cargados_;
    QString cargadoDe_;  // the data set they belong to
    QList<forms::ClCntrl*> helpers_;
};

}  // namespace wendrick
