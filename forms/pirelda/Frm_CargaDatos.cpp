/*
 * Builds and runs the data entry window of one note: a strip with its description and state, then
 * three tab pages of boxes, check boxes and the note's text. fields_ ties controls to column
 * names, so texto and setTexto reach a value without naming a widget. Form_Load wires up the
 * controls the constructor has made. After that Form_KeyDown starts saving, preview and closing,
 * while Form_KeyUp and PireldaTextChange keep the counters of the third page current. Those
 * counters are found by object name, so renaming one in the constructor breaks the handlers.
 */
#include "pirelda/Frm_CargaDatos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include "formkit/ClCntrl.h"
#include "formkit/Design.h"
#include "pirelda/Controls.h"
#include "pirelda/Frm_Preview.h"
#include "pirelda/Mod_Main.h"
#include "pirelda/Mod_Render.h"
#include "ui/ControlEvents.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/SendKeys.h"
#include "ui/TabStrip.h"
#include "ui/Tag.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Conversions.h"
#include "vb/VbError.h"

namespace pirelda {

namespace {

// In twips, 1440 to the inch: 11880 is 8.25 inches. The strip, the tabs, the note's text and the
// key line all derive their widths from it.
constexpr int kCargaDatosWidth = 11880;
// Back colour of the page counters and also of the description and state boxes.
constexpr quint32 kCounterColor = 0xC0C0BB;
// Widest lines of the printed form's text: the first line shares its row with the addressee.
constexpr int kFirstLineWidth = 77;
constexpr int kLineWidth = 88;

using L = forms::Control;

}  // namespace

Frm_CargaDatos::Frm_CargaDatos() : fields_({&SetEvalChk, &GetEvalChk}) {
    setObjectName(QStringLiteral("Frm_CargaDatos"));
    setCaption(QStringLiteral("Carga de Datos"));
    // The window sees keys before the focused control does; without this F11, F12 and Esc would
    // not reach Form_KeyDown while a box has the focus.
    setKeyPreview(true);
    setBorderStyle(FixedSingle);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterOwner);
    setClientSizeTwips(kCargaDatosWidth, 8280);
    bandaTitulo(this, kCargaDatosWidth, QStringLiteral("Carga de Datos"));

    auto* grey = new QWidget(this);
    ui::setBackColor(grey, 0xE0E0E0);
    // The window is stacked by hand: this strip starts at 705 and ends at 705 + 480 = 1185, the
    // tabs run from 1260 to 7800, and the key line from 7890 to 8190, within the height of 8280.
    // Changing one height means moving what lies below it.
    ui::setGeometryTwips(grey, 0, 705, kCargaDatosWidth, 480);
    forms::build(
        grey,
        {{L::Label, nullptr, "Descripción:", 120, 120, 1000, 240},
         {L::Box, "Txt_Descripcion", nullptr, 1140, 90, 6000, 300, 0, nullptr, "Descripcion"},
         {L::Label, nullptr, "Estado:", 7560, 120, 700, 240},
         {L::Box, "Txt_Estado", nullptr, 8280, 90, 3240, 300, 0, nullptr, "Estado"}},
        &fields_);
    QLineEdit* descripcion = grey->findChild<QLineEdit*>(QStringLiteral("Txt_Descripcion"));
    descripcion->setFrame(false);
    descripcion->setToolTip(QStringLiteral("Click para editar"));
    ui::setBackColor(descripcion, kCounterColor);
    QLineEdit* estado = grey->findChild<QLineEdit*>(QStringLiteral("Txt_Estado"));
    estado->setFrame(false);
    estado->setAlignment(Qt::AlignCenter);
    estado->setFont(ui::vbFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    // The state cannot be typed over here, yet it is bound to its column like the description, so
    // setTexto can still fill it.
    estado->setEnabled(false);
    ui::setBackColor(estado, kCounterColor);
    // Shown, not edited: its text stays as dark as the description's.
    QPalette shown = estado->palette();
    // Only the Disabled colour group is changed, because that is the one Qt uses for a disabled
    // box.
    shown.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    estado->setPalette(shown);

    SSTab1 = new ui::TabStrip(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The 240 taken off the width leaves a margin of 120 on each side.
    ui::setGeometryTwips(SSTab1, 120, 1260, kCargaDatosWidth - 240, 6540);

    const char* const nombreApellido = "Nombre y Apellido o denominacion social:";
    // In each box entry the number after the four measurements is the maximum length, and the last
    // text is the column that fields_ keeps it under. Column and object names do not always agree:
    // Txt_ManeMani belongs to "ManeManiNro", so look a value up by its column.
    forms::build(
        SSTab1->addPage(QStringLiteral("Parte I")),
        {{L::Heading, nullptr, "Datos del Presentante", 120, 120, 4000, 255},
         {L::Label, nullptr, "CUIT:", 120, 450, 600, 240},
         {L::Box, "Txt_PresCuit", nullptr, 720, 420, 1800, 300, 13, nullptr, "PresCuit"},
         {L::Label, nullptr, "Nº Registro:", 2760, 450, 1050, 240},
         {L::Box, "Txt_PresNroReg", nullptr, 3840, 420, 1500, 300, 10, nullptr, "PresNroReg"},
         {L::Label, nullptr, "Tel / Fax / E-mail:", 5580, 450, 1620, 240},
         {L::Box, "Txt_PresTel", nullptr, 7260, 420, 3000, 300, 18, nullptr, "PresTel"},
         {L::Label, nullptr, nombreApellido, 120, 830, 3660, 240},
         {L::Box, "Txt_PresNomApe", nullptr, 3840, 800, 6420, 300, 44, nullptr, "PresNomApe"},
         {L::Label, nullptr, "Domicilio:", 120, 1210, 1000, 240},
         {L::Box, "Txt_PresDom", nullptr, 1140, 1180, 5400, 300, 35, nullptr, "PresDom"},
         {L::Label, nullptr, "Carácter(1)", 6720, 1210, 1020, 240},
         {L::Box, "Txt_PresCar", nullptr, 7800, 1180, 3480, 300, 30, nullptr, "PresCar"},
         {L::Heading, nullptr, "Datos del Representado", 120, 1680, 4000, 255},
         {L::Label, nullptr, "CUIT:", 120, 2010, 600, 240},
         {L::Box, "Txt_ReprCuit", nullptr, 720, 1980, 1800, 300, 13, nullptr, "ReprCuit"},
         {L::Label, nullptr, "Nº Registro:", 2760, 2010, 1050, 240},
         {L::Box, "Txt_ReprNroReg", nullptr, 3840, 1980, 1500, 300, 10, nullptr, "ReprNroReg"},
         {L::Label, nullptr, nombreApellido, 120, 2390, 3660, 240},
         {L::Box, "Txt_ReprNomApe", nullptr, 3840, 2360, 6420, 300, 44, nullptr, "ReprNomApe"},
         {L::Label, nullptr, "Carácter(1)", 120, 2770, 1020, 240},
         {L::Box, "Txt_ReprCar", nullptr, 1140, 2740, 5400, 300, 30, nullptr, "ReprCar"},
         {L::Label, nullptr, "Aduana:", 120, 3290, 1600, 240},
         {L::Box, "Txt_Aduana", nullptr, 1800, 3260, 4800, 300, 32, nullptr, "Aduana"},
         {L::Label, nullptr, "Oficina de destino:", 6840, 3290, 1560, 240},
         {L::Box, "Txt_OfDestino", nullptr, 8400, 3260, 2880, 300, 27, nullptr, "OfDestino"},
         {L::Label, nullptr, "Cód. del tramite solicitado", 120, 3670, 2220, 240},
         {L::Box, "Txt_CodTramSol", nullptr, 2400, 3640, 5400, 300, 35, nullptr, "CodTramSol"},
         {L::Label, nullptr, "Dest de Exp/Imp Nro", 120, 4050, 1640, 240},
         {L::Box, "Txt_DestExpImpNro", nullptr, 1800, 4020, 3000, 300, 20, nullptr,
          "DestExpImpNro"},
         {L::Label, nullptr, "MANE / MANI Nº", 5040, 4050, 1400, 240},
         {L::Box, "Txt_ManeMani", nullptr, 6480, 4020, 3000, 300, 20, nullptr, "ManeManiNro"},
         {L::Label, nullptr, "Doc de Transp Nº", 120, 4430, 1640, 240},
         {L::Box, "Txt_DocTransNro", nullptr, 1800, 4400, 3000, 300, 20, "NTab", "DocTransNro"}},
        &fields_);

    QWidget* p2 = SSTab1->addPage(QStringLiteral("Parte II"));
    // The check boxes are bound through the same list as the texts. Their column names are spelled
    // on their own, for example Chk_ChOM213233 with "ChOm213233".
    forms::build(
        p2,
        {{L::Heading, nullptr, "Seleccionar y/o completar la documentación que se acompaña", 120,
          120, 8000, 255},
         {L::Label, nullptr, "Cantidad de fs que se adjuntan", 120, 570, 2800, 240},
         {L::Box, "Txt_CntFsAdj", nullptr, 3000, 540, 600, 300, 2, nullptr, "CntFsAdj"},
         {L::Check, "Chk_ChDocTransp", "Documento de transporte", 120, 1020, 3600, 300, 0, nullptr,
          "ChDocTransp"},
         {L::Check, "Chk_ChFactComp", "Factura de compra / venta / proforma", 120, 1420, 3600, 300,
          0, nullptr, "ChFactComp"},
         {L::Check, "Chk_ChManiExp", "Manifiesto de exportación", 120, 1820, 3600, 300, 0, nullptr,
          "ChManiExp"},
         {L::Check, "Chk_ChCertOrig", "Certificado de Origen", 3960, 1020, 3600, 300, 0, nullptr,
          "ChCertOrig"},
         {L::Check, "Chk_ChCertOtr", "Certificado de otros organismos", 3960, 1420, 3600, 300, 0,
          nullptr, "ChCertOtr"},
         {L::Check, "Chk_ChOM213233", "OM 2132 / 33", 3960, 1820, 3600, 300, 0, nullptr,
          "ChOm213233"},
         {L::Check, "Chk_ChCopyDestExp", "Copia de destinacion exportación:", 7800, 1020, 3480, 300,
          0, nullptr, "ChCopyDestExp"},
         {L::Label, nullptr, "Otros (detallar):", 120, 2430, 1600, 240},
         {L::Box, "Txt_Otros1", nullptr, 1800, 2400, 3400, 300, 17, nullptr, "TxtOtros1"},
         {L::Box, "Txt_Otros2", nullptr, 1800, 2780, 5000, 300, 27, nullptr, "TxtOtros2"},
         {L::Label, nullptr, "Otra documentación:", 120, 3270, 1600, 240},
         {L::Box, "Txt_OtraDoc", nullptr, 1800, 3240, 9000, 300, 60, "NTab", "TxtOtraDoc"},
         {L::Box, "Txt_NroControl", nullptr, 1800, 3700, 3000, 300, 0, "NTab"}},
        &fields_);
    // This box has no column in the list above, so it is not tied to the record, and the clerk
    // neither sees it nor can enter it.
    QLineEdit* control = p2->findChild<QLineEdit*>(QStringLiteral("Txt_NroControl"));
    control->setEnabled(false);
    control->hide();

    QWidget* p3 = SSTab1->addPage(QStringLiteral("Parte III"));
    // Built without fields_, because these boxes only show figures worked out from the text and
    // must not become columns of the note.
    forms::build(p3, {{L::Heading, nullptr, "Texto del Formulario", 120, 120, 4000, 255},
                      {L::Label, nullptr, "Posicion Fila / Columna:", 120, 510, 2040, 240},
                      {L::Box, "Txt_PosXY", nullptr, 2220, 480, 900, 300},
                      {L::Label, nullptr, "Caracteres:", 3300, 510, 1000, 240},
                      {L::Box, "Txt_Caracteres", nullptr, 4360, 480, 700, 300},
                      {L::Label, nullptr, "Total Lineas:", 5220, 510, 1140, 240},
                      {L::Box, "Txt_TotalLineas", nullptr, 6420, 480, 700, 300},
                      {L::Label, nullptr, "Hojas Utilizadas:", 7320, 510, 1440, 240},
                      {L::Box, "Txt_TotPages", nullptr, 8820, 480, 700, 300},
                      {L::Label, nullptr, "Señor/a Jefe/a de:", 120, 960, 3000, 240}});
    // These names must match the list above, since findChild returns null for a name it cannot
    // find and the result is used at once.
    for (const char* name : {"Txt_PosXY", "Txt_Caracteres", "Txt_TotalLineas", "Txt_TotPages"}) {
        auto* box = p3->findChild<QLineEdit*>(QString::fromLatin1(name));
        box->setReadOnly(true);
        // Shown, never edited: Enter and Tab go past them to the note's text.
        box->setFocusPolicy(Qt::NoFocus);
        box->setAlignment(Qt::AlignCenter);
        box->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, true));
        ui::setBackColor(box, kCounterColor);
    }
    Txt_PireldaText = new ui::MultiLineBox(p3);
    Txt_PireldaText->setObjectName(QStringLiteral("Txt_PireldaText"));
    // Without wrapping, a line on screen is a line the clerk ended, so the line and page counts do
    // not depend on the width of the box.
    Txt_PireldaText->setWordWrap(false);
    Txt_PireldaText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Txt_PireldaText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Txt_PireldaText->setFont(ui::vbFont(QStringLiteral("Tahoma"), 9.75));
    ui::setTag(Txt_PireldaText, QStringLiteral("BB"));
    ui::setGeometryTwips(Txt_PireldaText, 120, 1230, kCargaDatosWidth - 600, 4800);
    // The text box is not made by forms::build, so it has to be bound by hand; without this line
    // the note's text would not be reachable as a column.
    fields_.bind(QStringLiteral("Multitexto"), Txt_PireldaText);
    // The handler receives the key by reference and can drop the character by setting it to 0.
    connect(ui::events(Txt_PireldaText), &ui::ControlEvents::KeyPress, this,
            &Frm_CargaDatos::PireldaTextChange);

    forms::tabRowOffTheTabChain(SSTab1);

    // Form_KeyDown handles these keys; keep the caption and its cases in step.
    lineaTeclas(this, QStringLiteral("[F11]  Guardar  -  [F12]  Imprimir  -  [ESC]  Salir"), 120,
                7890, kCargaDatosWidth - 240, 0x800000, 300, "Lbl_Teclas");
}

void Frm_CargaDatos::Form_Load() {
    try {
        // The callback asks for the default instance instead of capturing this window, so it turns
        // the pages of that instance, which therefore has to be the one on show.
        forms::enlazarControles(this, forms::ClCntrl::full([] {
                                    return ui::defaultInstance<Frm_CargaDatos>().siguienteSolapa();
                                }),
                                Cntrl);
        // The first page is chosen before the Tab key is sent, so that the key acts with that page
        // in front.
        SSTab1->setTab(0);
        ui::sendKeys(QStringLiteral("{TAB}"));
    } catch (const vb::Error& e) {
        mostrarError(e.description(), QStringLiteral(" Frm_CargaDatos [Form_Load] "));
    }
}

bool Frm_CargaDatos::siguienteSolapa() {
    return forms::siguienteSolapa(SSTab1);
}

// Takes the column name used in the constructor's lists, not the control's name: "Multitexto"
// gives the note's text.
QString Frm_CargaDatos::texto(const QString& column) const {
    return fields_.text(column);
}

void Frm_CargaDatos::setTexto(const QString& column, const QString& value) {
    fields_.setText(column, value);
}

int Frm_CargaDatos::GetCurrentLine(ui::MultiLineBox* box) const {
    // Lines count from 0 in the box and from 1 for the clerk, so a caret in the first line gives
    // 1.
    return box->lineFromChar(box->SelStart()) + 1;
}

int Frm_CargaDatos::GetCurrentColumn(ui::MultiLineBox* box) const {
    // lineIndex(-1) is the offset at which the current line starts. With a line starting at 10 and
    // the caret at 14, the column is 14 - 10 + 1 = 5.
    return box->SelStart() - box->lineIndex(-1) + 1;
}

void Frm_CargaDatos::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    try {
        // Each handled key is set to 0 before its action runs, so the focused control does not act
        // on it as well. Other keys pass through unchanged.
        switch (keyCode) {
            case ui::vbKeyEscape:
                keyCode = 0;
                Unload();
                break;
            case ui::vbKeyF11:
                keyCode = 0;
                GuardarCambios();
                break;
            case ui::vbKeyF12:
                keyCode = 0;
                // The preview is modal, so this call returns once it is closed. Nothing is saved
                // here beforehand.
                ui::defaultInstance<Frm_Preview>().Show(ui::vbModal);
                break;
            default:
                break;
        }
    } catch (const vb::Error& e) {
        mostrarError(e.description(), QStringLiteral(" Frm_CargaDatos [Form_KeyDown] "));
    }
}

void Frm_CargaDatos::Form_KeyUp(int& keyCode, int shift) {
    Q_UNUSED(keyCode);
    Q_UNUSED(shift);
    // Esc unloads the window on key down and its release can still arrive afterwards, when the
    // controls must no longer be touched.
    if (isUnloaded())
        return;
    // Runs at every key release the window sees, so arrow keys update the position too. A caret
    // moved with the mouse is shown at the next key release.
    findChild<QLineEdit*>(QStringLiteral("Txt_PosXY"))
        ->setText(QString::number(GetCurrentLine(Txt_PireldaText)) + QStringLiteral(" - ") +
                  QString::number(GetCurrentColumn(Txt_PireldaText)));
}

void Frm_CargaDatos::PireldaTextChange(int& keyAscii) {
    try {
        ui::MultiLineBox* box = Txt_PireldaText;
        // Measured before the character takes effect; with a selection, from the text's start.
        const int position = box->SelLength() > 0 ? 0 : box->SelStart();
        const int length = box->lineLength(position);
        const int line = box->lineFromChar(position);
        // The length does not yet include the new character: a key is dropped once the first line
        // holds 78 characters, or a later one 89. Backspace and Enter pass at any length,
        // otherwise a full line could be neither shortened nor ended.
        if (keyAscii != ui::vbKeyBack && keyAscii != ui::vbKeyReturn &&
            ((line == 0 && length > kFirstLineWidth) || (line > 0 && length > kLineWidth)))
            keyAscii = 0;
        findChild<QLineEdit*>(QStringLiteral("Txt_Caracteres"))->setText(QString::number(length));
        // Also counted before the key takes effect, so the line added by Enter appears in the
        // totals at the next key press.
        const int lines = box->lineCount();
        findChild<QLineEdit*>(QStringLiteral("Txt_TotalLineas"))->setText(QString::number(lines));
        findChild<QLineEdit*>(QStringLiteral("Txt_TotPages"))
            ->setText(QString::number(paginasDeLineas(lines)));
    } catch (const vb::Error& e) {
        mostrarError(e.description(), QStringLiteral(" Frm_CargaDatos [PireldaTextChange] "));
    }
}

void Frm_CargaDatos::GuardarCambios() {
    try {
        // A local copy of the record's key, used for the save and named in the message when the
        // record is not found.
        QString key = fields_.key();
        // CargarDatosADb does the writing; this method turns its outcome into a message. The
        // window stays open in each case, so what the clerk typed is still there after a save that
        // did not succeed.
        switch (CargarDatosADb(key)) {
            case forms::RecordFields::Outcome::Saved:
                ui::MsgBox(QStringLiteral("La Información ha sido guardada con exito"),
                           ui::vbOKOnly | ui::vbInformation);
                break;
            case forms::RecordFields::Outcome::ChangedElsewhere:
                forms::warnChangedElsewhere();
                break;
            case forms::RecordFields::Outcome::Gone:
                // The note is gone (another workstation deleted it) or there is no database:
                // the clerk must know the edit was not kept.
                ui::MsgBox(QStringLiteral("La Información no ha sido guardada, no se encontro el "
                                          "registro ") +
                               key,
                           ui::vbOKOnly | ui::vbExclamation);
                break;
            case forms::RecordFields::Outcome::Failed:
                break;  // the database's own error was shown
        }
    } catch (const vb::Error& e) {
        mostrarError(e.description(), QStringLiteral(" Frm_CargaDatos [GuardarCambios] "));
    }
}

void Frm_CargaDatos::Imprimiendo(QString& IdReg) {
    // Passes this window itself along with the record's id, so printing has the window's fields at
    // hand.
    imprimirNota(*this, IdReg);
}

}  // namespace pirelda
