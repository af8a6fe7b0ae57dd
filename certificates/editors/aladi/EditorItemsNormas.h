#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "common/EditorWindow.h"
#include "common/HeaderStore.h"
#include "common/ItemLayout.h"
#include "common/ItemRows.h"
#include "common/NormsPanel.h"
#include "impresion/ImpresionAladiCan.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class ImageCombo;
class ListView;
class MultiLineBox;
}  // namespace ui

// What the ALADI window (types 7 and 12) and the Mercosur - Andean Community window (type 8)
// share: three tabs (header, goods items, origin norms), the goods items cut into print rows
// of DETALLE_DENOMINACION with their norm rows, the norms tab, the observations box, the save
// of the header row and the print. The ALADI goods carry a code and a description; the CAN
// goods also a weight, a unit and an FOB value.
namespace aladi {

// A weight or value as a clerk types it: one decimal mark ("0,5", "12.5"), or thousands
// grouped by the other mark before it ("1.500,50", "1,500.50"); an empty box is 0. nullopt for
// anything else (letters, marks out of place), which is refused rather than read in part.
std::optional<double> numeroEscrito(const QString& text);

class EditorItemsNormas : public editors::EditorWindow {
    Q_OBJECT
public:
    struct Diseno {
        QString nombre;
        int paginaInicial = 0;   // the tab shown when the window is created
        bool pesoValor = false;  // the goods carry weight, unit and value
        int ancho = 60;          // characters of a print row of the description
        int largoObs = 280;      // the observations box's limit
        QString encabezadoItems;
        editors::NormsPanel::Diseno normas;
    };

    QLabel* lblPag = nullptr;
    QLineEdit* NCM = nullptr;
    ui::MultiLineBox* Denominacion = nullptr;
    QLineEdit* Peso = nullptr;  // CAN only
    ui::ImageCombo* cmbUnidades = nullptr;
    QLineEdit* Valor = nullptr;
    QPushButton* btnCarga = nullptr;
    QPushButton* btnModif = nullptr;
    QPushButton* btnEliminar = nullptr;
    QPushButton* btnCancel = nullptr;
    ui::ListView* lvDetalles = nullptr;
    editors::NormsPanel* normas = nullptr;
    ui::ListView* lvDescrip = nullptr;  // the norm-text catalogue, which F6 shows and hides
    ui::MultiLineBox* Obs = nullptr;

    // Pages of items, as the item list last found them.
    int nPaginas = 0;
    // The item counter (btnCarga's Tag): the highest item number, "" for none.
    QString contadorItems() const;
    // The unit code of the unit box (its Tag), "" when none is chosen.
    QString codigoUnidad() const;

    void CargaGrillaDetalle();
    void btnCarga_Click();
    void lvDetalles_DblClick();
    void btnModif_Click();
    void btnEliminar_Click();
    void btnCancel_Click();
    void NCM_Validate(bool& cancel);
    void Denominacion_LostFocus();
    void cmbUnidades_Validate(bool& cancel);
    void Obs_LostFocus();

protected:
    explicit EditorItemsNormas(const Diseno& diseno);

    QWidget* pagina(int index) const { return paginas_.at(index); }
    // A header box (Campo(index)) at a position in twips, with its focus colours, Enter moving
    // the focus on, and its keys reaching the dispatch.
    QLineEdit* agregarCampo(int index, int left, int top, int width, int maxLength);
    // A caption of the header tab.
    QLabel* rotulo(const QString& text, int left, int top, int width,
                   Qt::Alignment align = Qt::AlignLeft);

    // What the last load put in the boxes (see editors::ValoresCargados).
    editors::ValoresCargados cargados_;

    // The header row: read into the boxes, and the row a save writes.
    virtual void CargaCabecera() = 0;
    virtual editors::StoredRow filaCabecera() const = 0;
    virtual QString tablaCabecera() const = 0;
    virtual Formato formato() const = 0;

    void CargarCertificado() override;
    void GuardarDatos(const std::function<void(int)>& avance) override;
    void AlMostrarPagina(int index) override;
    void AlRecargar() override;
    void ImprimirCertificado(bool guardado) override;
    void Form_Load() override;

private:
    void pintarFondo();
    void enfocarPagina(int index);
    void crearPie();
    void crearItems(QWidget* page, const QString& encabezado);
    void crearObservaciones();
    void modoEdicion(bool edit);
    void limpiarCajas();
    void salirDeEdicion();
    // The checks of an item before an add (`alta`) or a modification; fills the values to
    // write. False after the message of the first check that fails, with the focus on its box.
    bool validarItem(editors::ItemValues& values, bool alta);
    editors::ItemRows items();
    void cargarUnidades();

    bool pesoValor_;
    int ancho_;
    QList<QWidget*> paginas_;
    struct Unidad {
        QString nombre;
        QString codigo;
    };
    QList<Unidad> unidades_;
    editors::ItemRows::Picked elegido_;
};

// The goods table of these certificates: the code on an item's first row, the description cut
// every `ancho` characters and, with `pesoValor`, weight, value and unit on its last row.
editors::ItemLayout layoutItems(int ancho, bool pesoValor);

}  // namespace aladi
