#pragma once

#include "ui/Form.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace ostrabe {

class PictureBox;

// The calibration window ("Scrolling Picture") over the drawn slip: a field chosen in the
// list, "Calibrar" arms the pointer, a click on the drawing (or "Calibrar" again, with the
// position typed) stores the field's place in FormConfig and draws the slip again; "Imprimir"
// prints the drawing on the slip's printer as a one-bit picture.
class Form1 : public ui::Form {
    Q_OBJECT
public:
    Form1();

    QFrame* Picture2;
    PictureBox* Picture1;
    QScrollBar* VScroll1;
    QScrollBar* HScroll1;
    QComboBox* Combo1;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLabel* lbl_Xpos;
    QLabel* lbl_Ypos;
    QPushButton* Cmb_Calibrar;
    QPushButton* Cmb_Print;
    QPushButton* Cmb_Cerrar;

    // Fills the field list and shows the drawing of the hidden preview.
    void LoadFormData();
    // Stores the place of `campo`; false when it was not stored (the clerk has been told).
    bool GuardarCalibrado(const QString& campo, double x, double y);
    void Imprimir();
    bool armed() const { return armed_; }

protected:
    void Form_Load() override;

private:
    void Cmb_Calibrar_Click();
    void Combo1_Click();
    void Picture1_Click();
    void Picture1_MouseMove(QPoint at);
    // Stores the position the two boxes show for the chosen field and draws the slip again.
    void guardarYRedibujar();
    void imprimirDibujo();
    void tp();
    void lft();

    bool armed_ = false;
};

}  // namespace ostrabe
