#pragma once

#include "ui/Form.h"

#include <QPointer>

class QLabel;
class QLineEdit;

// Types a header box of Certificados, CertificadosComercio or Certificado_SGP_A line by line
// (two or three lines) and writes the lines back into it, joined by CR LF.
class frmPeticionDatos : public ui::Form {
    Q_OBJECT
public:
    frmPeticionDatos();

    // The header box the lines go into, and the box that takes the focus after them. The
    // opener names both; a dialog opened without a box writes nowhere.
    void destinar(QWidget* caja, QWidget* siguiente);
    // "Certificado_SGP_A": its boxes are told apart by the dialog's label captions instead.
    QString formularioAbierto;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;

    // Three-line mode unless the caller hid Text3.
    bool tresLineas() const;

private:
    void colorear(QLineEdit* focused);
    void enterEnText1();
    void enterEnText2();
    void enterEnText3();
    void escribir(const QString& text);

    QPointer<QWidget> caja_;
    QPointer<QWidget> siguiente_;
};
