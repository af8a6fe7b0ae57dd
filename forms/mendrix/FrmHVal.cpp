/*
 * Builds a fixed-size declaration sheet, fills it from the settings and one of two stores, and
 * turns the clerk's keys into saving or printing. The constructor makes the controls, caps their
 * lengths and wires the events; Form_Load then sets rates, lists and defaults before reading the
 * store that Vinculado picks, and Form_KeyDown saves to that same store on the way out. Box 11 has
 * its own path: key presses are filtered first, then the change handler cuts back what still runs
 * past five lines, using the last accepted text and a flag that marks edits made by code.
 */
#include "mendrix/FrmHVal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <cmath>

#include "formkit/ClCntrl.h"
#include "formkit/Controls.h"
#include "formkit/Design.h"
#include "formkit/basGlobal.h"
#include "mendrix/Frm_CalibraMendrix.h"
#include "mendrix/Mod_Main.h"
#include "mendrix/Version.h"
#include "settings/Settings.h"
#include "ui/ControlEvents.h"
#include "ui/Cursor.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Format.h"

namespace mendrix {

namespace {

// The layout is in twips, 1440 to the inch: at 96 dots per inch a row of 285 comes to 19 pixels.
constexpr int kSheetWidth = 9765;
constexpr int kSheetHeight = 8595;
constexpr int kRow = 285;
constexpr quint32 kBoxNumberColor = 0x808080;
const QString kSiNoItems[] = {QStringLiteral("N"), QStringLiteral("S")};
const char* const kCodes1[] = {"13 (b)", "15 (a)", "15 (b)", "15 (c)", "16 (a)", "16 (b)",
                               "16 (c)", "16 (d)", "17",     "18",     "19 (b)", "19 (d)"};

// The caption sits 30 twips below the given top, so a label and its box can be given the same top
// and still line up. Captions are read as UTF-8 because some hold accents, such as "Número"; as
// Latin-1 they would come out garbled.
QLabel* sheetLabel(QWidget* parent, const char* caption, int left, int top, int width) {
    return forms::etiqueta(parent, QString::fromUtf8(caption), left, top + 30, width, 240);
}

// The small grey number of a box of the official form.
void boxNumber(QWidget* parent, const char* number, int left, int top) {
    QLabel* label = forms::etiqueta(parent, QString::fromLatin1(number), left, top + 30, 180, 240);
    label->setFont(ui::vbFont(QStringLiteral("Tahoma"), 6.75, true));
    ui::setForeColor(label, kBoxNumberColor);
}

// Vertical centring is added here, so callers pass the horizontal alignment alone.
QLineEdit* sheetBox(QWidget* parent, const char* name, int left, int top, int width,
                    Qt::Alignment alignment = Qt::AlignLeft) {
    QLineEdit* box = forms::caja(parent, name, left, top, width, kRow);
    box->setAlignment(alignment | Qt::AlignVCenter);
    return box;
}

// These lists are 315 high against 285 for a row, so callers beside a text row pass a top 15 less
// than the row's to share its centre: the row at 1680 has its list at 1665.
QComboBox* dropDownList(QWidget* parent, const char* name, int left, int top, int width) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    ui::setGeometryTwips(combo, left, top, width, 315);
    return combo;
}

QComboBox* siNo(QWidget* parent, const char* name, int left, int top) {
    QComboBox* combo = dropDownList(parent, name, left, top, 600);
    for (const QString& item : kSiNoItems)
        combo->addItem(item);
    // QComboBox picks the first item added to an empty list. Without this reset an unanswered
    // question would already read "N".
    combo->setCurrentIndex(-1);
    return combo;
}

QRadioButton* option(QWidget* parent, const char* name, const char* caption, int left, int top,
                     int width) {
    auto* button = new QRadioButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    ui::setGeometryTwips(button, left, top, width, kRow);
    return button;
}

// Six decimals and at least two whole digits, so 8.5 shows as 08.500000. The rate boxes take 12
// characters, which leaves room for five whole digits.
QString formatoCambio(double rate) {
    return vb::formatNumber(rate, QStringLiteral("00.000000"));
}

}  // namespace

// findText gives -1 when nothing matches, and setCurrentIndex takes -1 as no choice, so an unknown
// text clears the list instead of keeping the earlier item. Case counts: "s" does not choose "S".
void elegirItem(QComboBox* combo, const QString& text) {
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

FrmHVal::FrmHVal() {
    setObjectName(QStringLiteral("FrmHVal"));
    // Lets the form see keys before the focused control does; Form_KeyDown needs this to catch
    // Esc, F11 and F12 from any box.
    setKeyPreview(true);
    // With no close button on the window, the clerk leaves through Form_KeyDown, which tries to
    // save first.
    setControlBox(false);
    setMinMaxButtons(false, false);
    setBorderStyle(FixedSingle);
    setStartUpPosition(Manual);
    setClientSizeTwips(kSheetWidth, kSheetHeight);
    forms::fuenteVentana(this);
    ui::setBackColor(this, 0xC0C0C0);
    setAutoFillBackground(true);

    // Box 1.
    boxNumber(this, "1", 60, 120);
    sheetLabel(this, " Imp/Comp", 240, 120, 900);
    LbImportador = sheetBox(this, "LbImportador", 1140, 120, 3600);
    sheetLabel(this, " Domicilio", 240, 420, 900);
    LbDomicilio = sheetBox(this, "LbDomicilio", 1140, 420, 3600);
    sheetLabel(this, " Nivel", 240, 720, 900);
    OpUsuario = option(this, "OpUsuario", "Usuario", 1140, 720, 1260);
    OpVendedor = option(this, "OpVendedor", "Revendedor", 2460, 720, 1260);
    OpMayorista = option(this, "OpMayorista", "Mayorista", 1140, 1020, 1260);
    OpMinorista = option(this, "OpMinorista", "Minorista", 2460, 1020, 1260);

    // Box 3.
    boxNumber(this, "3", 60, 1380);
    sheetLabel(this, " Factura Nº", 240, 1380, 900);
    TxtFactura = sheetBox(this, "TxtFactura", 1140, 1380, 1800);
    sheetLabel(this, "Fecha", 3060, 1380, 480);
    TxtFecha = sheetBox(this, "TxtFecha", 3600, 1380, 1140);
    sheetLabel(this, " ¿Hay descuentos? S/N", 240, 1680, 1800);
    ChDescuentos = siNo(this, "ChDescuentos", 2100, 1665);

    // Box 5.
    boxNumber(this, "5", 60, 2040);
    sheetLabel(this, "Condición Venta ", 240, 2040, 1320);
    cboCONDV = dropDownList(this, "cboCONDV", 1560, 2025, 900);
    txtCondV = sheetBox(this, "txtCondV", 2520, 2040, 2220);

    // Box 6.
    boxNumber(this, "6", 60, 2400);
    sheetLabel(this, " Consulta Clasificatoria S/N", 240, 2400, 2100);
    ChClasif = siNo(this, "ChClasif", 2340, 2385);
    sheetLabel(this, "Res./Disp.", 3000, 2400, 780);
    TxtRes = sheetBox(this, "TxtRes", 3780, 2400, 960);

    // The values of the back.
    QLabel* valores = forms::etiqueta(this, QStringLiteral(" Valores"), 60, 2760, 4680, 240);
    valores->setFont(ui::vbFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    // A QLabel does not paint its background by default; auto-fill lets this band show its own
    // lighter grey over the sheet's.
    valores->setAutoFillBackground(true);
    ui::setBackColor(valores, 0xE0E0E0);
    const Qt::Alignment right = Qt::AlignRight;
    sheetLabel(this, "FOB ", 240, 3060, 1140);
    LbFob = sheetBox(this, "LbFob", 1380, 3060, 1320, right);
    txtDIVFOB = sheetBox(this, "txtDIVFOB", 2760, 3060, 600, Qt::AlignHCenter);
    sheetLabel(this, "Ajuste Incluir ", 240, 3360, 1140);
    LbAjInc = sheetBox(this, "LbAjInc", 1380, 3360, 1320, right);
    CbCod1 = dropDownList(this, "CbCod1", 2760, 3345, 1020);
    Cmd19dText = new QPushButton(QStringLiteral("19(d)"), this);
    Cmd19dText->setObjectName(QStringLiteral("Cmd19dText"));
    ui::setGeometryTwips(Cmd19dText, 3900, 3345, 840, 315);
    sheetLabel(this, "Ajuste Incluir 2", 240, 3660, 1140);
    LbAjInc2 = sheetBox(this, "LbAjInc2", 1380, 3660, 1320, right);
    Cbcod1b = dropDownList(this, "Cbcod1b", 2760, 3645, 1020);
    sheetLabel(this, "Otros Ajustes ", 240, 3960, 1140);
    // Unlike the rows around it, this one holds wording in the first box, up to 32 characters, and
    // its amount further right in txtOtrosAjustesValor.
    txtOtrosAjustes = sheetBox(this, "txtOtrosAjustes", 1380, 3960, 1320);
    cboCodOtrosAjustes = dropDownList(this, "cboCodOtrosAjustes", 2760, 3945, 1020);
    txtOtrosAjustesValor = sheetBox(this, "txtOtrosAjustesValor", 3900, 3960, 840, right);
    sheetLabel(this, "Flete ", 240, 4260, 1140);
    LbFlete = sheetBox(this, "LbFlete", 1380, 4260, 1320, right);
    txtDIVFLE = sheetBox(this, "txtDIVFLE", 2760, 4260, 600, Qt::AlignHCenter);
    sheetLabel(this, "Seguro ", 240, 4560, 1140);
    LbSeguro = sheetBox(this, "LbSeguro", 1380, 4560, 1320, right);
    txtDIVSEG = sheetBox(this, "txtDIVSEG", 2760, 4560, 600, Qt::AlignHCenter);
    sheetLabel(this, "Ajuste Deducir ", 240, 4860, 1140);
    LbAjDed = sheetBox(this, "LbAjDed", 1380, 4860, 1320, right);
    CbCod2 = dropDownList(this, "CbCod2", 2760, 4845, 1020);

    // Box 2.
    Cmd_Calibrar = new QPushButton(QStringLiteral("Calibrar"), this);
    Cmd_Calibrar->setObjectName(QStringLiteral("Cmd_Calibrar"));
    ui::setGeometryTwips(Cmd_Calibrar, 8580, 45, 1080, 315);
    boxNumber(this, "2", 4920, 420);
    sheetLabel(this, " Vendedor", 5100, 420, 900);
    LbVendedor = sheetBox(this, "LbVendedor", 6000, 420, 3660);
    sheetLabel(this, " Domicilio", 5100, 720, 900);
    Lb2Domiclio = sheetBox(this, "Lb2Domiclio", 6000, 720, 3660);
    sheetLabel(this, " Nivel", 5100, 1020, 900);
    // Qt makes radio buttons exclusive among those with the same parent. The frame gives the
    // seller's three their own group; placed straight on the sheet, choosing one would clear the
    // importer's level. Their positions are relative to the frame.
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    ui::setGeometryTwips(Frame1, 6000, 1020, 3660, kRow);
    OpFabricante = option(Frame1, "OpFabricante", "Fabricante", 0, 0, 1140);
    OpProductor = option(Frame1, "OpProductor", "Productor", 1200, 0, 1080);
    OpRevendedor = option(Frame1, "OpRevendedor", "Revendedor", 2340, 0, 1200);

    // Box 4.
    boxNumber(this, "4", 4920, 1380);
    sheetLabel(this, "Número", 5100, 1380, 720);
    TxtNumero = sheetBox(this, "TxtNumero", 5820, 1380, 1560);
    sheetLabel(this, "Fecha", 7500, 1380, 480);
    Txt4Fecha = sheetBox(this, "Txt4Fecha", 8040, 1380, 1620);
    sheetLabel(this, "Lugar", 5100, 1680, 720);
    TxtLugar = sheetBox(this, "TxtLugar", 5820, 1680, 3840);
    sheetLabel(this, "¿El precio es revisable? S/N", 5100, 1980, 2220);
    ChPreriv = siNo(this, "ChPreriv", 7380, 1965);

    // Box 7.
    boxNumber(this, "7", 4920, 2340);
    sheetLabel(this, "Número", 5100, 2340, 720);
    Txt7Numero = sheetBox(this, "Txt7Numero", 5820, 2340, 1560);
    sheetLabel(this, "Fecha", 7500, 2340, 480);
    Txt7Fecha = sheetBox(this, "Txt7Fecha", 8040, 2340, 1620);
    sheetLabel(this, "¿Embarque Escalonado? S/N", 5100, 2640, 2220);
    ChEmb = siNo(this, "ChEmb", 7380, 2625);
    sheetLabel(this, "Disposición Nº", 5100, 2940, 1140);
    Txt7Disp = sheetBox(this, "Txt7Disp", 6300, 2940, 3360);

    // Boxes 8 to 10.
    sheetLabel(this, "8 (a): S/N", 5100, 3300, 840);
    Ch8A = siNo(this, "Ch8A", 5940, 3285);
    sheetLabel(this, "8 (b): S/N", 5100, 3630, 840);
    Ch8B = siNo(this, "Ch8B", 5940, 3615);
    sheetLabel(this, "8 (c): S/N", 5100, 3960, 840);
    Ch8C = siNo(this, "Ch8C", 5940, 3945);
    sheetLabel(this, "9 (a): S/N", 6660, 3300, 840);
    Ch9A = siNo(this, "Ch9A", 7500, 3285);
    sheetLabel(this, "9 (b): S/N", 6660, 3630, 840);
    Ch9B = siNo(this, "Ch9B", 7500, 3615);
    sheetLabel(this, "10 (a): S/N", 8220, 3300, 840);
    Ch10A = siNo(this, "Ch10A", 9060, 3285);
    sheetLabel(this, "10 (b): S/N", 8220, 3630, 840);
    Ch10B = siNo(this, "Ch10B", 9060, 3615);

    // The exchange rates, the declaration and the places.
    sheetLabel(this, "Cambio FOB", 5100, 4320, 1140);
    TxtCambio = sheetBox(this, "TxtCambio", 6240, 4320, 1080, right);
    sheetLabel(this, "Cambio Flete", 5100, 4620, 1140);
    TxtFlete = sheetBox(this, "TxtFlete", 6240, 4620, 1080, right);
    sheetLabel(this, "Cambio Seguro", 5100, 4920, 1140);
    TxtSeguro = sheetBox(this, "TxtSeguro", 6240, 4920, 1080, right);
    sheetLabel(this, "Declaración Nro", 7440, 4320, 1200);
    TxtDecl = sheetBox(this, "TxtDecl", 7440, 4620, 2220);
    sheetLabel(this, "Fecha de Registro", 7440, 4920, 1380);
    txtFReg = sheetBox(this, "txtFReg", 8820, 4920, 840);
    sheetLabel(this, "Lugar de Importación", 240, 5400, 1560);
    TxtLImpo = sheetBox(this, "TxtLImpo", 1800, 5400, 2940);
    sheetLabel(this, "Lugar y Fecha:", 5100, 5280, 1140);
    TxtLFecha = sheetBox(this, "TxtLFecha", 6300, 5280, 3360);
    sheetLabel(this, "Nro. de Copias:", 5100, 5640, 1140);
    CboCopias = dropDownList(this, "CboCopias", 6300, 5625, 600);

    // Box 11 across the bottom: a fixed font and a width of exactly kBox11Columns characters,
    // so the lines typed are the lines printed.
    boxNumber(this, "11", 60, 6000);
    Txt_p11 = new ui::MultiLineBox(this);
    Txt_p11->setObjectName(QStringLiteral("Txt_p11"));
    Txt_p11->setFont(ui::vbFont(QStringLiteral("Courier New"), 8));
    // Five full lines would hold 88 x 5 = 440 characters, so this cap is reached first in solid
    // text. The five-line limit matters when line ends or word wrap leave lines short.
    Txt_p11->setMaxLength(320);
    Txt_p11->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Txt_p11->setWordWrap(true);
    // Measured after setFont, since the width must come from the font the box shows.
    const QFontMetricsF metrics(Txt_p11->font());
    const int textWidth = int(std::ceil(metrics.horizontalAdvance(QString(kBox11Columns, u'M'))));
    // All the width that text cannot use: both frame edges, both document margins, the scroll bar
    // and two spare pixels. Any part left out would make lines wrap before column 88. The scroll
    // bar is set to show at all times, so the usable width does not change as text grows.
    const int chrome = 2 * Txt_p11->frameWidth() +
                       int(std::ceil(2 * Txt_p11->document()->documentMargin())) +
                       Txt_p11->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
    Txt_p11->setGeometry(ui::twipsToPx(300), ui::twipsToPx(6000), textWidth + chrome,
                         int(std::ceil(metrics.lineSpacing() * 5)) + 2 * Txt_p11->frameWidth() +
                             int(std::ceil(2 * Txt_p11->document()->documentMargin())));
    // The handler gets the key by reference, and setting it to 0 drops the character.
    ui::events(Txt_p11)->connect(ui::events(Txt_p11), &ui::ControlEvents::KeyPress, this,
                                 [this](int& keyAscii) { Txt_p11_KeyPress(keyAscii); });
    // textChanged also fires when code sets the text, so the handler must check p11PorCodigo_
    // before it treats a change as the clerk's.
    connect(Txt_p11, &QPlainTextEdit::textChanged, this, [this] { Txt_p11_Change(); });

    Chk_SoloFormulario = new QCheckBox(QStringLiteral("Solo el Formulario"), this);
    Chk_SoloFormulario->setObjectName(QStringLiteral("Chk_SoloFormulario"));
    ui::setGeometryTwips(Chk_SoloFormulario, 300, 8160, 1800, 255);
    QLabel* keys = forms::lineaTeclas(
        this, QStringLiteral("F11 Imprimir Frente / F12  Imprimir Dorso"), 4380, 8160, 5280);
    keys->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    for (const char* item : {"FOB", "CIF", "Otros"})
        cboCONDV->addItem(QString::fromLatin1(item));
    // Undoes the automatic choice of the first item, so no sale condition is taken as chosen until
    // something sets it.
    cboCONDV->setCurrentIndex(-1);
    for (int copies = 1; copies <= 6; ++copies)
        CboCopias->addItem(QString::number(copies));
    CboCopias->setCurrentIndex(-1);

    // What the clerk types is held to what its place on the printed form holds, so nothing
    // typed runs past its box (the form prints in Courier New 8).
    const std::pair<QLineEdit*, int> limits[] = {{LbImportador, 47},    {LbDomicilio, 45},
                                                 {LbVendedor, 48},      {Lb2Domiclio, 45},
                                                 {TxtFactura, 27},      {TxtFecha, 17},
                                                 {TxtNumero, 27},       {Txt4Fecha, 17},
                                                 {TxtLugar, 49},        {txtCondV, 50},
                                                 {TxtRes, 42},          {Txt7Numero, 34},
                                                 {Txt7Fecha, 16},       {Txt7Disp, 37},
                                                 {TxtLFecha, 61},       {TxtDecl, 53},
                                                 {txtFReg, 63},         {TxtLImpo, 112},
                                                 {txtOtrosAjustes, 32}, {LbFob, 12},
                                                 {LbAjInc, 12},         {LbAjInc2, 12},
                                                 {LbAjDed, 12},         {LbFlete, 12},
                                                 {LbSeguro, 12},        {txtOtrosAjustesValor, 12},
                                                 {TxtCambio, 12},       {TxtFlete, 12},
                                                 {TxtSeguro, 12},       {txtDIVFOB, 3},
                                                 {txtDIVFLE, 3},        {txtDIVSEG, 3}};
    // The limits count characters, not width. Amounts and rates get 12, currency boxes 3.
    for (const auto& [box, length] : limits)
        forms::limitTyping(box, length);

    connect(Cmd19dText, &QPushButton::clicked, this, [this] { Cmd19dText_Click(); });
    connect(Cmd_Calibrar, &QPushButton::clicked, this, [this] { Cmd_Calibrar_Click(); });
    // Has to come after all the controls exist, since it reads their pointers.
    setTabOrder();
}

// The order is a list of its own, apart from the order of creation, so a control added to the
// sheet must be placed here too.
void FrmHVal::setTabOrder() {
    const QList<QWidget*> order = {LbImportador,
                                   LbDomicilio,
                                   OpUsuario,
                                   OpVendedor,
                                   OpMayorista,
                                   OpMinorista,
                                   LbVendedor,
                                   Lb2Domiclio,
                                   OpFabricante,
                                   OpProductor,
                                   OpRevendedor,
                                   TxtFactura,
                                   TxtFecha,
                                   ChDescuentos,
                                   TxtNumero,
                                   Txt4Fecha,
                                   TxtLugar,
                                   ChPreriv,
                                   ChClasif,
                                   TxtRes,
                                   LbFob,
                                   LbAjInc,
                                   LbAjInc2,
                                   LbAjDed,
                                   LbFlete,
                                   LbSeguro,
                                   CbCod1,
                                   Cbcod1b,
                                   CbCod2,
                                   cboCONDV,
                                   txtCondV,
                                   Txt7Numero,
                                   Txt7Fecha,
                                   ChEmb,
                                   Txt7Disp,
                                   Ch8A,
                                   Ch8B,
                                   Ch8C,
                                   Ch9A,
                                   Ch9B,
                                   Ch10A,
                                   Ch10B,
                                   TxtCambio,
                                   TxtFlete,
                                   TxtSeguro,
                                   TxtDecl,
                                   txtFReg,
                                   Txt_p11,
                                   TxtLImpo,
                                   TxtLFecha,
                                   CboCopias,
                                   txtDIVFOB,
                                   txtDIVFLE,
                                   txtDIVSEG,
                                   Cmd_Calibrar,
                                   txtOtrosAjustes,
                                   cboCodOtrosAjustes,
                                   txtOtrosAjustesValor,
                                   Cmd19dText,
                                   Chk_SoloFormulario};
    // Each call puts one control right after the one before it, so the pairs must be linked from
    // the front of the list to its end. The Qt function is named in full because this class's own
    // setTabOrder hides it.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void FrmHVal::Form_Load() {
    move(0, 0);
    // One helper is made for each box listed and kept in Cntrl. Three text boxes are not in the
    // list and get none: txtCondV, txtOtrosAjustes and txtOtrosAjustesValor.
    for (QLineEdit* box : {TxtFactura, TxtFecha,    TxtNumero, Txt4Fecha, TxtLugar,     TxtRes,
                           Txt7Numero, Txt7Fecha,   Txt7Disp,  TxtCambio, TxtFlete,     TxtSeguro,
                           TxtDecl,    txtFReg,     TxtLFecha, TxtLImpo,  Lb2Domiclio,  LbAjDed,
                           LbAjInc,    LbDomicilio, LbFlete,   LbFob,     LbImportador, LbSeguro,
                           LbVendedor, txtDIVFLE,   txtDIVSEG, txtDIVFOB, LbAjInc2}) {
        auto* helper = new forms::ClCntrl(forms::ClCntrl::older(), this);
        helper->sLinkText(box);
        Cntrl << helper;
    }
    // Pads to two digits and cuts nothing: version 1.2.15 reads 01.02.15, and a part of 123 stays
    // 123.
    const auto twoDigits = [](int n) { return QString::number(n).rightJustified(2, u'0'); };
    setCaption(QStringLiteral("Version ") + twoDigits(kVersionMajor) + u'.' +
               twoDigits(kVersionMinor) + u'.' + twoDigits(kVersionRevision) +
               QStringLiteral(" Generado ") + QString::fromLatin1(kVersionComments));

    const auto rate = [](const char* key) {
        QVariant value = settings::GetSetting(QStringLiteral("CORVANE"), QStringLiteral("GENERAL"),
                                              QString::fromLatin1(key), QString());
        return forms::gf_NUMEROex(value);
    };
    // The numbers are kept beside their texts because the boxes show six decimals at most;
    // cambioFob() and its fellows return the number held, not what the box reads.
    cambioFob_ = rate("HVALCAMBIO");
    cambioFlete_ = rate("HVALCAMBIOFLETE");
    cambioSeguro_ = rate("HVALCAMBIOSEGURO");
    TxtCambio->setText(formatoCambio(cambioFob_));
    TxtFlete->setText(formatoCambio(cambioFlete_));
    TxtSeguro->setText(formatoCambio(cambioSeguro_));

    // Emptied before filling, so the codes are not doubled if the lists already hold items. CbCod1
    // and Cbcod1b take the same codes from kCodes1, and both start on the first one.
    CbCod1->clear();
    for (const char* code : kCodes1)
        CbCod1->addItem(QString::fromLatin1(code));
    CbCod1->setCurrentIndex(0);
    Cbcod1b->clear();
    for (const char* code : kCodes1)
        Cbcod1b->addItem(QString::fromLatin1(code));
    Cbcod1b->setCurrentIndex(0);
    cboCodOtrosAjustes->clear();
    // The blank first item stands for no code and is the one chosen at the start.
    cboCodOtrosAjustes->addItem(QString());
    cboCodOtrosAjustes->addItem(QStringLiteral("15(b)B"));
    cboCodOtrosAjustes->setCurrentIndex(0);
    CbCod2->clear();
    for (const char* code : {"21", "22", "23", "24", "25"})
        CbCod2->addItem(QString::fromLatin1(code));
    CbCod2->setCurrentIndex(0);
    // One default for each group of levels; both stay checked because the seller's buttons live in
    // Frame1.
    OpUsuario->setChecked(true);
    OpFabricante->setChecked(true);
    LbAjInc2->setText(QStringLiteral("0"));
    txtOtrosAjustesValor->setText(vb::formatNumber(0, QStringLiteral("00.00")));

    // The store is read last, once lists and defaults are in place. Read any earlier, its values
    // would be lost to the clear() calls and the resets above.
    if (module().Vinculado == 1)
        lp_LEERDATOSVINCULADOS();
    else
        lp_LEERDATOSNOCINVULADOS();
    ui::setScreenMousePointer(ui::vbDefault);
}

void FrmHVal::Form_KeyDown(int& keyCode, int shift) {
    // Works out the key code of C as 65 + 2 = 67. The shift state must equal Ctrl exactly, so
    // Ctrl+Shift+C does not close the sheet. Plain Ctrl+C is taken for closing and does not copy.
    const bool ctrlC = keyCode == ui::vbKeyA + ('C' - 'A') && shift == ui::vbCtrlMask;
    if (keyCode == ui::vbKeyEscape || ctrlC) {
        // Zeroed so the key does not go on to the focused control; F11 and F12 do the same below.
        keyCode = 0;
        const bool saved =
            module().Vinculado == 1 ? lp_GUARDARDATOSVINCULADOS() : lp_GUARDARDATOSNOVINCULADOS();
        // The question appears only when the save returned false. No keeps the sheet open with its
        // values still there; Yes closes it without them being saved.
        if (!saved && ui::MsgBox(QStringLiteral("Los datos no fueron guardados, desea continuar"),
                                 ui::vbQuestion | ui::vbYesNo) == ui::vbNo)
            return;
        Unload();
    } else if (keyCode == ui::vbKeyF11) {
        keyCode = 0;
        NEWImprimir_AEx();
    } else if (keyCode == ui::vbKeyF12) {
        keyCode = 0;
        NewImprimir_b();
    }
}

void FrmHVal::Cmd19dText_Click() {
    // A reference into the shared module state, so the text outlives this window and the
    // assignment at the end is what stores it.
    QString& texto = module().gv_Texto19d;
    const QString prefix = QStringLiteral("(d) ");
    // The box offers the text typed, never the prefix the sheet adds: confirming it unchanged
    // keeps one prefix.
    const QString offered = texto.startsWith(prefix) ? texto.mid(prefix.size()) : texto;
    // The box takes no more than the printed place holds, typed or pasted.
    QTimer::singleShot(0, this, [] {
        // InputBox blocks until it is answered, so the limit cannot be set after it. The timer is
        // queued beforehand and fires inside the dialog's own event loop, when the dialog is the
        // active modal widget. If no such dialog or line is found, nothing is limited here.
        if (auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget()))
            if (auto* line = dialog->findChild<QLineEdit*>())
                line->setMaxLength(kTexto19dLength);
    });
    const QString answer = ui::InputBox(QStringLiteral("El texto a imprimir en 19d es:"), QString(),
                                        offered.left(kTexto19dLength));
    // Cut again because the limit on the dialog depends on finding it in time. An answer of 40
    // characters keeps 33, and the prefix makes 37 stored. An empty answer stores the prefix
    // alone.
    texto = prefix + answer.left(kTexto19dLength);
}

void FrmHVal::Cmd_Calibrar_Click() {
    // Unloaded first so the calibration window opens afresh, not as it was last left.
    ui::unload<Frm_CalibraMendrix>();
    ui::defaultInstance<Frm_CalibraMendrix>().Show(ui::vbModal);
}

// Once the text has reached its fifth line, typed characters are dropped. Backspace passes so the
// text can be shortened, and Return passes too: if it makes a sixth line, Txt_p11_Change takes it
// back.
void FrmHVal::Txt_p11_KeyPress(int& keyAscii) {
    if (keyAscii == ui::vbKeyReturn || keyAscii == ui::vbKeyBack)
        return;
    if (Txt_p11->lineCount() >= kBox11Lines)
        keyAscii = 0;
}

// The flag keeps Txt_p11_Change from trimming, so stored text longer than five lines stays whole.
// The accepted text is read back from the box, not copied from the argument, so that later
// comparisons use the box's own form of it.
void FrmHVal::mostrarP11(const QString& text) {
    p11PorCodigo_ = true;
    Txt_p11->setText(text);
    p11PorCodigo_ = false;
    p11Aceptado_ = Txt_p11->Text();
}

// A paste (or a drop) is taken only as far as the printed box holds it: the lines past the
// fifth would print over box 12.
void FrmHVal::Txt_p11_Change() {
    // Without this, each trial setText below would fire textChanged and start the handler again
    // from inside itself.
    if (p11PorCodigo_)
        return;
    // A change that fits becomes the new base for comparing the next one.
    if (Txt_p11->lineCount() <= kBox11Lines) {
        p11Aceptado_ = Txt_p11->Text();
        return;
    }
    const QString now = Txt_p11->Text();
    const QString& before = p11Aceptado_;
    // The edit is found by comparing the accepted text with the present one: head counts the equal
    // characters at the start, tail those at the end, and what lies between was added. Only that
    // part is shortened, so text the clerk already had is kept. After a pure deletion the added
    // part is empty and the deletion stands, even if more than five lines remain.
    qsizetype head = 0;
    while (head < before.size() && head < now.size() && before.at(head) == now.at(head))
        ++head;
    qsizetype tail = 0;
    // Bounded by head so the two ends cannot overlap. Going from "aa" to "aaa", head is 2 and tail
    // must stay 0, giving one added "a"; unbounded, tail would reach 2 and the added length would
    // be 3 - 2 - 2 = -1.
    while (tail < before.size() - head && tail < now.size() - head &&
           before.at(before.size() - 1 - tail) == now.at(now.size() - 1 - tail))
        ++tail;
    const QString prefix = now.left(head);
    const QString added = now.mid(head, now.size() - head - tail);
    const QString suffix = now.right(tail);
    // Wrapping depends on the font and width, so the box itself is the measure: each trial puts
    // the text in and counts its lines. The box is left holding that trial.
    const auto fits = [&](qsizetype taken) {
        Txt_p11->setText(prefix + added.left(taken) + suffix);
        return Txt_p11->lineCount() <= kBox11Lines;
    };
    p11PorCodigo_ = true;
    // Binary search for the most added characters that fit, with low as the best count so far; 0
    // is taken without a trial. With 10 added and room for 6, it tries 5 (fits), 8 (no), 6 (fits)
    // and 7 (no), and ends at 6.
    qsizetype low = 0;
    qsizetype high = added.size();
    while (low < high) {
        // Rounded up so the loop ends: with low 3 and high 4, rounding down would try 3 again and
        // again.
        const qsizetype middle = (low + high + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    // With "ab\r\ncd" added and 3 characters fitting, the cut would fall between \r and \n, so low
    // drops to 2.
    if (low > 0 && added.at(low - 1) == u'\r')
        --low;  // a line end is taken whole or not at all
    // Run once more because the last trial may have been one that did not fit, or low may just
    // have changed.
    fits(low);
    // Setting the text moves the cursor, so it is put back at the end of what was kept from the
    // edit.
    Txt_p11->setSelStart(int(head + low));
    p11PorCodigo_ = false;
    // The trimmed text becomes the base for the next edit, read back from the box as in
    // mostrarP11.
    p11Aceptado_ = Txt_p11->Text();
}

}  // namespace mendrix
