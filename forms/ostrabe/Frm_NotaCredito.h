#pragma once

#include <QList>
#include <memory>

#include "ui/Form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace forms {
class ClCntrl;
class cls_NumSpanishWord;
}  // namespace forms
namespace ui {
class TabStrip;
}

namespace ostrabe {

// The entry window of one deposit slip: the account and customs data on "Parte I", the
// deposit's detail, total and words on "Parte II". F11 saves, F12 prints what
// the boxes show, Esc leaves without saving.
class Frm_NotaCredito : public ui::Form {
    Q_OBJECT
public:
    Frm_NotaCredito();
    ~Frm_NotaCredito() override;

    ui::TabStrip* SSTab1;
    QComboBox* cbx_Aduanade;
    QCheckBox* Chk_NoPrintCero;

    // The text of a box (or of the office combo) by its name.
    QString texto(const char* control) const;
    void setTexto(const char* control, const QString& value);

    void GuardarCambios();
    // F12: the question about saving first, then the copies dialog, which prints.
    void ImprimirBoleta();
    // The total as the sum of the seven amounts.
    void CalculaImporte();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    QLineEdit* caja(const char* name) const;
    void oficinaPorCodigo();
    void codigoPorOficina();
    void totalCambiado();

    QList<forms::ClCntrl*> Cntrl;
    std::unique_ptr<forms::cls_NumSpanishWord> palabras_;
};

}  // namespace ostrabe
