#pragma once

#include "ui/Form.h"

class QLineEdit;
class QPushButton;

namespace brovel {

// "Detalle": one package item of a request. The editor creates one for each add or edit; the
// values accepted reach it through OnAceptar before ShowNew or ShowEdit returns.
class frmFormularioBrovenzaItems : public ui::Form {
    Q_OBJECT
public:
    frmFormularioBrovenzaItems();

    void ShowNew();
    void ShowEdit(double pCantidad, const QString& pTipoBulto, const QString& pMarca,
                  const QString& pContenido, double pBruto, double pNeto, qint32 pIndex);

    // The quantity box's text after leaving it: the number the text starts with, "0" when none.
    static QString normalizedQuantity(const QString& text);
    // A weight box's text after leaving it: the number in "##0.00", zero when it is none.
    static QString normalizedWeight(const QString& text);

Q_SIGNALS:
    void OnAceptar(double pCantidad, const QString& pTipoBulto, const QString& pMarca,
                   const QString& pContenido, double pBruto, double pNeto, qint32 pIndex);

protected:
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void accept();
    void normalize(QLineEdit* box);

    QLineEdit* txtCantidad;
    QLineEdit* txtTipoBulto;
    QLineEdit* txtMarca;
    QLineEdit* txtContenido;
    QLineEdit* txtBruto;
    QLineEdit* txtNeto;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    qint32 index_ = -1;
};

}  // namespace brovel
