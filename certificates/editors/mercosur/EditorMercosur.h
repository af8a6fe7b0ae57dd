#pragma once

#include <QList>
#include <QString>

#include "editorkit/EditorWindow.h"
#include "editorkit/HeaderStore.h"
#include "editorkit/ItemLayout.h"
#include "editorkit/ItemsDenominacion.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class ImageCombo;
class ListView;
class MultiLineBox;
}  // namespace ui
namespace editors {
class NormsPanel;
}

// What the two Mercosur certificate windows share: the header boxes 1 to 7 with their entry
// dialog, the goods items cut into rows of 40 characters (boxes 8 to 12), the origin norms
// (box 13), the observations and the producer's declaration (boxes 14 and 15), the save of
// the header row, and the print page. `Certificados` (types 1 to 3) adds the annex
// declarations; `CertificadosComercio` (types 9 to 11) is the same window without them.
namespace mercosur {

// The goods table of the Mercosur certificates, `pageSize` rows a printed page.
editors::ItemLayout layoutDenominaciones(int pageSize);

class EditorMercosur : public editors::EditorWindow {
    Q_OBJECT
    // The items tab's add, pick, modify, delete and unit list (made before nPaginas).
    editors::ItemsDenominacion* items_;

public:
    QLabel* labTitDen = nullptr;
    QLabel* lblPag = nullptr;
    QLabel* Picture1 = nullptr;
    // Items.
    QLineEdit* NCM = nullptr;
    ui::MultiLineBox* Denominacion = nullptr;
    QLineEdit* Peso = nullptr;
    ui::ImageCombo* cmbUnidades = nullptr;
    QLineEdit* Valor = nullptr;
    QPushButton* btnCarga = nullptr;
    QPushButton* btnModif = nullptr;
    QPushButton* btnEliminar = nullptr;
    QPushButton* btnCancel = nullptr;
    ui::ListView* lvDetalles = nullptr;
    // Norms (the norms tab), and its library list, which the main window's F6 toggles.
    editors::NormsPanel* normas = nullptr;
    ui::ListView* lvDescrip = nullptr;
    // Observations and declaration.
    ui::MultiLineBox* Obs = nullptr;
    QLineEdit* Pais = nullptr;
    QLineEdit* Fecha = nullptr;
    // Print page.
    QCheckBox* Check1 = nullptr;

    // Pages of items, as the item grid last found them.
    int& nPaginas;
    // The item counter (btnCarga's Tag): the highest item number, "" for none.
    QString contadorItems() const { return items_->contadorItems(); }

    // Rows of a printed page of items.
    virtual int filasPorPagina() const = 0;

    // Item grid and items.
    void CargaGrillaDetalle() { items_->CargaGrillaDetalle(); }
    void btnCarga_Click() { items_->btnCarga_Click(); }
    void lvDetalles_DblClick() { items_->lvDetalles_DblClick(); }
    void btnModif_Click() { items_->btnModif_Click(); }
    void btnEliminar_Click() { items_->btnEliminar_Click(); }
    void btnCancel_Click() { items_->btnCancel_Click(); }
    // Entry boxes.
    void NCM_Validate(bool& cancel);
    void Denominacion_LostFocus();
    void cmbUnidades_Validate(bool& cancel) { items_->cmbUnidades_Validate(cancel); }
    // Header boxes.
    void CargaCabecera();
    void Campo_KeyPress(int index, int& keyAscii);
    void Fecha_Validate(bool& cancel);
    void Obs_LostFocus();

    struct Diseno {
        QString nombre;
        bool comercio = false;
        QStringList pestanas;
        int paginaInicial = 0;
        int tabLeft, tabTop, tabWidth, tabHeight;
        int okLeft, cancelaLeft;
    };

    // The unit code of the unit box (its Tag), "" when no unit is chosen.
    QString codigoUnidad() const { return items_->codigoUnidad(); }

protected:
    explicit EditorMercosur(const Diseno& diseno);

    bool esComercio() const { return comercio_; }

    QWidget* pagina(int index) const { return paginas_.at(index); }

    // The header boxes and their columns of the row in CERTIFICADOS.
    QList<CajaCabecera> cajasCabecera() const;
    // The certificate's header row, and what the window adds to the save.
    virtual QList<editors::StoredRow> filasGuardadas() const;
    virtual void CargaAnexos() {}

    void CargarCertificado() override;
    void GuardarDatos(const std::function<void(int)>& avance) override;
    void AlMostrarPagina(int index) override;
    void AlActivar() override;
    void AlRecargar() override;
    void ImprimirCertificado(bool guardado) override;
    void Form_Load() override;

    // Builds the print controls (heading band, picture, "Imprimir Certificado", "&Imprimir").
    void crearControlImpresion(QWidget* page, int bandTop, int imageLeft, int imageTop,
                               int checkLeft, int checkTop, int imprimeLeft, int imprimeTop,
                               const QString& heading);

private:
    void crearEncabezado(QWidget* page);
    void crearItems(QWidget* page);
    void crearObservaciones(QWidget* page);

    bool comercio_ = false;
    QList<QWidget*> paginas_;
};

}  // namespace mercosur
