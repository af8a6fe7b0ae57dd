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
    // Fills the lines with what the box holds now, `fines` the positions of the whole text
    // (line breaks counted) where the box's lines are cut when read back; each line then takes
    // no more than that cut keeps of it. No `fines`: the lines take any length. Accepting the
    // lines as they were shown writes nothing.
    void mostrarLineas(const QStringList& lineas, const QList<int>& fines = {});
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
    // Esc: the box is left as it was, and gets the focus back.
    void cancelar();
    bool sinCambios() const;
    void limitar();

    QPointer<QWidget> caja_;
    QPointer<QWidget> siguiente_;
    QStringList mostradas_;
    QList<int> fines_;
};
