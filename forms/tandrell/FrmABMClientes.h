#pragma once

#include <QPointer>
#include <memory>

#include "ui/Form.h"

class QLineEdit;
class QMenu;
class QTreeWidgetItem;

namespace ui {
class ListView;
class StatusBar;
}  // namespace ui

namespace tandrell {

class clModificar;
class clNuevo;

// Fills a fresh client list and shows it modally; `step` (when given) follows the steps of
// the filling, for the failure report of MostrarListado.
void showClientList(int* step);

// "Clientes": every client of the host, searched by name, sorted by a column; Insert adds, F6
// modifies, Delete deletes, F12 prints the list; in picker mode Enter picks the client.
class FrmABMClientes : public ui::Form {
    Q_OBJECT
public:
    FrmABMClientes();
    ~FrmABMClientes() override;

    // Fills the list from `clientes` by name (a Null CUIT or name lists as "").
    void fill(int* step);

    // Deletes the client and its gross-income rows in one transaction: the client rows deleted.
    // None deleted means another station deleted the client: the clerk is told so.
    qint32 Eliminar(const QString& cuit);

    QLineEdit* searchBox() const { return txtBuscar; }
    ui::ListView* list() const { return Lst; }
    ui::StatusBar* statusBar() const { return SB; }
    QMenu* popupMenu() const { return mnMenu; }

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listKeyDown(int& keyCode, int shift);
    void searchKeyDown(int& keyCode, int shift);
    void lf_MoverAbajo();
    void lf_MoverArriba();
    void moveSelection(int by, const char* procedure);
    void pick();
    void modify();
    void add();
    void deleteSelected();
    void printList();
    void setIconView(bool icons);
    QTreeWidgetItem* selected() const;

    QLineEdit* txtBuscar;
    ui::ListView* Lst;
    ui::StatusBar* SB;
    QMenu* mnMenu;
    std::unique_ptr<clNuevo> nuevo_;
    std::unique_ptr<clModificar> modificar_;
    bool clientGone_ = false;  // the last Eliminar found no client of its CUIT
};

}  // namespace tandrell
