#pragma once

#include <QPointer>

#include "brovel/clsMessageBox.h"
#include "ui/Form.h"

class QFrame;
class QLabel;
class QToolButton;

namespace ui {
class FlexGrid;
}

namespace brovel {

class frmFormularioBrovenza;

// "Solicitudes particulares": every stored request, from which the clerk adds, modifies,
// copies, deletes and prints them. Kept up to date by the editor's onSave, not by reloading.
class frmGrillaBrovenza : public ui::Form {
    Q_OBJECT
public:
    frmGrillaBrovenza();

    // The row chosen, from 1; 0 when there is none.
    int selectedRow() const;
    int rowCount() const;
    qint32 idAt(int row) const;
    QString cellAt(int row, int column) const;

    void Add();
    void Modify();
    void Delete();
    void Copy();
    void Paste();
    void Print();
    void onSave(qint32 pBrovenzaId, qint32 pTipoOperacion);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_Resize() override;

private:
    void gridKeyDown(int& keyCode, int shift);
    // Opens the editor on a request (0: a new one) and waits for it to close.
    void edit(qint32 id, bool copy);
    int appendRow();
    void selectGridRow(int row);
    void setRow(int row, qint32 id, const QString& numero, const QDate& fecha,
                const QString& importador, const QString& despachante);

    ui::FlexGrid* grdRecords;
    QFrame* fraImprimir;
    QLabel* lblImprimir;
    QToolButton* picAgregar;
    QToolButton* picModificar;
    QToolButton* picEliminar;
    QToolButton* picCopiar;
    QToolButton* picImprimir;
    QPointer<frmFormularioBrovenza> oFormularioBrovenza;
    clsMessageBox messages_;
    qint32 copiedId_ = 0;
    bool firstActivation_ = true;
};

}  // namespace brovel
