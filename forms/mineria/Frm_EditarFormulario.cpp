/*
 * Builds the certificate editor window and runs its cycle of loading articles, correcting them,
 * previewing and printing. The handlers work on one shared state, module(): Form_Load resets it
 * for the chosen operation, Cmd_CargarArticulos_Click fills the grid, editarFila changes one row
 * and reloads the grid, and Cmd_ProcesarDatos_Click turns the data into preview pages. Printing
 * depends on the page count held there, so it is refused while that count is 0. The page boxes and
 * the preview box travel together as a PageView, which the preview button, F5 and F8 hand to the
 * paging functions.
 */
#include "mineria/Frm_EditarFormulario.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "formkit/Controls.h"
#include "formkit/Design.h"
#include "formkit/ErrorTrap.h"
#include "mineria/ArticleBlocks.h"
#include "mineria/CertificateText.h"
#include "mineria/Frm_Facturas.h"
#include "mineria/Frm_Opciones.h"
#include "mineria/Frm_SelPrinterPageRange.h"
#include "mineria/Frm_TemplateTexto.h"
#include "mineria/Mod_Funciones.h"
#include "ui/ControlEvents.h"
#include "ui/FlexGrid.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"

namespace mineria {

namespace {

// Twips, 1440 to the inch. The buttons start at 10320 and are 1680 wide, so they end at 12000 and
// leave the 120 margin used on the left.
constexpr int kEditorWidth = 12120;
// Red marks a current row that filaEditable refuses; green is the resting colour and marks a row
// open to editing.
const QColor kLightRed(255, 128, 128);
const QColor kLightGreen(128, 255, 128);

// Sets the active and the inactive colour group alike, so the row keeps its meaning when focus
// moves to another control or a dialog. Black text stays readable on both pale backgrounds. The
// palette is a copy and takes effect only through setPalette.
void selectionColour(ui::FlexGrid* grid, const QColor& colour) {
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Active, QPalette::Highlight, colour);
    palette.setColor(QPalette::Inactive, QPalette::Highlight, colour);
    palette.setColor(QPalette::Active, QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    grid->setPalette(palette);
}

// Left edge and size are fixed, so callers choose just the top. They step by 540 twips, which
// leaves 120 between buttons 420 high. The parent owns the button.
QPushButton* editorButton(QWidget* parent, const char* name, const QString& caption, int top) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    ui::setGeometryTwips(button, 10320, top, 1680, 420);
    return button;
}

// Children are placed relative to the frame: a control at 120 and 9840 wide leaves 120 free on the
// right of the 10080.
QGroupBox* marco(QWidget* parent, const char* name, const QString& caption, int top, int height) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    ui::setGeometryTwips(frame, 120, top, 10080, height);
    return frame;
}

// Read-only keeps the clerk from typing a page number; code can still set the text, which is how
// the paging functions can use the box through PageView.
QLineEdit* cajaDePagina(QWidget* parent, const char* name, int left) {
    QLineEdit* box = forms::caja(parent, name, left, 7830, 480, 285, 2);
    box->setAlignment(Qt::AlignCenter);
    box->setReadOnly(true);
    return box;
}

// Common start of the place text given to trapErrors; each handler appends its own bracketed name.
const QString kEditorPlace = QStringLiteral(" Frm_EditarFormulario ");

}  // namespace

Frm_EditarFormulario::Frm_EditarFormulario() {
    setObjectName(QStringLiteral("Frm_EditarFormulario"));
    setCaption(QStringLiteral("Edicion Certificado Mineria Version"));
    setBorderStyle(FixedDialog);
    setControlBox(false);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterScreen);
    setKeyPreview(true);
    setClientSizeTwips(kEditorWidth, 8280);
    forms::fuenteVentana(this);
    forms::build(
        this,
        {
            {forms::Control::Heading, "Label4", "Certificado de Mineria", 120, 120, 4000, 300},
            {forms::Control::Label, "Label5", "Version 1.0.5", 8160, 150, 3840, 240},
            {forms::Control::Label, "Label1", "Interno:", 120, 510, 720, 240},
            {forms::Control::Bold, "Lbl_sInterno", "----------", 840, 510, 3000, 240},
        });
    // build creates controls from a table, so the label is fetched by object name. The two names
    // must match, since findChild gives null otherwise and Form_Load uses the pointer unchecked.
    Lbl_sInterno = findChild<QLabel*>(QStringLiteral("Lbl_sInterno"));

    QGroupBox* frame1 = marco(this, "Frame1", QStringLiteral(" Edicion de Articulos"), 840, 3000);
    MsFgTextInfo = new ui::FlexGrid(frame1);
    MsFgTextInfo->setObjectName(QStringLiteral("MsFgTextInfo"));
    MsFgTextInfo->setFont(ui::vbFont(QStringLiteral("Courier New"), 8.25));
    MsFgTextInfo->setCols(4);
    // Without fixed rows, row 0 is already an article line; filaEditable and
    // Cmd_CargarArticulos_Click count on that.
    MsFgTextInfo->setFixedRows(0);
    MsFgTextInfo->setFixedCols(0);
    MsFgTextInfo->setRows(0);
    ui::setGeometryTwips(MsFgTextInfo, 120, 270, 9840, 2610);
    selectionColour(MsFgTextInfo, kLightGreen);

    QGroupBox* frame2 = marco(this, "Frame2", QStringLiteral("Vista Previa "), 3960, 3720);
    Txt_EdicionDePagina = new ui::MultiLineBox(frame2);
    Txt_EdicionDePagina->setObjectName(QStringLiteral("Txt_EdicionDePagina"));
    Txt_EdicionDePagina->setFont(ui::vbFont(QStringLiteral("Courier New"), 8.25));
    // A certificate line stays on one line here, however wide, so the preview shows the real line
    // breaks.
    Txt_EdicionDePagina->setWordWrap(false);
    Txt_EdicionDePagina->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Txt_EdicionDePagina->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui::setGeometryTwips(Txt_EdicionDePagina, 120, 270, 9840, 3330);

    forms::build(this, {
                           {forms::Control::Label, "Label2", "Pagina:", 120, 7860, 660, 240},
                       });
    Txt_PaginaActual = cajaDePagina(this, "Txt_PaginaActual", 780);
    forms::build(this, {{forms::Control::Label, "Label3", "de", 1320, 7860, 240, 240}});
    Txt_TotalPaginas = cajaDePagina(this, "Txt_TotalPaginas", 1620);
    forms::build(this, {
                           {forms::Control::Bold, "Txt_MenuFunctionAntSig",
                            "<< -- Ant. [F5] | Sig. [F8] -->>", 2400, 7860, 3600, 240},
                           {forms::Control::Bold, "Lbl_MenuFunctionEditarWindow", "[ESC] - Salir",
                            10320, 7860, 1680, 240},
                       });

    Command1 = editorButton(this, "Command1", QStringLiteral("Templates"), 960);
    Cmd_FacturasYLeyendas =
        editorButton(this, "Cmd_FacturasYLeyendas", QStringLiteral("Facturas y Leyendas"), 1500);
    Cmd_CargarArticulos =
        editorButton(this, "Cmd_CargarArticulos", QStringLiteral("Cargar Datos"), 2040);
    Cmd_ProcesarDatos =
        editorButton(this, "Cmd_ProcesarDatos", QStringLiteral("Vista Previa"), 2580);
    Cmd_Imprimir = editorButton(this, "Cmd_Imprimir", QStringLiteral("Imprimir"), 3120);
    Cmd_Config = editorButton(this, "Cmd_Config", QStringLiteral("Configuracion"), 3660);

    connect(Command1, &QPushButton::clicked, this,
            [] { ui::defaultInstance<Frm_TemplateTexto>().Show(ui::vbModal); });
    connect(Cmd_FacturasYLeyendas, &QPushButton::clicked, this,
            [] { ui::defaultInstance<Frm_Facturas>().Show(ui::vbModal); });
    connect(Cmd_CargarArticulos, &QPushButton::clicked, this,
            &Frm_EditarFormulario::Cmd_CargarArticulos_Click);
    connect(Cmd_ProcesarDatos, &QPushButton::clicked, this,
            &Frm_EditarFormulario::Cmd_ProcesarDatos_Click);
    connect(Cmd_Imprimir, &QPushButton::clicked, this, &Frm_EditarFormulario::Cmd_Imprimir_Click);
    connect(Cmd_Config, &QPushButton::clicked, this,
            [] { ui::defaultInstance<Frm_Opciones>().Show(ui::vbModal); });

    // The colour follows the cell entered, because whether a row may be edited depends on its own
    // content. Leaving a cell goes back to green, so red does not carry over from a refused row.
    connect(MsFgTextInfo, &ui::FlexGrid::EnterCell, this,
            [this] { selectionColour(MsFgTextInfo, filaEditable() ? kLightGreen : kLightRed); });
    connect(MsFgTextInfo, &ui::FlexGrid::LeaveCell, this,
            [this] { selectionColour(MsFgTextInfo, kLightGreen); });
    connect(MsFgTextInfo, &ui::FlexGrid::DblClick, this, [this] { editarFila(); });
    connect(ui::events(MsFgTextInfo), &ui::ControlEvents::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode != ui::vbKeyReturn)
            return;
        // Zeroing the code marks Return as handled before the edit starts; other keys go on to the
        // grid unchanged.
        keyCode = 0;
        editarFila();
    });
}

PageView Frm_EditarFormulario::pageView() const {
    return {Txt_EdicionDePagina, Txt_PaginaActual, Txt_TotalPaginas};
}

// Prepares a fresh operation. sInterno must already be in module() by now, because it is shown
// here and not asked for; the articles stay unloaded until the clerk presses the load button.
void Frm_EditarFormulario::Form_Load() {
    MsFgTextInfo->setColWidth(0, 300);
    MsFgTextInfo->setColWidth(1, 300);
    MsFgTextInfo->setColWidth(2, 400);
    MsFgTextInfo->setColWidth(3, 10000);
    MsFgTextInfo->setColAlignment(3, Qt::AlignLeft | Qt::AlignTop);
    // Replaces the version text the constructor put in this label.
    findChild<QLabel*>(QStringLiteral("Label5"))->setText(versionText());
    ModuleState& m = module();
    Lbl_sInterno->setText(m.sInterno);
    LimpiarArticulos();
    LimpiarFacturas();
    m.PaginaActual = 1;
    // An earlier operation's blocks, lines and origin must not reach this one's preview or
    // printout.
    LimpiarOrigenArray();
    // One empty entry, not an empty list: the size is 1, so lines appended later begin at index 1.
    m.TextoCertificado = QStringList(QString());
    // Keeps Cmd_Imprimir_Click from opening the print dialog for pages of the previous operation.
    m.TotalPaginas = 0;
    // filaEditable blocks rows only on 0, so -1 leaves origin lines open to editing.
    m.EstadoOrigen = -1;
    BloquearCuadroPagina(Txt_EdicionDePagina, true);
}

bool Frm_EditarFormulario::filaEditable() const {
    const int row = MsFgTextInfo->Row();
    // Covers an empty grid too: with Rows() at 0 even row 0 is out of range, and TextMatrix is not
    // reached.
    if (row < 0 || row >= MsFgTextInfo->Rows())
        return false;
    // Column 1 is compared as exact text. A row with "6" is refused while EstadoOrigen is 0 and
    // allowed at -1; a row with "5" is allowed in both cases.
    return !(MsFgTextInfo->TextMatrix(row, 1) == QLatin1String("6") && module().EstadoOrigen == 0);
}

// Common path of double click and Return. The check is repeated here because the state may have
// changed since the cell was entered.
void Frm_EditarFormulario::editarFila() {
    if (!filaEditable()) {
        selectionColour(MsFgTextInfo, kLightRed);
        return;
    }
    selectionColour(MsFgTextInfo, kLightGreen);
    // Taken before the reload, which may move the grid's current row.
    const int row = MsFgTextInfo->Row();
    forms::trapErrors(kEditorPlace + QStringLiteral("[MsFgTextInfo_DblClick] "), [&] {
        EditarTextoBloque(MsFgTextInfo);
        // Passes true where the load button passes false; the grid is refreshed after the edit so
        // that it shows the changed block.
        CargarDatos(MsFgTextInfo, true);
    });
    // The reload can leave fewer rows. With 5 rows left, a remembered row 7 is dropped, while row
    // 4 is selected again.
    if (row < MsFgTextInfo->Rows())
        MsFgTextInfo->setRow(row);
}

void Frm_EditarFormulario::Cmd_CargarArticulos_Click() {
    // Set before loading, so a shared origin found earlier does not influence the new load.
    module().EstadoOrigen = -1;
    CargarDatos(MsFgTextInfo, false);
    // Works from the grid, so it has to follow CargarDatos.
    LeerBloquesDeGrilla(MsFgTextInfo);
    MsFgTextInfo->setFocus();
    // An empty load has no row 0 to select.
    if (MsFgTextInfo->Rows() > 0)
        MsFgTextInfo->setRow(0);
}

void Frm_EditarFormulario::Cmd_ProcesarDatos_Click() {
    forms::trapErrors(kEditorPlace + QStringLiteral("[Cmd_ProcesarDatos_Click] "), [&] {
        // The return leaves just the lambda. On failure the preview box and the page shown stay as
        // they were.
        if (!ProcesarDatos())
            return;
        BloquearCuadroPagina(Txt_EdicionDePagina, false);
        // Same call as F5, made here so that a page comes up without a key press.
        PaginaAnterior(pageView());
    });
}

void Frm_EditarFormulario::Cmd_Imprimir_Click() {
    if (module().TotalPaginas > 0)
        ui::defaultInstance<Frm_SelPrinterPageRange>().Show(ui::vbModal);
    else
        ui::MsgBox(QStringLiteral("No hay informacion para imprimir"), ui::vbExclamation);
}

// Handled keys are zeroed so the focused control does not act on them as well. Key preview, set in
// the constructor, brings them here even while the grid or the preview has focus.
void Frm_EditarFormulario::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    switch (keyCode) {
        case ui::vbKeyEscape:
            keyCode = 0;
            Unload();
            break;
        case ui::vbKeyF5:
            keyCode = 0;
            PaginaAnterior(pageView());
            break;
        case ui::vbKeyF8:
            keyCode = 0;
            PaginaSiguiente(pageView());
            break;
        default:
            break;
    }
}

}  // namespace mineria
