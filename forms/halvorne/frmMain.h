#pragma once

#include <QList>
#include <QStringList>

#include "ui/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace forms {
class ClCntrl;
}
namespace ui {
class MultiLineBox;
}

namespace halvorne {

// The OM1993 editor on the document to edit: the five header values every document shares,
// the descriptions of the sub-regime and customs-office codes, and the document's body. F11
// prints onto the chosen partial sheet, Esc saves and closes.
class frmMain : public ui::Form {
    Q_OBJECT
public:
    frmMain();

    QLineEdit *txtSubReg, *txtAduana, *txtOficial, *txtAATDC, *txtFojas;
    QLabel *lbSubReg, *lbAduana;
    QComboBox *cboParcial, *cboFuente;
    ui::MultiLineBox* txtTexto;

    void Leer();
    void Guardar();
    void Imprimir();
    // The body's line `indice` (from 0), at most its first 80 characters.
    QString lf_ObtenerLinea(int indice) const;

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    // The header boxes' texts in the order of their keys.
    QStringList valoresCabecera() const;

    QList<forms::ClCntrl*> helpers_;
    // What Leer read. Guardar writes back only what the clerk changed since: a part that
    // failed to load, or that another station saved meanwhile, is not written over.
    QStringList cabecera_;  // the five values in the order of kClaves; empty: not read
    QString cuerpo_;
    bool cuerpoLeido_ = false;
};

}  // namespace halvorne
