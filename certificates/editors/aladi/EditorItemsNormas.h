#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "editorkit/EditorWindow.h"
#include "editorkit/HeaderStore.h"
#include "editorkit/ItemLayout.h"
#include "editorkit/ItemsDenominacion.h"
#include "editorkit/NormsPanel.h"
#include "impresion/ImpresionAladiCan.h"

class QFrame;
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

class EditorItemsNormas : public editors::EditorWindow {
    Q_OBJECT
    // The items tab's add, pick, modify, delete and unit list (made before nPaginas).
    editors::ItemsDenominacion* items_;

public:
    struct Diseno {
        QString nombre;
        QString tabla;           // the table of the header row
        int campos = 0;          // header boxes, CAMPO_1 to CAMPO_n of the header row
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
    int& nPaginas;
    // The item counter (btnCarga's Tag): the highest item number, "" for none.
    QString contadorItems() const { return items_->contadorItems(); }
    // The unit code of the unit box (its Tag), "" when none is chosen.
    QString codigoUnidad() const { return items_->codigoUnidad(); }

    void CargaGrillaDetalle() { items_->CargaGrillaDetalle(); }
    void btnCarga_Click() { items_->btnCarga_Click(); }
    void lvDetalles_DblClick() { items_->lvDetalles_DblClick(); }
    void btnModif_Click() { items_->btnModif_Click(); }
    void btnEliminar_Click() { items_->btnEliminar_Click(); }
    void btnCancel_Click() { items_->btnCancel_Click(); }
    void NCM_Validate(bool& cancel);
    void Denominacion_LostFocus();
    void cmbUnidades_Validate(bool& cancel) { items_->cmbUnidades_Validate(cancel); }
    void Obs_LostFocus();

protected:
    explicit EditorItemsNormas(const Diseno& diseno);

    QWidget* pagina(int index) const { return paginas_.at(index); }
    // A header box (Campo(index)) at a position in twips, with its focus colours, Enter moving
    // the focus on, and its keys reaching the dispatch.
    QLineEdit* agregarCampo(int index, int left, int top, int width, int maxLength);
    // The items tab (a change of tab, which saves), the focus in its code box.
    void irAlCodigo();
    // A box drawn round a group of the header tab's controls, behind them all: it never takes
    // a click meant for a box inside it, whichever was made first.
    QFrame* marco(int left, int top, int width, int height);
    // A caption of the header tab.
    QLabel* rotulo(const QString& text, int left, int top, int width,
                   Qt::Alignment align = Qt::AlignLeft);

    // The header row: DESCRIPCION in the name box, CAMPO_1 to CAMPO_n in the header boxes,
    // OBSERVACIONES, and the window's own boxes; read into the boxes, and the row a save
    // writes.
    void CargaCabecera();
    QList<CajaCabecera> cajasCabecera() const;
    // The window's own boxes of the header row, and its own columns read with them (put in no
    // box) with what the window does with their values.
    virtual QList<CajaCabecera> cajasPropias() const { return {}; }
    virtual QStringList columnasPropias() const { return {}; }
    virtual void cargarPropias(const QVariantList& valores) { Q_UNUSED(valores); }
    virtual Formato formato() const = 0;

    void CargarCertificado() override;
    void GuardarDatos(const std::function<void(int)>& avance) override;
    void AlMostrarPagina(int index) override;
    void AlRecargar() override;
    void ImprimirCertificado(bool guardado) override;
    void Form_Load() override;

private:
    void enfocarPagina(int index);
    void crearPie();
    void crearItems(QWidget* page, const QString& encabezado);
    void crearObservaciones();

    bool pesoValor_;
    QString tabla_;
    int campos_;
    QList<QWidget*> paginas_;
};

// The goods table of these certificates: the code on an item's first row, the description cut
// every `ancho` characters and, with `pesoValor`, weight, value and unit on its last row.
editors::ItemLayout layoutItems(int ancho, bool pesoValor);

}  // namespace aladi
