#pragma once

#include "mineria/CertificatePages.h"
#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class FlexGrid;
class MultiLineBox;
}  // namespace ui

namespace mineria {

// The certificate editor of the chosen operation: its articles loaded into the grid and
// corrected line by line, the invoices and templates, the preview page by page (F5, F8), the
// print options and the printout. Left only with Esc.
class Frm_EditarFormulario : public ui::Form {
    Q_OBJECT
public:
    Frm_EditarFormulario();

    ui::FlexGrid* MsFgTextInfo = nullptr;
    ui::MultiLineBox* Txt_EdicionDePagina = nullptr;
    QLineEdit* Txt_PaginaActual = nullptr;
    QLineEdit* Txt_TotalPaginas = nullptr;
    QLabel* Lbl_sInterno = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Cmd_FacturasYLeyendas = nullptr;
    QPushButton* Cmd_CargarArticulos = nullptr;
    QPushButton* Cmd_ProcesarDatos = nullptr;
    QPushButton* Cmd_Imprimir = nullptr;
    QPushButton* Cmd_Config = nullptr;

    PageView pageView() const;
    // Whether the grid's current row may be edited: not the origin line of an article while
    // every article shares one origin (that line is not printed then).
    bool filaEditable() const;

    void Cmd_CargarArticulos_Click();
    void Cmd_ProcesarDatos_Click();
    void Cmd_Imprimir_Click();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void editarFila();
};

}  // namespace mineria
