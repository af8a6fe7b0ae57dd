#pragma once

#include <QString>

#include "ui/ControlArray.h"
#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class TabStrip;
class ListView;
}  // namespace ui

namespace shell {

// What every certificate editor window gives the shell, and the least an editor does until
// its full window is built: the title label, the name box Campo(0) with its one-shot Tag
// hand-over, the stored name and first two boxes shown, the buttons "&Guardar", "&Salir" and
// "&Imprimir", the print tab, and the key dispatch (Esc asks and goes back to the list, Page
// Up and Page Down change tab, F11 and F12 press "&Guardar" and "&Imprimir"). Such a window
// writes nothing, and its print says that printing the type is not available yet.
class EditorBase : public ui::Form {
    Q_OBJECT
public:
    struct Diseno {
        QString nombre;         // the window's name, "Certificados"
        QString tablaCabecera;  // "CERTIFICADOS"
        QString columnaCampo2;  // "CAMPO_2", "ENVIADO_POR"
        QStringList pestanas;   // TabCarga's captions; empty: no tabs
        bool botonImprimir = true;
        bool imprimeConF12 = true;
        bool listaNormas = false;        // lvDescrip
        bool encabezadoItems = false;    // labTitDen
        bool cuadrosMultilinea = false;  // header boxes multi-line (ui::MultiLineBox)
        QList<int> cuadros = {1, 2};     // the header boxes Campo(i) beside the name box
    };

    explicit EditorBase(const Diseno& diseno);

    QLabel* lblTitulo = nullptr;
    QLabel* labTitDen = nullptr;        // only with encabezadoItems
    ui::ListView* lvDescrip = nullptr;  // only with listaNormas
    ui::TabStrip* TabCarga = nullptr;   // only with pestanas
    QPushButton* Ok = nullptr;
    QPushButton* Cancela = nullptr;
    QPushButton* Imprime = nullptr;  // only with botonImprimir
    // Campo(0) is the name box (a one-line QLineEdit); the others are header boxes
    // (ui::MultiLineBox when cuadrosMultilinea, else QLineEdit); Campo(1) and Campo(2) are
    // stored as CAMPO_1 and the second column.
    ui::ControlArray<QWidget> Campo;

    QString campoTexto(int index) const;
    void setCampoTexto(int index, const QString& text);
    QString campoTag(int index) const;
    void setCampoTag(int index, const QString& tag);

    const QString& nombreVentana() const { return diseno_.nombre; }

    // The buttons' actions: the save writes nothing, the print only tells it is not there.
    virtual void Ok_Click();
    virtual void Cancela_Click();
    virtual void Imprime_Click();
    // Esc, Page Up, Page Down, F11, F12.
    virtual void controlTeclaPresionada(int& keyCode);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& keyCode, int shift) override;

    // Header row of gNroCertificado read into the boxes.
    virtual void CargaCabecera();

    QWidget* paginaEncabezado_ = nullptr;

private:
    Diseno diseno_;
};

}  // namespace shell
