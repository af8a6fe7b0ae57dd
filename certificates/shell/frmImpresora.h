#pragma once

#include <QString>

#include "ui/ControlArray.h"
#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
namespace ui {
class ImageCombo;
}

// What the user chose in the print options dialog.
struct OpcionesImpresion {
    bool cancelado = true;
    QString impresora;  // device name; empty: the current printer stays
    int copias = 1;
    int izquierdo = 1;  // the four margin settings, 1 to 10
    int superior = 1;
    int derecho = 1;
    int inferior = 1;
    int desde = 1;  // whole pages, 1 <= desde <= hasta <= the last page
    int hasta = 1;
};

// The print options dialog: printer, copies, page range and margins.
class frmImpresora : public ui::Form {
    Q_OBJECT
public:
    frmImpresora();

    // The whole calling protocol: a fresh dialog for pages 1 to `ultimaPagina` (reduced to
    // printer and copies for the annexes), shown modally, read and closed. A cancel shows
    // "Impreción Cancelada." and gives cancelado = true.
    static OpcionesImpresion Pedir(int ultimaPagina, bool soloImpresoraYCopias = false);

    bool Activo = false;
    bool Cancelado = true;

    QPushButton* Ok = nullptr;
    QPushButton* Cancela = nullptr;
    ui::ImageCombo* cmbImpre = nullptr;
    QSlider* sldCopias = nullptr;
    QSlider* sldIzq = nullptr;
    QSlider* sldSup = nullptr;
    QSlider* sldDer = nullptr;
    QSlider* sldInf = nullptr;
    QLineEdit* pnlcopias = nullptr;
    QLineEdit* pnlIzq = nullptr;
    QLineEdit* pnlSup = nullptr;
    QLineEdit* pnlDer = nullptr;
    QLineEdit* pnlInf = nullptr;
    QLineEdit* PagDesde = nullptr;
    QLineEdit* PagHasta = nullptr;
    ui::ControlArray<QRadioButton> opt;
    QLabel* imgVer = nullptr;
    QLabel* imgHor = nullptr;

    // The annexes' form: only the title, the buttons, the printer and the copies.
    void reducir();
    void Aceptar_Click();
    void Cancelar_Click();
    // The page-range checks made when the focus leaves a page box; false refuses (message
    // shown, box reset).
    bool validarDesde();
    bool validarHasta();
    OpcionesImpresion opciones() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
};
