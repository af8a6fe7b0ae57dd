/*
 * Edits one private request in a modal window with two pages. View sets the mode and fills the
 * boxes through loadRequest, which keeps the request as read in loaded_; saveRequest gathers the
 * boxes into a new clsBrovenza and hands over loaded_ for comparison when the request already
 * exists. items_ and grdItems move together: grid row n shows items_[n - 1], row 0 being the
 * header. Item windows answer through OnAceptar and change this memory alone, so the database sees
 * the items when the whole request is saved. unsaved_ decides whether closing asks about saving.
 */
#include "brovel/frmFormularioBrovenza.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include "brovel/clsABMBrovenza.h"
#include "brovel/frmFormularioBrovenzaItems.h"
#include "brovel/modFunciones.h"
#include "brovel/modImprimir.h"
#include "formkit/RecordFields.h"
#include "ui/ControlEvents.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/TabStrip.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Dates.h"
#include "vb/DoEvents.h"
#include "vb/Format.h"
#include "vb/VbError.h"

namespace brovel {

namespace {

const QString kAmount = QStringLiteral("#,##0.00");
// Each number is the longest permitted length of one line, and the size of the list is the number
// of lines: 71 characters on the first line of txtSolicita and 80 on the second. lineLimitedKey
// applies both.
const QList<int> kSolicitaLimits = {71, 80};
const QList<int> kDatosLimits = {66, 81, 81};

QFont courier() {
    return QFont(QStringLiteral("Courier New"), 8);
}

QLabel* label(QWidget* parent, const QString& text, int x, int y, int w, bool bold = false) {
    auto* l = new QLabel(text, parent);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    // Placed 45 twips lower than asked, so a caller can give a label and its box the same y and
    // the lower label still lines up with the text: y 300 puts the label at 345.
    ui::setGeometryTwips(l, x, y + 45, w, 255);
    return l;
}

// The limit holds for text set by code as well as for typing, so lowering one also shortens longer
// stored values when a request is loaded.
QLineEdit* box(QWidget* parent, const char* name, int maxLength, int x, int y, int w) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(QLatin1String(name));
    b->setFont(courier());
    b->setMaxLength(maxLength);
    ui::setGeometryTwips(b, x, y, w, 315);
    return b;
}

ui::MultiLineBox* multiLine(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* b = new ui::MultiLineBox(parent);
    b->setObjectName(QLatin1String(name));
    b->setFont(courier());
    b->setWordWrap(false);
    b->setTabChangesFocus(true);
    // Lines never wrap (each is limited on its own), so a longer pasted line is scrolled to.
    b->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui::setGeometryTwips(b, x, y, w, h);
    return b;
}

// The reverse of dateText in loadRequest: an empty box becomes 01/01/1900, which the storage class
// writes as Null.
QDate dateOfBox(const QString& text) {
    return text.isEmpty() ? QDate(1900, 1, 1) : vb::CDate(text).date();
}

}  // namespace

// Creates and places the controls, then attaches their events. No request is read here; View does
// that, and it must run before the window is of use.
frmFormularioBrovenza::frmFormularioBrovenza() {
    setObjectName(QStringLiteral("frmFormularioBrovenza"));
    setCaption(QStringLiteral("Solicitud particular"));
    setBorderStyle(FixedSingle);
    setMinMaxButtons(false, false);
    setKeyPreview(true);
    setStartUpPosition(CenterScreen);
    setClientSizeTwips(11640, 7350);

    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    auto* banner = new QFrame(this);
    banner->setAutoFillBackground(true);
    banner->setPalette(white);
    ui::setGeometryTwips(banner, 0, 0, 12000, 855);
    auto* title = new QLabel(QStringLiteral("Solicitud Particular"), banner);
    title->setFont(QFont(QStringLiteral("Tahoma"), 18, QFont::Bold));
    ui::setGeometryTwips(title, 240, 180, 6000, 540);
    auto* picGuardar = pictureButton(banner, "picGuardar", QStyle::SP_DialogSaveButton,
                                     QStringLiteral("Guardar (Ctrl+S)"), 24, true);
    auto* picImprimir = pictureButton(banner, "picImprimir", QStyle::SP_FileDialogDetailedView,
                                      QStringLiteral("Imprimir (Ctrl+P)"), 24, true);
    auto* picCancelar = pictureButton(banner, "picCancelar", QStyle::SP_DialogCancelButton,
                                      QStringLiteral("Cancelar (ESC)"), 24, true);
    int left = 9600;
    for (QToolButton* b : {picGuardar, picImprimir, picCancelar}) {
        // A click on these buttons leaves the caret where it was, so a date box being edited has
        // not had its LostFocus conversion. That is why saving and printing call normalizeDates
        // themselves.
        b->setFocusPolicy(Qt::NoFocus);
        ui::setGeometryTwips(b, left, 150, 585, 555);
        // 585 wide plus a gap of 60: the buttons stand at 9600, 10245 and 10890.
        left += 645;
    }
    connect(picGuardar, &QToolButton::clicked, this, [this] {
        // The window closes after a successful save alone. A refused or failed one leaves it open
        // with what was typed.
        if (saveRequest())
            Unload();
    });
    connect(picImprimir, &QToolButton::clicked, this, [this] { printFromEditor(); });
    // Does not discard by itself: unloading goes through Form_Unload, which asks while unsaved_ is
    // set.
    connect(picCancelar, &QToolButton::clicked, this, [this] { Unload(); });
    auto* rule = new QFrame(this);
    rule->setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, ui::vbColor(0x808080));
    rule->setPalette(grey);
    ui::setGeometryTwips(rule, 0, 855, 12000, 45);

    SSTab1 = new ui::TabStrip(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The tab headers stay out of the keyboard order, which is ruled by tabOrder_.
    SSTab1->setFocusPolicy(Qt::NoFocus);
    ui::setGeometryTwips(SSTab1, 60, 960, 11505, 6300);
    QWidget* general = SSTab1->addPage(QStringLiteral("General "));
    QWidget* datos = SSTab1->addPage(QStringLiteral("Datos (1) "));

    auto* frame = new QGroupBox(QStringLiteral("Datos generales"), general);
    ui::setGeometryTwips(frame, 120, 120, 11200, 5600);
    label(frame, QStringLiteral("N° Interno:"), 240, 300, 2400, true);
    txtNumeroInterno = box(frame, "txtNumeroInterno", 20, 2700, 300, 2400);
    label(frame, QStringLiteral("Fecha:"), 6000, 300, 900);
    txtFecha = box(frame, "txtFecha", 10, 6900, 300, 1300);
    label(frame, QStringLiteral("Importador/Exportador:"), 240, 720, 2400);
    txtImportador = box(frame, "txtImportador", 26, 2700, 720, 3000);
    label(frame, QStringLiteral("Registro N°:"), 6000, 720, 1300);
    txtImportadorNumeroRegistro = box(frame, "txtImportadorNumeroRegistro", 22, 7400, 720, 2600);
    label(frame, QStringLiteral("Despachante/Agente Marítimo:"), 240, 1140, 2400);
    txtDespachante = box(frame, "txtDespachante", 20, 2700, 1140, 3000);
    label(frame, QStringLiteral("Registro N°:"), 6000, 1140, 1300);
    txtDespachanteNumeroRegistro = box(frame, "txtDespachanteNumeroRegistro", 22, 7400, 1140, 2600);
    label(frame, QStringLiteral("Solicita:"), 240, 1560, 2400);
    txtSolicita = multiLine(frame, "txtSolicita", 2700, 1560, 7900, 780);
    lblSolictaCaracteres = new QLabel(frame);
    lblSolictaCaracteres->setObjectName(QStringLiteral("lblSolictaCaracteres"));
    lblSolictaCaracteres->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setGeometryTwips(lblSolictaCaracteres, 10620, 1560, 480, 255);
    label(frame, QStringLiteral("Motivo de la Solicitud:"), 240, 2460, 2400);
    txtMotivoSolicitud = box(frame, "txtMotivoSolicitud", 62, 2700, 2460, 7000);
    label(frame, QStringLiteral("Datos de Mercadería"), 240, 2940, 3000, true);
    label(frame, QStringLiteral("Conocimiento/Guía Aérea N°:"), 240, 3360, 2400);
    txtDatosMercaderiaConocimiento =
        box(frame, "txtDatosMercaderiaConocimiento", 8, 2700, 3360, 1300);
    label(frame, QStringLiteral("Registro N°:"), 6000, 3360, 1300);
    txtDatosMercarderiaRegistro = box(frame, "txtDatosMercarderiaRegistro", 19, 7400, 3360, 2400);
    label(frame, QStringLiteral("Buque/Avión:"), 240, 3780, 2400);
    txtBuque = box(frame, "txtBuque", 16, 2700, 3780, 2100);
    label(frame, QStringLiteral("Bandera:"), 6000, 3780, 1300);
    txtBandera = box(frame, "txtBandera", 43, 7400, 3780, 3600);
    label(frame, QStringLiteral("Arribará/Arribó:"), 240, 4200, 2400);
    txtArribara = box(frame, "txtArribara", 15, 2700, 4200, 2000);
    label(frame, QStringLiteral("Zarpará/Zarpó:"), 6000, 4200, 1300);
    txtZarpo = box(frame, "txtZarpo", 37, 7400, 4200, 3600);

    label(datos, QStringLiteral("Articulos"), 120, 120, 2000);
    grdItems = new ui::FlexGrid(datos);
    grdItems->setObjectName(QStringLiteral("grdItems"));
    // Otherwise Tab would walk through the cells, and the keyboard order could not leave the grid.
    grdItems->setTabKeyNavigation(false);
    ui::setGeometryTwips(grdItems, 120, 420, 10400, 2100);
    cmdAgregarItem = pictureButton(datos, "cmdAgregarItem", QStyle::SP_FileDialogNewFolder,
                                   QStringLiteral("Agregar (Insert)"), 24, true);
    cmdModificarItem = pictureButton(datos, "cmdModificarItem", QStyle::SP_FileDialogDetailedView,
                                     QStringLiteral("Modificar (F6)"), 24, true);
    cmdEliminarItem = pictureButton(datos, "cmdEliminarItem", QStyle::SP_TrashIcon,
                                    QStringLiteral("Eliminar (Supr)"), 24, true);
    int top = 420;
    for (QToolButton* b : {cmdAgregarItem, cmdModificarItem, cmdEliminarItem}) {
        ui::setGeometryTwips(b, 10620, top, 585, 555);
        top += 645;
    }
    connect(cmdAgregarItem, &QToolButton::clicked, this, [this] { addItem(); });
    connect(cmdModificarItem, &QToolButton::clicked, this, [this] { editSelectedItem(); });
    connect(cmdEliminarItem, &QToolButton::clicked, this, [this] { deleteSelectedItem(); });

    label(datos, QStringLiteral("Datos Adicionales:"), 120, 2640, 2000);
    txtDatosAdicionales = multiLine(datos, "txtDatosAdicionales", 2160, 2640, 8400, 1000);
    lblDatosAdicCaracteres = new QLabel(datos);
    lblDatosAdicCaracteres->setObjectName(QStringLiteral("lblDatosAdicCaracteres"));
    lblDatosAdicCaracteres->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setGeometryTwips(lblDatosAdicCaracteres, 10620, 2640, 480, 255);

    auto* resolucion = new QGroupBox(QStringLiteral("Resolución"), datos);
    ui::setGeometryTwips(resolucion, 120, 3720, 11200, 1100);
    label(resolucion, QStringLiteral("Fecha"), 120, 300, 700);
    txtResolucionFecha = box(resolucion, "txtResolucionFecha", 10, 840, 300, 1300);
    label(resolucion, QStringLiteral("Se DENIEGA"), 2300, 300, 1100);
    txtResolucionDeniega = box(resolucion, "txtResolucionDeniega", 2, 3420, 300, 450);
    label(resolucion, QStringLiteral("Se CONCEDE"), 4000, 300, 1100);
    txtResolucionConcede = box(resolucion, "txtResolucionConcede", 2, 5120, 300, 450);
    label(resolucion, QStringLiteral("Resolución Nº"), 5700, 300, 1300);
    txtResolucionNumero = box(resolucion, "txtResolucionNumero", 9, 7020, 300, 1300);
    label(resolucion, QStringLiteral("Custodia"), 8500, 300, 900);
    chkCustodiaSi = new QCheckBox(QStringLiteral("SI"), resolucion);
    chkCustodiaSi->setObjectName(QStringLiteral("chkCustodiaSi"));
    ui::setGeometryTwips(chkCustodiaSi, 9420, 300, 700, 315);
    chkCustodiaNo = new QCheckBox(QStringLiteral("NO"), resolucion);
    chkCustodiaNo->setObjectName(QStringLiteral("chkCustodiaNo"));
    ui::setGeometryTwips(chkCustodiaNo, 10200, 300, 800, 315);
    // The two boxes exclude each other but may both be clear, which custodyCode reports as an
    // empty code. Clearing the other box fires its own toggled with false, which does nothing, so
    // the handlers do not chase each other.
    connect(chkCustodiaSi, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            chkCustodiaNo->setChecked(false);
    });
    connect(chkCustodiaNo, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            chkCustodiaSi->setChecked(false);
    });

    auto* guarda = new QGroupBox(QStringLiteral("Designación del Guarda"), datos);
    ui::setGeometryTwips(guarda, 120, 4900, 11200, 900);
    label(guarda, QStringLiteral("Fecha"), 120, 300, 700);
    txtGuardaFecha = box(guarda, "txtGuardaFecha", 10, 840, 300, 1300);
    label(guarda, QStringLiteral("Pase al Guarda Sr."), 2300, 300, 1700);
    txtGuardaNombre = box(guarda, "txtGuardaNombre", 43, 4020, 300, 3900);
    label(guarda, QStringLiteral("Legajo Nº"), 8100, 300, 1000);
    txtGuardaLegajo = box(guarda, "txtGuardaLegajo", 14, 9120, 300, 1800);

    // A child of the window itself and not of a page, so it can lie over both; printFromEditor
    // raises it when needed.
    fraImprimiendo = new QFrame(this);
    fraImprimiendo->setObjectName(QStringLiteral("fraImprimiendo"));
    fraImprimiendo->setAutoFillBackground(true);
    fraImprimiendo->setPalette(white);
    fraImprimiendo->setFrameShape(QFrame::Box);
    ui::setGeometryTwips(fraImprimiendo, 3300, 3300, 4935, 855);
    auto* printer = new QLabel(fraImprimiendo);
    printer->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
    ui::setGeometryTwips(printer, 120, 120, 600, 600);
    auto* printing =
        new QLabel(QStringLiteral("Imprimiendo, por favor aguarde..."), fraImprimiendo);
    printing->setFont(courier());
    ui::setGeometryTwips(printing, 840, 300, 4000, 300);
    fraImprimiendo->hide();

    // This list is the keyboard order over both pages and also the list the loop below attaches
    // events to. A control left out gets no focus colour, no Enter handling and no page switch,
    // and Tab cannot reach it. The item buttons stand last, so typing runs through the data first.
    tabOrder_ = {txtNumeroInterno,
                 txtFecha,
                 txtImportador,
                 txtImportadorNumeroRegistro,
                 txtDespachante,
                 txtDespachanteNumeroRegistro,
                 txtSolicita,
                 txtMotivoSolicitud,
                 txtDatosMercaderiaConocimiento,
                 txtDatosMercarderiaRegistro,
                 txtBuque,
                 txtBandera,
                 txtArribara,
                 txtZarpo,
                 grdItems,
                 txtDatosAdicionales,
                 txtResolucionFecha,
                 txtResolucionDeniega,
                 txtResolucionConcede,
                 txtResolucionNumero,
                 chkCustodiaSi,
                 chkCustodiaNo,
                 txtGuardaFecha,
                 txtGuardaNombre,
                 txtGuardaLegajo,
                 cmdAgregarItem,
                 cmdModificarItem,
                 cmdEliminarItem};

    for (QWidget* control : tabOrder_) {
        ui::ControlEvents* events = ui::events(control);
        // Focus can be given to a control on the page behind, so the page is brought forward
        // whenever a listed control receives it.
        connect(events, &ui::ControlEvents::GotFocus, this,
                [this, control] { showPageOf(control); });
        auto* line = qobject_cast<QLineEdit*>(control);
        auto* multi = qobject_cast<ui::MultiLineBox*>(control);
        if (line || multi) {
            connect(events, &ui::ControlEvents::GotFocus, this, [control, line] {
                // Selecting everything is kept to single-line boxes; in a multi-line box the next
                // key would replace all its lines.
                if (line)
                    selectAllText(control);
                paintFocus(control, true);
            });
            connect(events, &ui::ControlEvents::LostFocus, this,
                    [control] { paintFocus(control, false); });
        }
        // Multi-line boxes are left out because Enter makes a new line there, subject to
        // lineLimitedKey. The grid handles Enter in its own KeyDown below.
        if (line || qobject_cast<QCheckBox*>(control))
            connect(events, &ui::ControlEvents::KeyPress, this,
                    [](int& keyAscii) { enterAsTab(keyAscii); });
    }
    // Typed dates are converted when the box is left, not on each key, so a half-typed date is not
    // touched.
    for (QLineEdit* date : {txtFecha, txtResolucionFecha, txtGuardaFecha})
        connect(ui::events(date), &ui::ControlEvents::LostFocus, this,
                [date] { date->setText(parseTypedDate(date->text())); });
    connect(ui::events(txtSolicita), &ui::ControlEvents::KeyPress, this, [this](int& keyAscii) {
        lineLimitedKey(txtSolicita, lblSolictaCaracteres, kSolicitaLimits, keyAscii);
    });
    connect(ui::events(txtDatosAdicionales), &ui::ControlEvents::KeyPress, this,
            [this](int& keyAscii) {
                lineLimitedKey(txtDatosAdicionales, lblDatosAdicCaracteres, kDatosLimits, keyAscii);
            });
    // F6 and Delete are bound to the grid instead of the window, so Delete still erases characters
    // in the text boxes. Setting keyCode to 0 marks the key as used.
    connect(ui::events(grdItems), &ui::ControlEvents::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == ui::vbKeyF6) {
            keyCode = 0;
            editSelectedItem();
        } else if (keyCode == ui::vbKeyDelete) {
            keyCode = 0;
            deleteSelectedItem();
        } else if (keyCode == ui::vbKeyReturn) {
            keyCode = 0;
            txtDatosAdicionales->setFocus();
        }
    });
    connect(grdItems, &ui::FlexGrid::DblClick, this, [this] { editSelectedItem(); });
}

// Finds the page by ancestry, so a control inside a group box counts too. The tab is set only when
// it differs from the current one.
void frmFormularioBrovenza::showPageOf(QWidget* control) {
    for (int page = 0; page < SSTab1->count(); ++page)
        if (SSTab1->widget(page)->isAncestorOf(control) && SSTab1->Tab() != page)
            SSTab1->setTab(page);
}

// Walks tabOrder_ from the focused control, passes over disabled ones and wraps at both ends. When
// the focus is on something outside the list, the base class decides.
bool frmFormularioBrovenza::focusNextPrevChild(bool next) {
    // The fields of both pages are one chain: leaving the last field of a page brings the
    // next page to the front, which Qt's own chain (visible controls only) would not.
    QWidget* current = focusWidget();
    int at = -1;
    // The focus may sit in an inner widget of a listed control, such as the grid's, so an ancestor
    // of the focused widget counts as a match.
    for (int i = 0; i < tabOrder_.size(); ++i)
        if (tabOrder_.at(i) == current || tabOrder_.at(i)->isAncestorOf(current))
            at = i;
    if (at < 0)
        return ui::Form::focusNextPrevChild(next);
    const int n = int(tabOrder_.size());
    for (int step = 1; step <= n; ++step) {
        // Adding n before the second remainder keeps the index from going negative. With 28
        // controls, going back from 0 gives -1, then 27, the delete button; with no items that one
        // and 26 are disabled, so the focus lands on 25, the add button.
        QWidget* candidate = tabOrder_.at(((at + (next ? step : -step)) % n + n) % n);
        if (!candidate->isEnabled())
            continue;
        showPageOf(candidate);
        candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    // Reached when no listed control is enabled, since step n comes back to the starting one.
    return false;
}

// Id 0 opens an empty form, another id opens that request, and pCopia uses a stored request as the
// start of a new one. An error while loading leaves before Show, so the window does not appear and
// the caller gets the error.
void frmFormularioBrovenza::View(qint32 pBrovenzaId, bool pCopia) {
    // Set from the start and cleared by a successful save, not by comparing fields, so closing
    // asks even if nothing was typed.
    unsaved_ = true;
    firstActivation_ = true;
    operationType_ = pBrovenzaId != 0 ? 2 : 1;
    requestId_ = pBrovenzaId;
    // Must come before loadRequest: it empties items_ and the grid, to which the loading then
    // appends.
    setupItemGrid();
    refreshItemButtons();
    loadRequest();
    // Done after loading, which still needs the source id. With requestId_ at 0 the save inserts a
    // new row and leaves the source untouched; the cleared number must be typed anew, because
    // validateRequest refuses an empty one.
    if (pCopia) {
        requestId_ = 0;
        txtNumeroInterno->clear();
        operationType_ = 1;
    }
    SSTab1->setTab(0);
    Show(ui::vbModal);
}

// Puts the caret in the first box once per View. Later activations, for instance on return from an
// item window, leave the focus where it was.
void frmFormularioBrovenza::Form_Activate() {
    if (!firstActivation_)
        return;
    firstActivation_ = false;
    txtNumeroInterno->setFocus();
}

void frmFormularioBrovenza::setupItemGrid() {
    grdItems->setCols(6);
    grdItems->setFixedCols(0);
    // Shrinking to the header row drops item rows from an earlier use; items_ is cleared below to
    // match.
    grdItems->setRows(1);
    grdItems->setFixedRows(1);
    const char* headers[] = {"Cantidad",  "Tipo bulto", "Marca",
                             "Contenido", "Peso Bruto", "Peso Neto"};
    for (int c = 0; c < 6; ++c) {
        grdItems->setTextMatrix(0, c, QString::fromLatin1(headers[c]));
        grdItems->setColWidth(c, 1700);
        // Quantity and the two weights, columns 0, 4 and 5, are aligned right like numbers.
        grdItems->setColAlignment(c, (c == 0 || c >= 4) ? Qt::AlignRight | Qt::AlignVCenter
                                                        : Qt::AlignLeft | Qt::AlignVCenter);
    }
    grdItems->setSelectionByRow(true);
    // Cells cannot be typed into. A change made there would miss items_, which is what gets saved
    // and printed.
    grdItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    items_.clear();
}

// Must follow each change in the number of items, because modify and delete need one to work on.
void frmFormularioBrovenza::refreshItemButtons() {
    cmdAgregarItem->setEnabled(true);
    cmdModificarItem->setEnabled(!items_.isEmpty());
    cmdEliminarItem->setEnabled(!items_.isEmpty());
}

// Returns the grid row, counted from 1. 0 is the header row and therefore stands for "nothing
// selected", so callers test for it before using row - 1 as an index.
int frmFormularioBrovenza::selectedItemRow() const {
    if (items_.isEmpty())
        return 0;
    const QList<QTableWidgetSelectionRange> ranges = grdItems->selectedRanges();
    return ranges.isEmpty() ? 0 : ranges.first().topRow();
}

void frmFormularioBrovenza::loadRequest() {
    if (requestId_ == 0)
        return;
    clsABMBrovenza storage;
    const clsBrovenza b = storage.GetById(requestId_);
    // Kept as read, before the boxes limit or reformat anything, because Save compares it with a
    // fresh reading. Building it from the boxes could report a change that nobody made.
    loaded_ = b;
    // The "no date" marker is shown as an empty box instead of 01/01/1900; dateOfBox turns it back
    // on saving.
    auto dateText = [](const QDate& d) {
        return d == QDate(1900, 1, 1) ? QString() : formatDateDMY(d);
    };
    txtNumeroInterno->setText(b.NumeroInterno);
    txtFecha->setText(dateText(b.Fecha));
    txtImportador->setText(b.ImportadorNombre);
    txtImportadorNumeroRegistro->setText(b.ImportadorRegistro);
    txtDespachante->setText(b.DespachanteNombre);
    txtDespachanteNumeroRegistro->setText(b.DespachanteRegistro);
    txtSolicita->setText(b.Solicita);
    txtMotivoSolicitud->setText(b.MotivoSolicitud);
    txtDatosMercaderiaConocimiento->setText(b.MercaderiaConocimiento);
    txtDatosMercarderiaRegistro->setText(b.MercaderiaRegistro);
    txtBuque->setText(b.BuqueAvion);
    txtBandera->setText(b.Bandera);
    txtArribara->setText(b.Arribo);
    txtZarpo->setText(b.Zarpo);
    txtDatosAdicionales->setText(b.DatosAdicionales);
    txtResolucionFecha->setText(dateText(b.ResolucionFecha));
    txtResolucionDeniega->setText(b.ResolucionDeniega);
    txtResolucionConcede->setText(b.ResolucionConcede);
    txtResolucionNumero->setText(b.ResolucionNumero);
    // The counterpart of custodyCode: "1" ticks SI, "0" ticks NO, and another value leaves both
    // clear.
    chkCustodiaSi->setChecked(b.ResolucionCustodia == QLatin1String("1"));
    chkCustodiaNo->setChecked(b.ResolucionCustodia == QLatin1String("0"));
    txtGuardaFecha->setText(dateText(vb::CDate(b.GuardaFecha).date()));
    txtGuardaNombre->setText(b.GuardaNombre);
    txtGuardaLegajo->setText(b.GuardaLegajo);
    for (const clsBrovenzaItem& item : b.Items)
        putItemRow(-1, item.Cantidad, item.TipoBulto, item.Marca, item.Contenido, item.PesoBruto,
                   item.PesoNeto);
    // putItemRow selects the row it writes, so after the loop the last one is selected; this goes
    // back to the first item.
    if (!items_.isEmpty())
        grdItems->selectRow(1);
}

// Writes one item to items_ and the grid together. A row from 1 to the item count replaces that
// item, and another value appends. With three items, row 2 replaces items_[1], while -1 or 4 adds
// a fourth item in row 4.
void frmFormularioBrovenza::putItemRow(int row, double cantidad, const QString& tipoBulto,
                                       const QString& marca, const QString& contenido, double bruto,
                                       double neto) {
    const clsBrovenzaItem item{cantidad, tipoBulto, marca, contenido, bruto, neto};
    if (row == -1 || row < 1 || row > items_.size()) {
        items_.append(item);
        // The grid grows by one with the list, so the new list size is also the number of the new
        // last row, the header being row 0.
        grdItems->setRows(grdItems->Rows() + 1);
        row = int(items_.size());
    } else {
        items_[row - 1] = item;
    }
    // The two decimals are for display; items_ keeps the number as it was given, and that is what
    // is stored and printed.
    grdItems->setTextMatrix(row, 0, vb::Format(cantidad, kAmount));
    grdItems->setTextMatrix(row, 1, tipoBulto);
    grdItems->setTextMatrix(row, 2, marca);
    grdItems->setTextMatrix(row, 3, contenido);
    grdItems->setTextMatrix(row, 4, vb::Format(bruto, kAmount));
    grdItems->setTextMatrix(row, 5, vb::Format(neto, kAmount));
    grdItems->selectRow(row);
    refreshItemButtons();
}

// Receives the values accepted in an item window, with pIndex choosing between replacing and
// appending as in putItemRow.
void frmFormularioBrovenza::OnAceptar(double pCantidad, const QString& pTipoBulto,
                                      const QString& pMarca, const QString& pContenido,
                                      double pBruto, double pNeto, qint32 pIndex) {
    putItemRow(pIndex, pCantidad, pTipoBulto, pMarca, pContenido, pBruto, pNeto);
}

void frmFormularioBrovenza::addItem() {
    ofrmFormularioBrovenzaItems = new frmFormularioBrovenzaItems;
    // Connected before the window is shown, or values accepted in it would not reach this form.
    connect(ofrmFormularioBrovenzaItems, &frmFormularioBrovenzaItems::OnAceptar, this,
            &frmFormularioBrovenza::OnAceptar);
    ofrmFormularioBrovenzaItems->ShowNew();
    grdItems->setFocus();
}

void frmFormularioBrovenza::editSelectedItem() {
    const int row = selectedItemRow();
    if (row == 0)
        return;
    const clsBrovenzaItem& item = items_.at(row - 1);
    ofrmFormularioBrovenzaItems = new frmFormularioBrovenzaItems;
    connect(ofrmFormularioBrovenzaItems, &frmFormularioBrovenzaItems::OnAceptar, this,
            &frmFormularioBrovenza::OnAceptar);
    // The grid row goes along so that the answer can name the item to replace; the values come
    // from items_ and not from the rounded cell texts.
    ofrmFormularioBrovenzaItems->ShowEdit(item.Cantidad, item.TipoBulto, item.Marca, item.Contenido,
                                          item.PesoBruto, item.PesoNeto, row);
    grdItems->setFocus();
}

void frmFormularioBrovenza::deleteSelectedItem() {
    const int row = selectedItemRow();
    // With nothing selected the question is not asked.
    if (row != 0 && messages_.PreguntarUsuario(QStringLiteral("¿Confirma eliminación?"))) {
        // The item and its row must go together: removing one alone would shift the following rows
        // against items_ and make later edits hit the wrong item.
        items_.removeAt(row - 1);
        grdItems->RemoveItem(row);
        grdItems->setFocus();
    }
    // Deleting the last item has to disable modify and delete.
    refreshItemButtons();
}

// Filters one key in a multi-line box before it takes effect, changing keyAscii to 0 to drop it.
// It finds the line of the caret, shows its length in the counter and compares it with that line's
// limit. Lines are limited one by one, so a full first line does not stop typing in the second.
void frmFormularioBrovenza::lineLimitedKey(ui::MultiLineBox* box, QLabel* count,
                                           const QList<int>& limits, int& keyAscii) {
    const int incoming = keyAscii;
    try {
        // With a selection its end counts as the caret, so the line holding the last selected
        // position is the one measured.
        const int reference =
            box->SelLength() > 0 ? box->SelStart() + box->SelLength() : box->SelStart();
        const int line = box->lineFromChar(reference);
        if (keyAscii == 13) {
            if (line == limits.size() - 1) {
                keyAscii = 0;
                focusNextPrevChild(true);
            }
            return;
        }
        // Measured before the key is applied: at 71 characters on the first line of txtSolicita
        // the key is dropped, so typing does not make it 72.
        const int length = box->lineLength(reference);
        count->setText(QString::number(length));
        if (line < limits.size() && length == limits.at(line))
            keyAscii = 0;
    } catch (const vb::Error& e) {
        // Gives the key back as it came, so a failure in measuring does not swallow it.
        keyAscii = incoming;
        messages_.showErrorSimple(e.description());
    }
}

// Three outcomes: "1" for SI, "0" for NO and empty when neither is ticked. loadRequest reads the
// same codes, so the two must change together.
QString frmFormularioBrovenza::custodyCode() const {
    if (chkCustodiaSi->isChecked())
        return QStringLiteral("1");
    if (chkCustodiaNo->isChecked())
        return QStringLiteral("0");
    return QString();
}

// The internal number is the one required field, and blanks alone do not count. The check trims,
// but the text is saved as typed.
bool frmFormularioBrovenza::validateRequest() {
    if (txtNumeroInterno->text().trimmed().isEmpty()) {
        messages_.showErrorSimple(QStringLiteral("Debe ingresar el número interno."));
        // The box may be on the page behind when the save is started from the second page.
        showPageOf(txtNumeroInterno);
        txtNumeroInterno->setFocus();
        return false;
    }
    return true;
}

void frmFormularioBrovenza::normalizeDates() {
    // A save may come while the caret is still in a date box, before its own conversion.
    for (QLineEdit* date : {txtFecha, txtResolucionFecha, txtGuardaFecha})
        date->setText(parseTypedDate(date->text()));
}

// Returns true once the request is stored, and callers close the window on that answer alone. On a
// refusal or a failed write the boxes keep their contents for another try.
bool frmFormularioBrovenza::saveRequest() {
    if (!validateRequest())
        return false;
    // Has to come before the boxes are read, because dateOfBox converts whatever text they hold.
    normalizeDates();
    clsBrovenza b;
    // 0 for a new or copied request, which makes Save insert; otherwise Save updates the row with
    // this id.
    b.Id = requestId_;
    b.NumeroInterno = txtNumeroInterno->text();
    b.Fecha = dateOfBox(txtFecha->text());
    b.ImportadorNombre = txtImportador->text();
    b.ImportadorRegistro = txtImportadorNumeroRegistro->text();
    b.DespachanteNombre = txtDespachante->text();
    b.DespachanteRegistro = txtDespachanteNumeroRegistro->text();
    b.Solicita = txtSolicita->Text();
    b.MotivoSolicitud = txtMotivoSolicitud->text();
    b.MercaderiaConocimiento = txtDatosMercaderiaConocimiento->text();
    b.MercaderiaRegistro = txtDatosMercarderiaRegistro->text();
    b.BuqueAvion = txtBuque->text();
    b.Bandera = txtBandera->text();
    b.Arribo = txtArribara->text();
    b.Zarpo = txtZarpo->text();
    b.DatosAdicionales = txtDatosAdicionales->Text();
    b.ResolucionFecha = dateOfBox(txtResolucionFecha->text());
    b.ResolucionDeniega = txtResolucionDeniega->text();
    b.ResolucionConcede = txtResolucionConcede->text();
    b.ResolucionNumero = txtResolucionNumero->text();
    b.ResolucionCustodia = custodyCode();
    // An empty box becomes 01/01/1900, then its short-date text, which Save converts back to that
    // day and stores as Null.
    b.GuardaFecha = vb::dateText(QDateTime(dateOfBox(txtGuardaFecha->text()), QTime(0, 0)));
    b.GuardaNombre = txtGuardaNombre->text();
    b.GuardaLegajo = txtGuardaLegajo->text();
    // The complete list is handed over, because Save deletes the stored items and inserts these.
    for (const clsBrovenzaItem& item : items_)
        b.AgregarItem(item.Cantidad, item.TipoBulto, item.Marca, item.Contenido, item.PesoBruto,
                      item.PesoNeto);
    try {
        clsABMBrovenza storage;
        // The loaded copy goes along for an existing request only. A new one has nothing to
        // compare with, and after a copy loaded_ still holds the source request. ChangedElsewhere
        // is a vb::Error, so its handler has to stay ahead of the general one.
        storage.Save(b, requestId_ != 0 ? &loaded_ : nullptr);
    } catch (const ChangedElsewhere&) {
        // Another station saved this request since it was opened: writing every column now
        // would undo its change, so nothing is written and the clerk keeps what was typed.
        forms::warnChangedElsewhere();
        return false;
    } catch (const vb::Error& e) {
        // Nothing was stored: the window stays open with what the clerk typed.
        messages_.showErrorSimple(e.description());
        return false;
    }
    // Stored: from here on this window holds that request, so nothing can insert it twice.
    requestId_ = b.Id;
    // Lets the Unload that follows a save close the window without asking again.
    unsaved_ = false;
    // A separate try, because the request is already stored: an error in the callback is shown,
    // but the save still counts as successful.
    try {
        // Called while operationType_ still says what was done, 1 for a new or copied request and
        // 2 for a changed one; it becomes 2 afterwards.
        if (onSave)
            onSave(b.Id, operationType_);
    } catch (const vb::Error& e) {
        messages_.showErrorSimple(e.description());
    }
    operationType_ = 2;
    return true;
}

// Prints what the boxes and items_ hold now, saved or not, and without requiring the internal
// number. Nothing is written to the database.
void frmFormularioBrovenza::printFromEditor() {
    if (!messages_.PreguntarUsuario(QStringLiteral("¿Confirma la impresión?")))
        return;
    try {
        fraImprimiendo->show();
        fraImprimiendo->raise();
        // The notice is painted and pending events are handled before printing starts, or it might
        // not appear until the work was over.
        fraImprimiendo->repaint();
        vb::DoEvents();
        normalizeDates();
        printRequest(txtFecha->text(), txtImportador->text(), txtImportadorNumeroRegistro->text(),
                     txtDespachante->text(), txtDespachanteNumeroRegistro->text(),
                     txtSolicita->Text(), txtMotivoSolicitud->text(),
                     txtDatosMercaderiaConocimiento->text(), txtDatosMercarderiaRegistro->text(),
                     txtBuque->text(), txtBandera->text(), txtArribara->text(), txtZarpo->text(),
                     txtDatosAdicionales->Text(), txtResolucionFecha->text(),
                     txtResolucionDeniega->text(), txtResolucionConcede->text(),
                     txtResolucionNumero->text(), custodyCode(), txtGuardaFecha->text(),
                     txtGuardaNombre->text(), txtGuardaLegajo->text(), items_);
        fraImprimiendo->hide();
        vb::DoEvents();
    } catch (const vb::Error& e) {
        // Hidden before the message is shown, so a failed print does not leave the notice standing
        // over the form.
        fraImprimiendo->hide();
        vb::DoEvents();
        messages_.showErrorSimple(e.description());
    }
}

// With key preview on, the window gets these keys ahead of the focused control, so they work from
// either page. A handled key is set to 0 so that it goes no further.
void frmFormularioBrovenza::Form_KeyDown(int& keyCode, int shift) {
    // Compares the whole shift state, so Ctrl+Shift+S does not save.
    const bool ctrlAlone = shift == ui::vbCtrlMask;
    if (keyCode == ui::vbKeyInsert) {
        keyCode = 0;
        // Insert is taken on both pages but adds an item on the second alone, where the grid is.
        if (SSTab1->Tab() == 1)
            addItem();
    } else if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        Unload();
    } else if (ctrlAlone && keyCode == 'S') {
        keyCode = 0;
        if (saveRequest())
            Unload();
    } else if (ctrlAlone && keyCode == 'P') {
        keyCode = 0;
        printFromEditor();
    }
}

void frmFormularioBrovenza::Form_Unload(bool& cancel) {
    // After a successful save there is nothing left to ask, and the window closes at once.
    if (!unsaved_)
        return;
    // Yes saves through the same saveRequest as the button, and if that fails the closing is
    // cancelled so nothing typed is lost. Cancel keeps the window open; No leaves cancel as it was
    // and the changes are dropped.
    const int answer = ui::MsgBox(QStringLiteral("¿Desea guardar los cambios?"),
                                  ui::vbYesNoCancel | ui::vbQuestion, QStringLiteral("Atención"));
    if (answer == ui::vbCancel)
        cancel = true;
    else if (answer == ui::vbYes && !saveRequest())
        cancel = true;
}

}  // namespace brovel
