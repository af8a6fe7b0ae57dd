#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "editorkit/ItemLayout.h"
#include "editorkit/ItemsPanel.h"

// The goods items of a Form A page set or of a Form B: the entry boxes of boxes 6 to 10 (marks,
// description, origin criterion, weight with its unit, invoices), the buttons that add, modify,
// delete and cancel, the list of stored print rows and the page label. Each item is cut into
// rows of 13 characters of marks, 40 of description and 13 of invoices and stored at once.
namespace sgp {

// The goods table `table` ("FORMULARIOA_DETALLE", "FORMULARIOA_DETALLE_E",
// "FORMULARIOB_DETALLE"): 25 rows a printed page.
editors::ItemLayout layoutFormulario(const QString& table);

using Unidad = editors::Unidad;

class SgpItemsPanel : public editors::ItemsPanel {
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

    SgpItemsPanel(editors::EditorWindow* editor, QWidget* page, const Diseno& diseno,
                  const QList<Unidad>* unidades);

    ui::MultiLineBox* MarcaBulto = nullptr;
    ui::MultiLineBox* Descripcion = nullptr;
    ui::MultiLineBox* NroFechaFac = nullptr;
    QLineEdit* CriterioOrigen = nullptr;
    QLineEdit* Peso = nullptr;

    // The controls in their focus order, first to last.
    QList<QWidget*> ordenDeFoco() const;

    // Fills the unit list from the window's units.
    void cargarUnidades();

    void Repaginar();
    void Descripcion_LostFocus();

protected:
    editors::ItemLayout layout() const override;
    QStringList columnas(const editors::ItemRows::Row& row) const override;
    bool validarItem(editors::ItemValues& values, bool alta) override;
    void limpiarEntrada() override;
    void mostrarItem(const editors::ItemValues& item) override;
    void antesDeAgregar(editors::ItemValues& values) override;
    void antesDeModificar(editors::ItemValues& values,
                          const editors::ItemRows::Picked& elegido) override;
    void unidadDesconocida(bool& cancel) override;
    QWidget* primeraCaja(bool edicion) const override;

private:
    void crear(QWidget* page);

    Diseno diseno_;
    const QList<Unidad>* unidades_;
};

}  // namespace sgp
