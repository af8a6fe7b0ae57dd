#pragma once

#include <QList>
#include <QPointer>
#include <functional>

#include "brovel/clsBrovenza.h"
#include "brovel/clsBrovenzaItem.h"
#include "brovel/clsMessageBox.h"
#include "ui/Form.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;

namespace ui {
class FlexGrid;
class MultiLineBox;
class TabStrip;
}  // namespace ui

namespace brovel {

class frmFormularioBrovenzaItems;

// "Solicitud particular": one request entered, changed or copied, with its items, additional
// data, resolution and guard. Shown modally over the list by View; closed after its first
// successful save.
class frmFormularioBrovenza : public ui::Form {
    Q_OBJECT
public:
    frmFormularioBrovenza();

    // Opens the window modally on the request (0: a new one); with pCopia the stored request
    // becomes a new, unnumbered one. A failure to load is raised and no window is shown.
    void View(qint32 pBrovenzaId, bool pCopia);

    // Raised once after a successful save, before the window closes: the saved id, and 1 when
    // the save created the request, 2 when it rewrote it. A failure it raises is shown here.
    std::function<void(qint32 pBrovenzaId, qint32 pTipoOperacion)> onSave;

    bool saveRequest();
    void printFromEditor();
    void addItem();
    void editSelectedItem();
    void deleteSelectedItem();
    int itemRowCount() const { return int(items_.size()); }
    int selectedItemRow() const;

protected:
    void Form_Activate() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_Unload(bool& cancel) override;
    bool focusNextPrevChild(bool next) override;

private:
    void OnAceptar(double pCantidad, const QString& pTipoBulto, const QString& pMarca,
                   const QString& pContenido, double pBruto, double pNeto, qint32 pIndex);
    void setupItemGrid();
    void refreshItemButtons();
    void loadRequest();
    void putItemRow(int row, double cantidad, const QString& tipoBulto, const QString& marca,
                    const QString& contenido, double bruto, double neto);
    bool validateRequest();
    QString custodyCode() const;
    void lineLimitedKey(ui::MultiLineBox* box, QLabel* count, const QList<int>& limits,
                        int& keyAscii);
    // The page of SSTab1 that holds the control comes to the front.
    void showPageOf(QWidget* control);
    void normalizeDates();

    ui::TabStrip* SSTab1;
    QFrame* fraImprimiendo;
    QLineEdit* txtNumeroInterno;
    QLineEdit* txtFecha;
    QLineEdit* txtImportador;
    QLineEdit* txtImportadorNumeroRegistro;
    QLineEdit* txtDespachante;
    QLineEdit* txtDespachanteNumeroRegistro;
    ui::MultiLineBox* txtSolicita;
    QLabel* lblSolictaCaracteres;
    QLineEdit* txtMotivoSolicitud;
    QLineEdit* txtDatosMercaderiaConocimiento;
    QLineEdit* txtDatosMercarderiaRegistro;
    QLineEdit* txtBuque;
    QLineEdit* txtBandera;
    QLineEdit* txtArribara;
    QLineEdit* txtZarpo;
    ui::FlexGrid* grdItems;
    QToolButton* cmdAgregarItem;
    QToolButton* cmdModificarItem;
    QToolButton* cmdEliminarItem;
    ui::MultiLineBox* txtDatosAdicionales;
    QLabel* lblDatosAdicCaracteres;
    QLineEdit* txtResolucionFecha;
    QLineEdit* txtResolucionDeniega;
    QLineEdit* txtResolucionConcede;
    QLineEdit* txtResolucionNumero;
    QCheckBox* chkCustodiaSi;
    QCheckBox* chkCustodiaNo;
    QLineEdit* txtGuardaFecha;
    QLineEdit* txtGuardaNombre;
    QLineEdit* txtGuardaLegajo;
    QList<QWidget*> tabOrder_;

    QList<clsBrovenzaItem> items_;
    // The request as read when the window opened: a modify saves only over that same row.
    clsBrovenza loaded_;
    QPointer<frmFormularioBrovenzaItems> ofrmFormularioBrovenzaItems;
    clsMessageBox messages_;
    qint32 requestId_ = 0;
    qint32 operationType_ = 1;
    bool unsaved_ = true;
    bool firstActivation_ = true;
};

}  // namespace brovel
