#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "common/ItemLayout.h"
#include "common/ItemRows.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
namespace ui {
class ImageCombo;
class ListView;
class MultiLineBox;
}  // namespace ui
namespace editors {
class EditorWindow;
}

// The goods items of a Form A page set or of a Form B: the entry boxes of boxes 6 to 10 (marks,
// description, origin criterion, weight with its unit, invoices), the buttons that add, modify,
// delete and cancel, the list of stored print rows and the page label. Each item is cut into
// rows of 13 characters of marks, 40 of description and 13 of invoices and stored at once.
namespace sgp {

// The goods table `table` ("FORMULARIOA_DETALLE", "FORMULARIOA_DETALLE_E",
// "FORMULARIOB_DETALLE"): 25 rows a printed page.
editors::ItemLayout layoutFormulario(const QString& table);

// A unit of UNIDADES: its name (shown) and its code (stored).
struct Unidad {
    QString nombre;
    QString codigo;
};

class PanelItems : public QObject {
    Q_OBJECT
public:
    struct Diseno {
        QString tabla;
        QString sufijo;  // "" or "_e": the controls' names end in it
        // Captions of the marks, description, criterion, weight and invoice boxes.
        QStringList rotulos;
        // The description box loses its line breaks when it is left.
        bool limpiaDescripcion = true;
        // Enter typed into the description box becomes a blank (Form B).
        bool enterEnDescripcionEsBlanco = false;
        // Focus colours, Enter as Tab and arrows through the control helpers (Form A).
        bool ayudantes = true;
    };

    PanelItems(editors::EditorWindow* editor, QWidget* page, const Diseno& diseno,
               const QList<Unidad>* unidades);

    QLabel* lblPag = nullptr;
    ui::MultiLineBox* MarcaBulto = nullptr;
    ui::MultiLineBox* Descripcion = nullptr;
    ui::MultiLineBox* NroFechaFac = nullptr;
    QLineEdit* CriterioOrigen = nullptr;
    QLineEdit* Peso = nullptr;
    ui::ImageCombo* cmbUnidades = nullptr;
    QPushButton* btnCarga = nullptr;
    QPushButton* btnModif = nullptr;
    QPushButton* btnEliminar = nullptr;
    QPushButton* btnCancel = nullptr;
    ui::ListView* lvDetalles = nullptr;

    // Page of the last row, as the list was last loaded (0 when empty).
    int nPaginas = 0;
    // The item counter (btnCarga's Tag): the highest item number, "" for none.
    QString contadorItems() const;
    // Whether an item is picked (the modify, delete and cancel buttons are shown).
    bool enEdicion() const;

    // The controls in their focus order, first to last.
    QList<QWidget*> ordenDeFoco() const;

    // Fills the unit list from the window's units.
    void cargarUnidades();

    void CargaGrillaDetalle();
    void Repaginar();
    void btnCarga_Click();
    void lvDetalles_DblClick();
    void btnModif_Click();
    void btnEliminar_Click();
    void btnCancel_Click();
    void cmbUnidades_Validate(bool& cancel);
    void Descripcion_LostFocus();

    // Drops the picked item and empties the boxes (the certificate was loaded again).
    void olvidarElegido();

    editors::ItemRows items() const;

private:
    void crear(QWidget* page);
    void modoEdicion(bool edit);
    void limpiarCajas();
    void salirDeEdicion();
    bool validarItem(editors::ItemValues& values);

    editors::EditorWindow* editor_;
    Diseno diseno_;
    const QList<Unidad>* unidades_;
    editors::ItemRows::Picked elegido_;
};

}  // namespace sgp
