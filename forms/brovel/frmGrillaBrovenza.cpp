/*
 * Lists the stored requests in a grid and runs add, modify, copy, delete and print on the selected
 * one. Toolbar buttons, keys and a double click lead to the same methods. Those that open the
 * editor go through edit, whose callback rereads the saved request and writes its row, so the list
 * is loaded in full only once, in Form_Load. A zero-width column holds the id that ties a row to
 * storage. Row 0 is the header, so row number 0 stands for "nothing selected".
 */
#include "brovel/frmGrillaBrovenza.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

#include "brovel/clsABMBrovenza.h"
#include "brovel/frmFormularioBrovenza.h"
#include "brovel/modFunciones.h"
#include "ui/ControlEvents.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/DoEvents.h"
#include "vb/VbError.h"

namespace brovel {

namespace {

enum Column { ColId = 0, ColNumero = 1, ColFecha = 2, ColImportador = 3, ColDespachante = 4 };

// Heights in twips of the white banner and the grey line under it; the grid starts at 1035 + 75 =
// 1110.
constexpr int kBanner = 1035;
constexpr int kRule = 75;

}  // namespace

frmGrillaBrovenza::frmGrillaBrovenza() {
    setObjectName(QStringLiteral("frmGrillaBrovenza"));
    setCaption(QStringLiteral("Solicitudes particulares"));
    setBorderStyle(FixedSingle);
    setMinMaxButtons(false, false);
    setKeyPreview(true);
    setStartUpPosition(CenterScreen);
    setClientSizeTwips(11880, 7725);

    auto* banner = new QFrame(this);
    banner->setAutoFillBackground(true);
    QPalette white = banner->palette();
    white.setColor(QPalette::Window, Qt::white);
    banner->setPalette(white);
    ui::setGeometryTwips(banner, 0, 0, 12000, kBanner);
    auto* title = new QLabel(QStringLiteral("Solicitudes Particulares"), banner);
    title->setFont(QFont(QStringLiteral("Tahoma"), 18, QFont::Bold));
    ui::setGeometryTwips(title, 240, 240, 6000, 600);
    picAgregar = pictureButton(banner, "picAgregar", QStyle::SP_FileDialogNewFolder,
                               QStringLiteral("Agregar (Insert)"), 32, false);
    picModificar = pictureButton(banner, "picModificar", QStyle::SP_FileDialogDetailedView,
                                 QStringLiteral("Modificar (Enter)"), 32, false);
    picEliminar = pictureButton(banner, "picEliminar", QStyle::SP_TrashIcon,
                                QStringLiteral("Eliminar (Supr)"), 32, false);
    picCopiar = pictureButton(banner, "picCopiar", QStyle::SP_FileDialogContentsView,
                              QStringLiteral("Copiar"), 32, false);
    picImprimir = pictureButton(banner, "picImprimir", QStyle::SP_DialogSaveButton,
                                QStringLiteral("Imprimir (Ctrl+P)"), 32, false);
    // Five buttons 690 twips apart: the last starts at 8400 + 4 * 690 = 11160 and ends at 11805,
    // inside the 12000 of the banner.
    int left = 8400;
    for (QToolButton* b : {picAgregar, picModificar, picEliminar, picCopiar, picImprimir}) {
        ui::setGeometryTwips(b, left, 255, 645, 585);
        left += 690;
    }
    connect(picAgregar, &QToolButton::clicked, this, [this] { Add(); });
    connect(picModificar, &QToolButton::clicked, this, [this] { Modify(); });
    connect(picEliminar, &QToolButton::clicked, this, [this] { Delete(); });
    // The button copies and pastes in one go, while Ctrl+C and Ctrl+V do the two steps apart. Copy
    // sets the id to 0 when no row is selected, so the test avoids a second message from Paste.
    connect(picCopiar, &QToolButton::clicked, this, [this] {
        Copy();
        if (copiedId_ != 0)
            Paste();
    });
    connect(picImprimir, &QToolButton::clicked, this, [this] { Print(); });

    auto* rule = new QFrame(this);
    rule->setAutoFillBackground(true);
    QPalette grey = rule->palette();
    grey.setColor(QPalette::Window, ui::vbColor(0x808080));
    rule->setPalette(grey);
    ui::setGeometryTwips(rule, 0, kBanner, 12000, kRule);

    grdRecords = new ui::FlexGrid(this);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    grdRecords->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    connect(ui::events(grdRecords), &ui::ControlEvents::KeyDown, this,
            [this](int& keyCode, int shift) { gridKeyDown(keyCode, shift); });
    connect(grdRecords, &ui::FlexGrid::DblClick, this, [this] { Modify(); });

    // The printing notice lies over the grid and stays hidden except while Print is working.
    fraImprimir = new QFrame(this);
    fraImprimir->setObjectName(QStringLiteral("fraImprimir"));
    fraImprimir->setAutoFillBackground(true);
    fraImprimir->setPalette(white);
    ui::setGeometryTwips(fraImprimir, 3500, 3500, 4935, 855);
    auto* printer = new QLabel(fraImprimir);
    printer->setPixmap(style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(32, 32));
    ui::setGeometryTwips(printer, 120, 120, 600, 600);
    lblImprimir = new QLabel(QStringLiteral("Imprimiendo, por favor aguarde..."), fraImprimir);
    lblImprimir->setObjectName(QStringLiteral("lblImprimir"));
    lblImprimir->setFont(QFont(QStringLiteral("Courier New"), 8));
    ui::setGeometryTwips(lblImprimir, 840, 300, 4000, 300);
    fraImprimir->hide();
}

// The header row is not counted.
int frmGrillaBrovenza::rowCount() const {
    return grdRecords->Rows() - 1;
}

// Gives the top row of the first selected range, or 0 when the list is empty or nothing is
// selected. Callers must test for 0 before using the row.
int frmGrillaBrovenza::selectedRow() const {
    if (rowCount() < 1)
        return 0;
    const QList<QTableWidgetSelectionRange> ranges = grdRecords->selectedRanges();
    if (ranges.isEmpty())
        return 0;
    return ranges.first().topRow();
}

// The id is read back from the text of the hidden column, where setRow put it.
qint32 frmGrillaBrovenza::idAt(int row) const {
    return grdRecords->TextMatrix(row, ColId).toInt();
}

QString frmGrillaBrovenza::cellAt(int row, int column) const {
    return grdRecords->TextMatrix(row, column);
}

void frmGrillaBrovenza::Form_Load() {
    firstActivation_ = true;
    setClientSizeTwips(12000, 7725);
    grdRecords->setCols(5);
    grdRecords->setFixedCols(0);
    grdRecords->setRows(1);
    grdRecords->setFixedRows(1);
    const char* headers[] = {"Id", "Número Interno", "Fecha", "Importador/Exportador",
                             "Despachante/Agente Marítimo"};
    // Width 0 hides the id column; the other four add up to 11000 of the 12000 twips set above.
    const int widths[] = {0, 1500, 1500, 4000, 4000};
    for (int c = 0; c < 5; ++c) {
        grdRecords->setTextMatrix(0, c, QString::fromUtf8(headers[c]));
        grdRecords->setColWidth(c, widths[c]);
    }
    grdRecords->setSelectionByRow(true);
    grdRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);

    clsABMBrovenza storage;
    db::Recordset rs = storage.List();
    // Null columns become 0 or empty text, and a null date becomes an invalid QDate, which setRow
    // shows as a blank cell.
    for (; !rs.eof(); rs.moveNext()) {
        const int row = appendRow();
        setRow(
            row, nullToDefault(rs.value(QStringLiteral("id")), 0, false).toInt(),
            nullToDefault(rs.value(QStringLiteral("NumeroInterno")), QString(), false).toString(),
            rs.isNull(QStringLiteral("Fecha")) ? QDate()
                                               : rs.value(QStringLiteral("Fecha")).toDate(),
            nullToDefault(rs.value(QStringLiteral("importador")), QString(), false).toString(),
            nullToDefault(rs.value(QStringLiteral("despachante")), QString(), false).toString());
    }
    // Selected already here, so the first row is the chosen one however the window comes to
    // the front; the first activation selects it again.
    if (rowCount() >= 1)
        selectGridRow(1);
    else
        grdRecords->clearSelection();
    // The constructor gives the grid no position, so it is laid out here for the size set above.
    Form_Resize();
}

// Acts on the first activation after a load only. Without the flag, coming back from the editor or
// a message could move the selection to row 1.
void frmGrillaBrovenza::Form_Activate() {
    if (!firstActivation_)
        return;
    firstActivation_ = false;
    grdRecords->setFocus();
    if (rowCount() >= 1)
        selectGridRow(1);
}

// The grid takes what is left under the banner and the line: a height of 7725 leaves 7725 - 1110 =
// 6615. The lower bound of 0 keeps a very short window from giving a negative height.
void frmGrillaBrovenza::Form_Resize() {
    const int w = ui::pxToTwips(width()), h = ui::pxToTwips(height());
    ui::setGeometryTwips(grdRecords, 0, kBanner + kRule, w, qMax(0, h - kBanner - kRule));
}

// Insert and Escape are handled at form level, with key preview on, so they do not depend on the
// grid having the focus; the keys in gridKeyDown do.
void frmGrillaBrovenza::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyInsert) {
        keyCode = 0;
        Add();
    } else if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        Unload();
    }
}

void frmGrillaBrovenza::gridKeyDown(int& keyCode, int shift) {
    // Compares the whole shift state, so Ctrl+Shift+C is not taken for Ctrl+C.
    const bool ctrlAlone = shift == ui::vbCtrlMask;
    if (keyCode == ui::vbKeyDelete) {
        keyCode = 0;
        Delete();
    } else if (keyCode == ui::vbKeyReturn) {
        keyCode = 0;
        Modify();
    } else if (ctrlAlone && keyCode == 'C') {
        keyCode = 0;
        Copy();
    } else if (ctrlAlone && keyCode == 'V') {
        keyCode = 0;
        Paste();
    } else if (ctrlAlone && keyCode == 'P') {
        keyCode = 0;
        Print();
    }
}

void frmGrillaBrovenza::selectGridRow(int row) {
    // The current cell first (on a shown column), or moving it would drop the selection.
    grdRecords->setCol(ColNumero);
    grdRecords->setRow(row);
    grdRecords->selectRow(row);
}

// Returns the index of the new last row: with only the header, Rows goes from 1 to 2 and the
// result is 1.
int frmGrillaBrovenza::appendRow() {
    grdRecords->setRows(grdRecords->Rows() + 1);
    return grdRecords->Rows() - 1;
}

// An invalid date and 1 January 1900 both count as "no date" and leave the cell blank.
void frmGrillaBrovenza::setRow(int row, qint32 id, const QString& numero, const QDate& fecha,
                               const QString& importador, const QString& despachante) {
    grdRecords->setTextMatrix(row, ColId, QString::number(id));
    grdRecords->setTextMatrix(row, ColNumero, numero);
    grdRecords->setTextMatrix(
        row, ColFecha,
        fecha.isValid() && fecha != QDate(1900, 1, 1) ? formatDateDMY(fecha) : QString());
    grdRecords->setTextMatrix(row, ColImportador, importador);
    grdRecords->setTextMatrix(row, ColDespachante, despachante);
}

// Shared by Add (id 0), Modify (the row's id) and Paste (the copied id with the copy flag). View
// is modal, so the callback runs while this method is still waiting in it, with the list's
// selection as it was when the editor opened.
void frmGrillaBrovenza::edit(qint32 id, bool copy) {
    try {
        oFormularioBrovenza = new frmFormularioBrovenza;
        oFormularioBrovenza->onSave = [this](qint32 saved, qint32 operation) {
            onSave(saved, operation);
        };
        oFormularioBrovenza->View(id, copy);
    } catch (const vb::Error& e) {
        // A failed load raises before the window is shown, so the form is deleted here. One that
        // is still visible is left alone and only the pointer to it is dropped.
        if (oFormularioBrovenza && !oFormularioBrovenza->isVisible())
            delete oFormularioBrovenza.data();
        oFormularioBrovenza = nullptr;
        messages_.showErrorSimple(e.description());
    }
    oFormularioBrovenza = nullptr;
}

void frmGrillaBrovenza::Add() {
    edit(0, false);
}

void frmGrillaBrovenza::Modify() {
    const int row = selectedRow();
    if (row == 0) {
        messages_.showErrorSimple(QStringLiteral("Debe seleccionar la solicitud a modificar."));
        return;
    }
    edit(idAt(row), false);
}

// Keeps just the id, not the data: the request is read when it is pasted, so changes saved in
// between are part of the copy. Trying to copy with nothing selected also forgets the earlier id.
void frmGrillaBrovenza::Copy() {
    const int row = selectedRow();
    if (row == 0) {
        copiedId_ = 0;
        messages_.showErrorSimple(QStringLiteral("Debe seleccionar la solicitur a copiar."));
        return;
    }
    copiedId_ = idAt(row);
}

// The id is kept afterwards, so the same request can be pasted several times.
void frmGrillaBrovenza::Paste() {
    if (copiedId_ == 0) {
        messages_.showErrorSimple(QStringLiteral("No ha copiado ninguna solicitud."));
        return;
    }
    edit(copiedId_, true);
}

void frmGrillaBrovenza::Delete() {
    try {
        const int row = selectedRow();
        if (row == 0) {
            messages_.showErrorSimple(QStringLiteral("Debe seleccionar la solicitud a eliminar."));
            return;
        }
        // Read before the row is removed, because the closing message still needs the number.
        const QString numero = cellAt(row, ColNumero);
        if (!messages_.PreguntarUsuario(
                QStringLiteral("¿Desea eliminar la solicitud particular N° ") + numero +
                QStringLiteral("?")))
            return;
        clsABMBrovenza storage;
        // Storage comes first: if it raises, RemoveItem is skipped and the request stays in the
        // list.
        storage.Delete(idAt(row));
        grdRecords->RemoveItem(row);
        messages_.showInformation(QStringLiteral("La solicitud ") + numero +
                                  QStringLiteral(" ha sido eliminada."));
    } catch (const vb::Error& e) {
        messages_.showErrorSimple(e.description());
    }
}

void frmGrillaBrovenza::Print() {
    try {
        const int row = selectedRow();
        if (row == 0) {
            messages_.showErrorSimple(QStringLiteral("Debe seleccionar la solicitud a imprimir."));
            return;
        }
        // The notice is painted and pending events are run before printing starts, since printing
        // holds up this thread and the notice might otherwise not appear in time.
        fraImprimir->show();
        fraImprimir->raise();
        fraImprimir->repaint();
        vb::DoEvents();
        printRequestById(idAt(row));
        fraImprimir->hide();
        vb::DoEvents();
    } catch (const vb::Error& e) {
        // Hidden on failure too, and before the error message, so the notice does not stay over
        // the grid.
        fraImprimir->hide();
        messages_.showErrorSimple(e.description());
    }
}

// Rereads the request, so the row shows what was stored rather than what was typed; if that read
// raises, the grid has not been touched yet.
void frmGrillaBrovenza::onSave(qint32 pBrovenzaId, qint32 pTipoOperacion) {
    clsABMBrovenza storage;
    const clsBrovenza b = storage.GetById(pBrovenzaId);
    int row = selectedRow();
    // A created request gets a new selected row at the end: with three requests listed, a saved
    // copy becomes row 4. A rewritten one reuses the selected row, which is still the one opened
    // because the editor is modal. With no selection a row is appended instead, so the header is
    // never overwritten.
    if (pTipoOperacion == 1 || row == 0) {
        row = appendRow();
        selectGridRow(row);
    }
    setRow(row, b.Id, b.NumeroInterno, b.Fecha, b.ImportadorNombre, b.DespachanteNombre);
}

}  // namespace brovel
