/*
 * Builds the client entry form, with a Design setting its heading, height and a few behaviours,
 * and supplies the checks and conversions needed for its values. The constructor makes the
 * controls and their starting state, then Form_Load fills the drop-downs and attaches a helper to
 * the text boxes. The positions in those drop-downs are what condivaCode and condivafactCode turn
 * into one-letter codes, so lists and codes must change together. F11 leads to save and Escape to
 * leave.
 */
#include "tandrell/FrmCliente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "formkit/ClCntrl.h"
#include "formkit/Controls.h"
#include "formkit/Design.h"
#include "tandrell/basGlobalDeclaracion.h"
#include "ui/ControlEvents.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Conversions.h"
#include "vb/Dates.h"
#include "vb/Format.h"

namespace tandrell {

namespace {

using forms::Control;

// Height of the labels and text boxes in twips: at 1440 to the inch, 285 make 19 pixels on a 96
// dpi screen.
constexpr int kBox = 285;
// The frames placed here are 5055 wide and so end at 10005, leaving 120 of the 10125 wide client
// area, the same margin as on the left.
constexpr int kRight = 4950;  // the right panel's left edge

QLineEdit* boxNamed(QWidget* w, const char* name) {
    return w->findChild<QLineEdit*>(QString::fromLatin1(name));
}

// Qt makes radio buttons exclusive among those with the same parent, so each SI and NO pair needs
// a parent of its own, or choosing in one pair would clear the other.
QRadioButton* option(QWidget* parent, const char* name, const char* caption, int left, int top) {
    auto* b = new QRadioButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    ui::setGeometryTwips(b, left, top, 600, 240);
    return b;
}

QComboBox* dropDown(QWidget* parent, const char* name, int left, int top, int width) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    ui::setGeometryTwips(c, left, top, width, 315);
    return c;
}

}  // namespace

// Takes the position in cboIVAMARIA, counted from 0: 1 is the non-registered taxpayer and 2
// Monotributo. Everything else gives "S", which covers position 0 and also -1, the value when
// nothing is chosen.
QString FrmCliente::condivaCode(int position) {
    switch (position) {
        case 1:
            return QStringLiteral("N");
        case 2:
            return QStringLiteral("M");
        default:
            return QStringLiteral("S");
    }
}

// Takes the position in cboIVAFACTU, and the array follows the order of its items: 3 gives "E", 4
// gives "F" and 5 gives "X". The range test keeps -1, when nothing is chosen, from reading outside
// the array; it falls back to "S", as position 0 does.
QString FrmCliente::condivafactCode(int position) {
    static const char* codes[] = {"S", "N", "M", "E", "F", "X"};
    return position >= 1 && position <= 5 ? QString::fromLatin1(codes[position])
                                          : QStringLiteral("S");
}

// The order of the steps counts: the left panel's controls must exist before they are looked up by
// name, and the drop-downs stay empty until Form_Load.
FrmCliente::FrmCliente(const Design& design) : design_(design) {
    setObjectName(QString::fromLatin1(design.name));
    setCaption(QString());
    setBorderStyle(FixedSingle);
    setControlBox(false);
    setMinMaxButtons(false, false);
    setKeyPreview(true);
    setStartUpPosition(CenterOwner);
    setClientSizeTwips(10125, design.height);
    setAutoFillBackground(true);
    ui::setBackColor(this, 0xFFFFFF);
    setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25));

    // Left panel: who the client is. The order of the tables is the order of Tab and Enter.
    forms::build(this, {
                           {Control::Heading, "lblTitulo", design.heading, 120, 120, 3000, 300},
                           {Control::Label, nullptr, "CUIT:", 120, 600, 1350, kBox},
                           {Control::Box, "TxtCuit", nullptr, 1500, 570, 1635, kBox, 11},
                           {Control::Label, nullptr, "Nombre:", 120, 960, 1350, kBox},
                           {Control::Box, "TxtNombre", nullptr, 1500, 930, 2880, kBox},
                           {Control::Label, nullptr, "Domicilio:", 120, 1320, 1350, kBox},
                           {Control::Box, "TxtDomicilio", nullptr, 1500, 1290, 3090, kBox, 40},
                           {Control::Label, nullptr, "Localidad:", 120, 1680, 1350, kBox},
                           {Control::Box, "txtLocalidad", nullptr, 1500, 1650, 2475, kBox},
                           {Control::Label, nullptr, "Cod. Postal:", 120, 2040, 1350, kBox},
                           {Control::Box, "txtCP", nullptr, 1500, 2010, 915, kBox},
                           {Control::Label, nullptr, "E-Mail:", 120, 2400, 1350, kBox},
                           {Control::Box, "TxtEmail", nullptr, 1500, 2370, 2055, kBox},
                           {Control::Label, nullptr, "Teléfonos:", 120, 2760, 1350, kBox},
                           {Control::Box, "TxtTelefonos", nullptr, 1500, 2730, 2415, kBox},
                           {Control::Label, nullptr, "Inicio de Activ:", 120, 3120, 1350, kBox},
                           {Control::Box, "TxtIniactiv", nullptr, 1500, 3090, 1125, kBox},
                           {Control::Label, nullptr, "Contácto:", 120, 3480, 1350, kBox},
                           {Control::Box, "TxtContact", nullptr, 1500, 3450, 2295, kBox},
                           {Control::Label, nullptr, "Regalias:", 120, 3840, 1350, kBox},
                           {Control::Box, "txtRegalias", nullptr, 1500, 3810, 615, kBox},
                           {Control::Label, nullptr, "Ajuste por vinculación Resol 41/02", 120,
                            4200, 2820, kBox},
                           {Control::Box, "txtAjxVinc_4102", nullptr, 3000, 4170, 615, kBox},
                           {Control::Check, "chkCVDI", "Posee CVDI", 120, 4530, 1515, 255},
                       });
    // These names must match the table above letter for letter. A name not found gives null, and
    // the pointers are used a few lines further on.
    TxtCuit = boxNamed(this, "TxtCuit");
    TxtNombre = boxNamed(this, "TxtNombre");
    TxtDomicilio = boxNamed(this, "TxtDomicilio");
    txtLocalidad = boxNamed(this, "txtLocalidad");
    txtCP = boxNamed(this, "txtCP");
    TxtEmail = boxNamed(this, "TxtEmail");
    TxtTelefonos = boxNamed(this, "TxtTelefonos");
    TxtIniactiv = boxNamed(this, "TxtIniactiv");
    TxtContact = boxNamed(this, "TxtContact");
    txtRegalias = boxNamed(this, "txtRegalias");
    txtAjxVinc_4102 = boxNamed(this, "txtAjxVinc_4102");
    chkCVDI = findChild<QCheckBox*>(QStringLiteral("chkCVDI"));
    txtRegalias->setAlignment(Qt::AlignCenter);
    txtAjxVinc_4102->setAlignment(Qt::AlignCenter);
    txtRegalias->setText(QStringLiteral("0"));
    txtAjxVinc_4102->setText(QStringLiteral("0"));
    lblVentajas = forms::etiqueta(this, QStringLiteral("Ventajas Asociadas"), 120, 4860, 2400, 240,
                                  "lblVentajas");

    // Right panel: the client's tax data.
    QLabel* corvane =
        forms::etiqueta(this, QStringLiteral("Corvane Windows"), kRight, 120, 3000, 300);
    corvane->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, true));
    forms::etiqueta(this, QStringLiteral("Condición IVA en MARIA"), kRight, 600, 1980, kBox);
    cboIVAMARIA = dropDown(this, "cboIVAMARIA", 6990, 570, 3015);

    // The two buttons have the frame as their parent, which keeps this choice apart from the one
    // in fraIvaReduccion.
    fraEximGan = new QGroupBox(QStringLiteral("EXIMGAN"), this);
    fraEximGan->setObjectName(QStringLiteral("fraEximGan"));
    ui::setGeometryTwips(fraEximGan, kRight, 1000, 5055, 720);
    EXIMGANS = option(fraEximGan, "EXIMGANS", "SI", 120, 330);
    EXIMGANN = option(fraEximGan, "EXIMGANN", "NO", 780, 330);
    forms::etiqueta(fraEximGan, QStringLiteral("Impo"), 1560, 330, 480, kBox);
    TxtEximGan = forms::caja(fraEximGan, "TxtEximGan", 2070, 300, 675, kBox);
    forms::etiqueta(fraEximGan, QStringLiteral("Temporal"), 2880, 330, 780, kBox);
    TxtTemp = forms::caja(fraEximGan, "TxtTemp", 3690, 300, 675, kBox);

    fraIvaReduccion = new QGroupBox(QStringLiteral("IVAADREDUCCION"), this);
    fraIvaReduccion->setObjectName(QStringLiteral("fraIvaReduccion"));
    ui::setGeometryTwips(fraIvaReduccion, kRight, 1800, 5055, 720);
    OpIVAREDS = option(fraIvaReduccion, "OpIVAREDS", "SI", 120, 330);
    OpIVAREDN = option(fraIvaReduccion, "OpIVAREDN", "NO", 780, 330);
    forms::etiqueta(fraIvaReduccion, QStringLiteral("Impo"), 1560, 330, 480, kBox);
    TxtIvaReduccion = forms::caja(fraIvaReduccion, "TxtIvaReduccion", 2070, 300, 675, kBox);
    forms::etiqueta(fraIvaReduccion, QStringLiteral("Temporal"), 2880, 330, 780, kBox);
    TxtIvaTemp = forms::caja(fraIvaReduccion, "TxtIvaTemp", 3690, 300, 675, kBox);

    chExecLAPI = forms::casilla(
        this, "chExecLAPI",
        QStringLiteral("Excepción de LAPI en Régimen Automotriz, para las empresas inscriptas en "
                       "el registro establecido en el Art. 17 del Decreto N  660/00. (Res. "
                       "SICyPyME N  13/04)."),
        kRight, 2600, 4710, 240);
    // The long caption wraps inside the design's width.
    chExecLAPI->setText(QString());
    // A QCheckBox keeps its caption on one line, so a label carries the text instead and the buddy
    // link ties it to the box.
    QLabel* lapi = forms::etiqueta(
        this,
        QStringLiteral("Excepción de LAPI en Régimen Automotriz, para las empresas inscriptas en "
                       "el registro establecido en el Art. 17 del Decreto N  660/00. (Res. "
                       "SICyPyME N  13/04)."),
        kRight + 300, 2580, 4410, 660, "lblExecLAPI");
    lapi->setWordWrap(true);
    lapi->setBuddy(chExecLAPI);
    // The box was created 4710 wide for its caption. Narrowed to 255 it ends before the label,
    // which starts 300 further right, and no longer lies over it.
    ui::setGeometryTwips(chExecLAPI, kRight, 2600, 255, 240);

    QLabel* facturacion =
        forms::etiqueta(this, QStringLiteral("Facturación"), kRight, 3900, 5055, 270);
    facturacion->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, true));
    facturacion->setAutoFillBackground(true);
    ui::setBackColor(facturacion, 0xE0E0E0);
    forms::etiqueta(this, QStringLiteral("Condición IVA Facturación"), kRight, 4290, 1980, kBox);
    cboIVAFACTU = dropDown(this, "cboIVAFACTU", 6990, 4260, 3015);
    lbIvaExento = forms::etiqueta(this, QStringLiteral("Exento IVA"), kRight, 4680, 1980, kBox,
                                  "lbIvaExento");
    txtIvaExcento = forms::caja(this, "txtIvaExcento", 6990, 4650, 795, kBox);
    lbHonorario = forms::etiqueta(this, QStringLiteral("Honorario %:"), kRight, 5070, 1980, kBox,
                                  "lbHonorario");
    txtHonorario = forms::caja(this, "txtHonorario", 6990, 5040, 915, kBox);
    txtINGBRU = forms::caja(this, "txtINGBRU", 8400, 5040, 600, kBox);
    txtINGBRU->hide();
    // The key hint is placed from the bottom edge, so it follows the height of the design: a form
    // 6000 high has it at 5670.
    forms::lineaTeclas(this, QStringLiteral("[F11] Guardar - [ESC] Salir"), kRight,
                       design.height - 330, 5055, 0x800000, 270, "lblTeclas");

    // Starting at 0 gives the number conversions a figure to read even when the clerk passes the
    // box by.
    for (QLineEdit* b : {TxtEximGan, TxtTemp, TxtIvaReduccion, TxtIvaTemp, txtIvaExcento})
        b->setText(QStringLiteral("0"));
    // The handlers connected below run only when an SI button changes, which checking NO at the
    // start does not cause. The disabled state that goes with NO is therefore set by hand.
    TxtEximGan->setEnabled(false);
    TxtTemp->setEnabled(false);
    TxtIvaReduccion->setEnabled(false);
    TxtIvaTemp->setEnabled(false);
    EXIMGANN->setChecked(true);
    OpIVAREDN->setChecked(true);
    lbIvaExento->hide();
    txtIvaExcento->hide();

    connect(EXIMGANS, &QRadioButton::toggled, this, [this](bool on) { exemptionChosen(on); });
    connect(OpIVAREDS, &QRadioButton::toggled, this, [this](bool on) { reductionChosen(on); });
    // The exempt amount is shown by the item's text, not its position, so the string here must
    // stay equal to the last item added in Form_Load. With "Exento con IVA" chosen the label and
    // box appear; any other choice hides both.
    connect(cboIVAFACTU, &QComboBox::currentIndexChanged, this, [this] {
        const bool exempt = cboIVAFACTU->currentText() == QStringLiteral("Exento con IVA");
        lbIvaExento->setVisible(exempt);
        txtIvaExcento->setVisible(exempt);
    });
    connect(ui::events(TxtIniactiv), &ui::ControlEvents::LostFocus, this,
            [this] { startDateLeft(); });
}

void FrmCliente::Form_Load() {
    // When gv_OrigenCorvane is set the fee is not offered. The box is only hidden, so it still
    // exists and its text can be read.
    const bool host = state().gv_OrigenCorvane;
    lbHonorario->setVisible(!host);
    txtHonorario->setVisible(!host);
    for (QLineEdit* b : {TxtCuit, TxtContact, TxtDomicilio, TxtEmail, TxtEximGan, TxtIniactiv,
                         TxtIvaReduccion, TxtNombre, TxtTelefonos, TxtIvaTemp, TxtTemp, txtCP,
                         txtLocalidad, txtRegalias, txtAjxVinc_4102, txtIvaExcento}) {
        helpers_ << new forms::ClCntrl(forms::ClCntrl::older(true), this);
        helpers_.last()->sLinkText(b);
    }
    // The fee box is left out of the list above because only some designs want a helper on it.
    if (design_.feeHelper) {
        helpers_ << new forms::ClCntrl(forms::ClCntrl::older(true), this);
        helpers_.last()->sLinkText(txtHonorario);
    }
    // The order is tied to condivaCode: the items at 0, 1 and 2 become "S", "N" and "M". An item
    // inserted in between would change the code of those after it.
    cboIVAMARIA->addItems({QStringLiteral("Responsable Inscripto"),
                           QStringLiteral("Responsable No Inscripto"),
                           QStringLiteral("Monotributo")});
    // The design words the item at position 3, but its code is "E" whatever the text says.
    cboIVAFACTU->addItems({QStringLiteral("Responsable Inscripto"),
                           QStringLiteral("Responsable No Inscripto"),
                           QStringLiteral("Monotributo"), QString::fromUtf8(design_.exemptAt3),
                           QStringLiteral("consumidor Final"), QStringLiteral("Exento con IVA")});
    // Qt selects the first item added to an empty QComboBox, which would pass for a choice the
    // clerk never made. The index -1 shows both as not yet chosen.
    cboIVAMARIA->setCurrentIndex(-1);
    cboIVAFACTU->setCurrentIndex(-1);
}

// F11 and Escape are used up before acting, so the focused control does not get them too. Enter
// moves on only from the drop-downs, the radio buttons and chkCVDI; elsewhere keyCode is left
// unchanged for whatever else handles it.
void FrmCliente::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyF11) {
        keyCode = 0;
        save();
    } else if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        leave();
    } else if (keyCode == ui::vbKeyReturn) {
        QWidget* at = focusWidget();
        const bool movesOn = at == cboIVAMARIA || at == cboIVAFACTU || at == chkCVDI ||
                             at == EXIMGANS || at == EXIMGANN || at == OpIVAREDS || at == OpIVAREDN;
        if (movesOn) {
            keyCode = 0;
            focusNextChild();
        }
    }
}

// The amount counts only with SI, so choosing NO disables the box and puts it back to 0; a figure
// typed earlier does not linger. The temporary figure opens only in designs that let it be edited.
void FrmCliente::exemptionChosen(bool si) {
    TxtEximGan->setEnabled(si);
    if (design_.temporalEditable)
        TxtTemp->setEnabled(si);
    if (!si)
        TxtEximGan->setText(QStringLiteral("0"));
}

// Works for the VAT reduction as exemptionChosen does for the exemption: NO closes the amount and
// sets it to 0.
void FrmCliente::reductionChosen(bool si) {
    TxtIvaReduccion->setEnabled(si);
    if (design_.temporalEditable)
        TxtIvaTemp->setEnabled(si);
    if (!si)
        TxtIvaReduccion->setText(QStringLiteral("0"));
}

// Rewrites a readable date as day, month and four-digit year, so 5/3/2024 read day first becomes
// 05/03/2024. A blank box is accepted without a word; other text brings a message but stays in the
// box for correction.
void FrmCliente::startDateLeft() {
    const QString text = TxtIniactiv->text();
    if (vb::IsDate(text)) {
        TxtIniactiv->setText(vb::CDate(text).date().toString(QStringLiteral("dd/MM/yyyy")));
    } else if (!text.isEmpty()) {
        ui::MsgBox(QStringLiteral("Fecha invalida!"), ui::vbExclamation);
    }
}

QString FrmCliente::flag(const QCheckBox* box) {
    return box->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
}

// Blank or unreadable text gives 1 January 1900, so the caller gets a valid date in every case and
// has to treat that day as no date entered.
QDate FrmCliente::startDate() const {
    const QString text = TxtIniactiv->text();
    return vb::IsDate(text) ? vb::CDate(text).date() : QDate(1900, 1, 1);
}

// Gives the number as text, while numberParam gives it as a value to bind to a statement; both
// convert for the "PERSONAL" database.
QString FrmCliente::numberText(const QLineEdit* box) {
    return gf_NumeroEntidad(box->text(), QStringLiteral("PERSONAL"));
}

QVariant FrmCliente::numberParam(const QLineEdit* box) {
    return numeroEntidadParam(box->text(), QStringLiteral("PERSONAL"));
}

// Tells the clerk what is wrong and returns false when the text is not a number or is zero: "abc"
// brings the first message, "0" the second and "12" passes. An empty message switches its check
// off, since acceptance is decided by the message being empty.
bool FrmCliente::positiveNumber(QLineEdit* box, const QString& notNumber, const QString& zero,
                                bool focusBack) {
    QString message;
    // IsNumeric has to come first, because CDbl raises an error on text that is not a number.
    if (!vb::IsNumeric(box->text()))
        message = notNumber;
    else if (vb::CDbl(box->text()) == 0)
        message = zero;
    if (message.isEmpty())
        return true;
    warn(message);
    // A disabled box cannot take the focus, so it is left where it is in that case.
    if (focusBack && box->isEnabled())
        box->setFocus();
    return false;
}

// Blanks around the number do not count towards the 11 characters. The empty case is tested first
// to give it a message of its own, and the first failure ends the check, so the clerk sees one
// message at a time.
bool FrmCliente::cuitAccepted() {
    const QString cuit = TxtCuit->text().trimmed();
    if (cuit.isEmpty()) {
        warn(QStringLiteral("Debe ingresar el número de cuit"));
        return false;
    }
    if (cuit.size() != 11) {
        warn(QStringLiteral("El número de CUIT debe tener 11 digitos"));
        return false;
    }
    return true;
}

// Relies on query giving Nothing when no row matches, so that any recordset returned means the
// CUIT is stored already. The CUIT is bound as a parameter and compared as typed.
bool FrmCliente::cuitTaken() const {
    return !query(kPersonal, QStringLiteral("SELECT cuit FROM clientes WHERE cuit = ?"),
                  {TxtCuit->text()})
                .isNothing();
}

void FrmCliente::warn(const QString& text) {
    ui::MsgBox(text, ui::vbExclamation);
}

}  // namespace tandrell
