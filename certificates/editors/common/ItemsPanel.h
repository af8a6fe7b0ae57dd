#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "editorkit/ItemLayout.h"
#include "editorkit/ItemRows.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
namespace ui {
class ImageCombo;
class ListView;
class MultiLineBox;
}  // namespace ui

// What the goods-items tab of every certificate editor does alike: the list of the item
// table's print rows with the page label and the item counter (btnCarga's Tag); "&Nueva"
// adding the item typed; a double click picking a row's whole item back into the entry boxes
// (edit mode), where "&Modificar" rewrites it, "&Eliminar" deletes it and renumbers the items
// after it and "&Cancelar" drops the pick; and the unit box with its list of UNIDADES.
//
// The window builds the controls where its design puts them and hands them over; a derived
// class tells what differs: the item table, the columns a row shows, the checks of an item,
// and how the entry boxes are emptied and filled.
namespace editors {

class EditorWindow;

// A unit of UNIDADES: its name (shown) and its code (stored).
struct Unidad {
    QString nombre;
    QString codigo;
};

// Every row of UNIDADES in the table's order.
QList<Unidad> leerUnidades();

class ItemsPanel : public QObject {
    Q_OBJECT
public:
    struct Diseno {
        // The message of a certificate without items.
        QString sinItems;
        // The unit box's text while no unit is chosen, when the list is filled.
        QString unidadInicial;
        // Enter in the unit box moves the focus on.
        bool enterEnUnidadEsTab = true;
    };

    QLabel* lblPag = nullptr;
    QPushButton* btnCarga = nullptr;
    QPushButton* btnModif = nullptr;
    QPushButton* btnEliminar = nullptr;
    QPushButton* btnCancel = nullptr;
    ui::ListView* lvDetalles = nullptr;
    ui::ImageCombo* cmbUnidades = nullptr;  // none when the goods carry no unit

    // Page of the last row, as the list was last loaded (0 when empty).
    int nPaginas = 0;
    // The item counter (btnCarga's Tag): the highest item number, "" for none.
    QString contadorItems() const;
    // The unit code of the unit box (its Tag), "" when no unit is chosen.
    QString codigoUnidad() const;
    // Whether an item is picked (the modify, delete and cancel buttons are shown).
    bool enEdicion() const;

    // Fills the unit list, in the order given.
    void mostrarUnidades(const QList<Unidad>& unidades);

    void CargaGrillaDetalle();
    void btnCarga_Click();
    void lvDetalles_DblClick();
    void btnModif_Click();
    void btnEliminar_Click();
    void btnCancel_Click();
    // Recognises the unit named in the unit box (its code into the Tag); when it names none,
    // the window's rule decides whether the focus stays.
    void cmbUnidades_Validate(bool& cancel);

    // Drops the picked item and empties the boxes (the certificate was loaded again).
    void olvidarElegido();

    ItemRows items() const;

    // A description box loses its line breaks, under the hourglass.
    static void limpiarDescripcion(ui::MultiLineBox* box);
    // A stored weight or value back into its box: shown when above 0, else the box stays empty.
    static void mostrarNumero(QLineEdit* box, const QVariant& value);
    // A stored number as the list and the boxes show it.
    static QString numero(const QVariant& value);
    // A stored text, "" for Null.
    static QString texto(const QVariant& value);

    // The window's controls of the tab, as its design built them.
    void usar(QLabel* pag, QPushButton* carga, QPushButton* modif, QPushButton* eliminar,
              QPushButton* cancel, ui::ListView* lista, ui::ImageCombo* unidades) {
        lblPag = pag;
        btnCarga = carga;
        btnModif = modif;
        btnEliminar = eliminar;
        btnCancel = cancel;
        lvDetalles = lista;
        cmbUnidades = unidades;
    }

    // Wires the unit box, the buttons and the list, and hands their keys to the window's
    // dispatch; called once the controls are built, after the window's own handlers of them.
    void conectar();

protected:
    ItemsPanel(EditorWindow* editor, const Diseno& diseno);

    // The item table.
    virtual ItemLayout layout() const = 0;
    // The columns of a list row between the item number and the hidden entry and item ones.
    virtual QStringList columnas(const ItemRows::Row& row) const = 0;
    // The checks of an item before an add (`alta`) or a modification; fills the values to
    // write. False after the message of the first check that fails, with the focus on its box.
    virtual bool validarItem(ItemValues& values, bool alta) = 0;
    // The refusal of a check of validarItem: its message, the focus to its box, false.
    static bool rechazar(const QString& message, QWidget* box);
    // Empties the entry boxes (the unit box apart).
    virtual void limpiarEntrada() = 0;
    // Shows a picked item in the entry boxes (the unit apart).
    virtual void mostrarItem(const ItemValues& item) = 0;
    // What the window adjusts in an item's values before it is added, or before a picked
    // item is rewritten.
    virtual void antesDeAgregar(ItemValues& values) { Q_UNUSED(values); }
    virtual void antesDeModificar(ItemValues& values, const ItemRows::Picked& elegido) {
        Q_UNUSED(values);
        Q_UNUSED(elegido);
    }
    // The entry box an item's entry starts at, in edit mode (`edicion`) or not.
    virtual QWidget* primeraCaja(bool edicion) const = 0;
    // Edit mode begins (true) or ends.
    virtual void alCambiarModo(bool edicion) { Q_UNUSED(edicion); }
    // The unit box names no listed unit: `cancel` true keeps the focus in it.
    virtual void unidadDesconocida(bool& cancel) { Q_UNUSED(cancel); }

    EditorWindow* editor() const { return editor_; }

private:
    void limpiarCajas();
    void modoEdicion(bool edicion);
    void salirDeEdicion();
    void elegirUnidad(const QString& codigo);

    EditorWindow* editor_;
    Diseno diseno_;
    QList<Unidad> unidades_;
    ItemRows::Picked elegido_;
};

}  // namespace editors
