#pragma once

#include "ui/ControlArray.h"
#include "ui/Form.h"

class QLabel;
class QPushButton;
class QTreeWidgetItem;
namespace ui {
class ListView;
}

// The saved certificates of the current type (gTipo): open one, start a new one, delete one,
// or go back to the menu.
class ConsultaFormularios : public ui::Form {
    Q_OBJECT
public:
    ConsultaFormularios();

    ui::ControlArray<QLabel> Label1;  // Label1(1): the list title, set by the menu
    ui::ControlArray<QLabel> Label3;  // Label3(6): " Certificados Guardados"
    ui::ListView* lvFormularios = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Cancela = nullptr;
    QString strSQL;

    // Runs the list query of gTipo and fills the list (disabled when empty): the first screen
    // at once, the rest a page at a time as the clerk scrolls down.
    void CargarLista();
    // Starts a new certificate named by the name dialog's box and closes this window.
    void Ok_Click();
    // Opens the selected certificate in its editor and closes this window.
    void AbrirSeleccionado();
    // Asks, then deletes the selected certificate (by its number) and reloads the list.
    void EliminarSeleccionado();
    // Shows the menu and closes this window.
    void VolverAlMenu();
    // The name dialog, not modal.
    void PedirNombre();
    // End and Ctrl+End: the rows not yet loaded come in one query, and the last row becomes
    // the selected one.
    void IrAlUltimo();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void trap(const QString& procedure, const std::function<void()>& work);

    // The next fetch of the list's pages takes every row left; after it the query is spent.
    bool hastaElFinal_ = false;
    bool agotada_ = false;
};
