/*
 * Edits the print settings kept in the ini file and writes back those that changed. CargarDatos
 * fills the boxes and then records their texts in cargados_; on Esc, cajaIncorrecta checks the
 * boxes, and GuardarDatos compares the current texts with that record and writes the differences.
 * valores() is the one table that ties boxes to ini keys for both recording and saving, so the two
 * steps cannot disagree on a key. The printer name also goes to module() on load and on save.
 */
#include "mineria/Frm_Opciones.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include "formkit/Controls.h"
#include "formkit/ErrorTrap.h"
#include "mineria/Mod_Main.h"
#include "mineria/Mod_PrePrint.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Conversions.h"

namespace mineria {

namespace {

// Section shared by the width and the page length; reading and saving must use the same spelling.
const QString kTextBloqCfg = QStringLiteral("TextBloqCfg");

QLabel* rotulo(QWidget* parent, const char* name, const QString& caption, int left, int top,
               int width, int height) {
    QLabel* label = forms::etiqueta(parent, caption, left, top, width, height, name);
    label->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, true));
    return label;
}

QLineEdit* optionBox(QWidget* parent, const char* name, int left, int top) {
    QLineEdit* box = forms::caja(parent, name, left, top, 465, 285);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

// Accepts surrounding spaces and a plus sign, so " +80 " passes, while "0", "-5" and "80.5" fail.
// The upper limit is the largest signed 32-bit value, so "2147483648" fails. A number too long
// even for 64 bits converts to 0 and falls to the lower limit.
bool esEnteroPositivo(const QString& text) {
    static const QRegularExpression whole(QStringLiteral("^\\s*\\+?\\d+\\s*$"));
    return whole.match(text).hasMatch() && text.trimmed().toLongLong() >= 1 &&
           text.trimmed().toLongLong() <= 2147483647LL;
}

}  // namespace

Frm_Opciones::Frm_Opciones() {
    setObjectName(QStringLiteral("Frm_Opciones"));
    setCaption(QString());
    setBorderStyle(FixedDialog);
    setControlBox(false);
    setMinMaxButtons(false, false);
    setShowInTaskbar(false);
    setStartUpPosition(CenterOwner);
    setKeyPreview(true);
    setClientSizeTwips(4680, 3195);
    forms::fuenteVentana(this);
    ui::setBackColor(this, 0xE0E0E0);

    auto* printerFrame = new QGroupBox(QStringLiteral("Impresora"), this);
    printerFrame->setObjectName(QStringLiteral("Fram_Impresora"));
    ui::setGeometryTwips(printerFrame, 180, 1875, 4335, 735);
    Cbx_Impresoras = new QComboBox(printerFrame);
    Cbx_Impresoras->setObjectName(QStringLiteral("Cbx_Impresoras"));
    // Editable, so a stored printer that is not in the list can still be shown; setEditText in
    // CargarDatos depends on it.
    Cbx_Impresoras->setEditable(true);
    ui::setGeometryTwips(Cbx_Impresoras, 135, 270, 4065, 315);

    auto* frame = new QGroupBox(QStringLiteral("Configuracion de Impresion"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    ui::setGeometryTwips(frame, 180, 90, 4335, 1605);
    rotulo(frame, "Lbl_Columnas", QStringLiteral("Columnas:"), 150, 270, 870, 195);
    rotulo(frame, "Label1", QStringLiteral("Lineas X Pagina:"), 150, 630, 1350, 195);
    rotulo(frame, "Label3", QStringLiteral("Tamaño Letra:"), 150, 960, 1230, 195);
    rotulo(frame, "Label4", QStringLiteral("Bloque Texto X:"), 2325, 270, 1305, 195);
    rotulo(frame, "Label5", QStringLiteral("Bloque Texto Y:"), 2325, 630, 1305, 195);
    Txt_BloqTextY = optionBox(frame, "Txt_BloqTextY", 3675, 600);
    Txt_BloqTextX = optionBox(frame, "Txt_BloqTextX", 3675, 255);
    Txt_FontSize = optionBox(frame, "Txt_FontSize", 1575, 930);
    Txt_Filas = optionBox(frame, "Txt_Filas", 1575, 585);
    Txt_Columnas = optionBox(frame, "Txt_Columnas", 1575, 240);
    QLabel* keys = rotulo(this, "Label2", QStringLiteral("[ESC] - Salir"), 30, 2850, 4605, 240);
    keys->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Tab starts at the printer and then climbs the boxes from bottom to top, the right column
    // before the left.
    setTabOrder(Cbx_Impresoras, Txt_BloqTextY);
    setTabOrder(Txt_BloqTextY, Txt_BloqTextX);
    setTabOrder(Txt_BloqTextX, Txt_FontSize);
    setTabOrder(Txt_FontSize, Txt_Filas);
    setTabOrder(Txt_Filas, Txt_Columnas);
}

void Frm_Opciones::Form_Load() {
    // Filled before CargarDatos, so that the stored printer name is the last text put in the box
    // and not an item of the list.
    LlenarImpresoras(Cbx_Impresoras);
    CargarDatos();
    Cbx_Impresoras->setFocus();
}

// Reads the ini file again on each load, so the boxes show stored values even where the running
// width or page length in module() differs.
void Frm_Opciones::CargarDatos() {
    forms::trapErrors(QStringLiteral(" Frm_Opciones [CargarDatos] "), [&] {
        Txt_Columnas->setText(leerIni(kTextBloqCfg, QStringLiteral("Columnas")));
        Txt_Filas->setText(leerIni(kTextBloqCfg, QStringLiteral("Lineas")));
        Txt_FontSize->setText(leerIni(QStringLiteral("Size"), QStringLiteral("TextBloq")));
        Txt_BloqTextX->setText(leerIni(QStringLiteral("CoordXY"), QStringLiteral("TextBloqX")));
        Txt_BloqTextY->setText(leerIni(QStringLiteral("CoordXY"), QStringLiteral("TextBloqY")));
        module().NombreImpresora = leerIni(QStringLiteral("Printer"), QStringLiteral("Name"));
        Cbx_Impresoras->setEditText(module().NombreImpresora);
        // Drops the record of an earlier load, so the comparison on saving is with what is shown
        // now.
        cargados_.clear();
        // Records the texts as the boxes return them, after filling, so that a later comparison
        // sees just real edits. A key looks like "CoordXY/TextBloqX".
        for (const Valor& v : valores())
            cargados_.insert(v.section + QLatin1Char('/') + v.key, v.text);
    });
}

// A new setting needs a row here to be saved and a line in CargarDatos to be shown. The box
// Txt_Filas belongs to the key "Lineas".
QList<Frm_Opciones::Valor> Frm_Opciones::valores() const {
    return {{kTextBloqCfg, QStringLiteral("Columnas"), Txt_Columnas->text()},
            {kTextBloqCfg, QStringLiteral("Lineas"), Txt_Filas->text()},
            {QStringLiteral("Size"), QStringLiteral("TextBloq"), Txt_FontSize->text()},
            {QStringLiteral("CoordXY"), QStringLiteral("TextBloqX"), Txt_BloqTextX->text()},
            {QStringLiteral("CoordXY"), QStringLiteral("TextBloqY"), Txt_BloqTextY->text()},
            {QStringLiteral("Printer"), QStringLiteral("Name"), Cbx_Impresoras->currentText()}};
}

// Tests the boxes in table order and stops at the first bad one, so the clerk gets one message at
// a time. The printer name is not tested.
QLineEdit* Frm_Opciones::cajaIncorrecta() {
    const struct {
        QLineEdit* box;
        const char* label;
        bool whole;
    } boxes[] = {
        {Txt_Columnas, "Columnas", true},         {Txt_Filas, "Lineas X Pagina", true},
        {Txt_FontSize, "Tamaño Letra", false},    {Txt_BloqTextX, "Bloque Texto X", false},
        {Txt_BloqTextY, "Bloque Texto Y", false},
    };
    for (const auto& b : boxes) {
        const QString text = b.box->text();
        // The whole flag picks the test: width and page length must be positive integers, while
        // font size and positions may have decimals.
        if (b.whole ? esEnteroPositivo(text) : esNumeroDeImpresion(text))
            continue;
        // The label holds a non-ASCII letter in "Tamaño", so its bytes are decoded as UTF-8.
        const QString label = QString::fromUtf8(b.label);
        ui::MsgBox(b.whole ? label + QStringLiteral(" debe ser un numero entero mayor que 0.")
                           : label + QStringLiteral(" debe ser un numero (con punto decimal)."),
                   ui::vbExclamation);
        return b.box;
    }
    return nullptr;
}

// Expects boxes that cajaIncorrecta has passed, since the texts are converted to numbers below.
void Frm_Opciones::GuardarDatos() {
    forms::trapErrors(QStringLiteral(" Frm_Opciones [GuardarDatos] "), [&] {
        ModuleState& m = module();
        m.NombreImpresora = Cbx_Impresoras->currentText();
        for (const Valor& v : valores()) {
            const QString at = v.section + QLatin1Char('/') + v.key;
            const auto loaded = cargados_.constFind(at);
            // A setting with no recorded text counts as changed and is written. If 80 was loaded
            // and 80 is still shown, it is skipped; 90 is written.
            if (loaded != cargados_.cend() && *loaded == v.text)
                continue;
            guardarIni(v.section, v.key, v.text);
            // Brings the record up to date, so a second save without edits writes nothing.
            cargados_.insert(at, v.text);
        }
        // A running width or page length that cannot lay out a page takes the saved one now;
        // a usable one keeps going until the next start.
        if (m.Columnas < 1)
            m.Columnas = vb::CLng(Txt_Columnas->text().trimmed());
        // With 60 in the box, a running page length of 0 becomes 60, while a running 66 stays 66.
        if (m.Lineas < 1)
            m.Lineas = vb::CLng(Txt_Filas->text().trimmed());
    });
}

void Frm_Opciones::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode != ui::vbKeyEscape)
        return;
    keyCode = 0;
    // Checked before anything is stored: one bad box keeps the window open, with its text selected
    // for retyping, and no setting is written.
    if (QLineEdit* box = cajaIncorrecta()) {
        box->setFocus();
        box->selectAll();
        return;
    }
    GuardarDatos();
    Unload();
}

}  // namespace mineria
