/*
 * Lays out a grid of coordinate boxes from a table of captions and keys, and moves their texts to
 * and from an INI section. The constructor fills cajas_ and claves_ in step, and loading and
 * saving pair them by index, so their order must stay the same. Loading also notes in cargado_
 * what the file held and what each box showed. Saving hands it the present texts, and it decides
 * what is written or refused.
 */
#include "mendrix/Frm_CalibraMendrix.h"

#include <QLabel>
#include <QLineEdit>

#include "formkit/Controls.h"
#include "formkit/RecordFields.h"
#include "formkit/basGlobal.h"
#include "mendrix/Mod_Main.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Constants.h"
#include "vb/Conversions.h"
#include "vb/VbError.h"

namespace mendrix {

namespace {

// The key yields the other names of a field: sc01a gives the boxes Txt_sc01aX and Txt_sc01aY and
// the INI keys SC01AX and SC01AY. Changing it leaves the stored position behind under the old key.
struct CampoCalibrado {
    const char* label;
    const char* key;
};

constexpr CampoCalibrado kCamposCalibrados[] = {
    {"1)Imp/Comp", "sc01a"},     {"1)NivUsuario", "sc01b"},
    {"1)NivRevend", "sc01c"},    {"1)NivMay", "sc01d"},
    {"1)NivMin", "sc01e"},       {"1)Domicilio", "sc01f"},
    {"2)Vendedor", "sc02a"},     {"2)NivFabricante", "sc02b"},
    {"2)NivProductor", "sc02c"}, {"2)NivRevendedor", "sc02d"},
    {"2)Domicilio", "sc02e"},    {"3)Numero", "sc03a"},
    {"3)Fecha", "sc03b"},        {"3)Si", "sc03c"},
    {"3)No", "sc03d"},           {"4)Numero", "sc04a"},
    {"4)Fecha", "sc04b"},        {"4)Lugar", "sc04c"},
    {"4)PrecioSI", "sc04d"},     {"4)PrecioNO", "sc04e"},
    {"5)FOB", "sc05a"},          {"5)CIF", "sc05b"},
    {"5)Otro", "sc05c"},         {"6)SI", "sc06a"},
    {"6)NO", "sc06b"},           {"6)ResNro", "sc06c"},
    {"7)Nro", "sc07a"},          {"7)Fecha", "sc07b"},
    {"7)EmbarqSI", "sc07c"},     {"7)EmbarqNO", "sc07d"},
    {"7)DispNro", "sc07e"},      {"8)aSI", "sc08a"},
    {"8)aNO", "sc08b"},          {"8)bSI", "sc08c"},
    {"8)bNO", "sc08d"},          {"8)cSI", "sc08e"},
    {"8)cNO", "sc08f"},          {"9)aSI", "sc09a"},
    {"9)aNO", "sc09b"},          {"9)bSI", "sc09c"},
    {"9)bNO", "sc09d"},          {"10)aSI", "sc10a"},
    {"10)aNO", "sc10b"},         {"10)bSI", "sc10c"},
    {"10)bNO", "sc10d"},         {"12)LugarYFecha", "sc12a"}};

const QString kImpoSection = QStringLiteral("IMPO");

// The two columns of rows. The captions are as wide as the longest ("2)NivRevendedor") needs.
constexpr int kCaptionLeft[] = {105, 3315};
// In twips, 105 + 1320 = 1425 ends just short of the first box at 1440, and 3315 + 1320 = 4635
// just short of the one at 4650. A wider caption would need the boxes moved too.
constexpr int kCaptionWidth = 1320;
constexpr int kBoxLeft[] = {1440, 4650};
constexpr int kBoxStep = 900;

void boxFailed(const vb::Error& e) {
    ui::MsgBox(e.description() + vb::vbCrLf + vb::vbCrLf + e.source(), ui::vbOKOnly);
}

}  // namespace

Frm_CalibraMendrix::Frm_CalibraMendrix() {
    setObjectName(QStringLiteral("Frm_CalibraMendrix"));
    setCaption(QStringLiteral("Caida de datos para Importacion"));
    // Lets the form see keys before the focused box does; the F11 and Esc handling in Form_KeyDown
    // depends on it.
    setKeyPreview(true);
    setControlBox(false);
    setMinMaxButtons(false, false);
    setBorderStyle(FixedSingle);
    setStartUpPosition(CenterScreen);
    setClientSizeTwips(6810, 8115);
    forms::fuenteVentana(this);

    QLabel* band = forms::etiqueta(this, QStringLiteral("Caida de datos para Importacion"), 0, 0,
                                   6810, 405, "Lbl_Titulo");
    band->setFont(ui::vbFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    band->setAlignment(Qt::AlignCenter);
    band->setAutoFillBackground(true);
    ui::setBackColor(band, 0xE0E0E0);
    for (int column = 0; column < 2; ++column) {
        const int left = column == 0 ? kCaptionLeft[0] : kCaptionLeft[1];
        const int boxLeft = column == 0 ? kBoxLeft[0] : kBoxLeft[1];
        for (const auto& [caption, x] : {std::pair{"Campo", left}, std::pair{"Coord X", boxLeft},
                                         std::pair{"Coord Y", boxLeft + kBoxStep}}) {
            QLabel* heading = forms::etiqueta(this, QString::fromLatin1(caption), x, 435, 900, 210);
            heading->setFont(ui::vbFont(QStringLiteral("MS Sans Serif"), 8.25, true));
        }
    }
    int row = 0;
    for (const CampoCalibrado& field : kCamposCalibrados) {
        const bool left = row < 23;
        // Entry 22 ends the left column at 675 + 300 * 22 = 7275, and entry 23 starts the right
        // one at 675 again. A 47th entry would land at 7575 and, being 285 high, reach into the
        // key legend at 7755.
        const int top = 675 + 300 * (left ? row : row - 23);
        const int captionLeft = kCaptionLeft[left ? 0 : 1];
        const int boxLeft = kBoxLeft[left ? 0 : 1];
        forms::etiqueta(this, QString::fromUtf8(field.label), captionLeft, top + 45, kCaptionWidth,
                        210);
        const QByteArray name = QByteArray("Txt_") + field.key;
        QLineEdit* x = forms::caja(this, (name + "X").constData(), boxLeft, top, 870, 285);
        QLineEdit* y =
            forms::caja(this, (name + "Y").constData(), boxLeft + kBoxStep, top, 870, 285);
        cajas_ << x << y;
        claves_ << QString::fromLatin1(field.key).toUpper() + u'X'
                << QString::fromLatin1(field.key).toUpper() + u'Y';
        ++row;
    }
    QLabel* keys = forms::etiqueta(this, QStringLiteral("Guardar [F11]  -  Salir [Esc]"), 3630,
                                   7755, 3060, 255, "Lbl_Teclas");
    keys->setFont(ui::vbFont(QStringLiteral("Tahoma"), 9, true));
    keys->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void Frm_CalibraMendrix::Form_Load() {
    try {
        CargaCalibradoIMP();
    } catch (const vb::Error& e) {
        boxFailed(e);
    }
}

// A handled key is set to zero so that the focused box does not act on it as well. vbKeyA plus 2
// is the code of the letter C, and the shift state must be Ctrl alone, so Ctrl+Shift+C does not
// close the form.
void Frm_CalibraMendrix::Form_KeyDown(int& keyCode, int shift) {
    if (keyCode == ui::vbKeyF11) {
        keyCode = 0;
        GuardaCalibradoIMP();
    } else if (keyCode == ui::vbKeyEscape ||
               (keyCode == ui::vbKeyA + ('C' - 'A') && shift == ui::vbCtrlMask)) {
        keyCode = 0;
        Unload();
    }
}

// The file's text passes through gf_VALORex and CStr, so the box can show something other than
// what is stored. On an error the box keeps its text and the load goes on with the next one.
void Frm_CalibraMendrix::IMPCargaCalibrado(const QString& clave, QLineEdit* caja) {
    try {
        QVariant value = forms::gf_LeerINI(kImpoSection, clave, iniCalibracion());
        caja->setText(vb::CStr(forms::gf_VALORex(value, 0)));
    } catch (const vb::Error& e) {
        boxFailed(e);
    }
}

void Frm_CalibraMendrix::IMPGuardaCalibrado(const QString& clave, QLineEdit* caja) {
    if (!forms::gf_GrabarINI(kImpoSection, clave, caja->text(), iniCalibracion()))
        throw vb::Error(75, QStringLiteral("No se pudo escribir el archivo ") + iniCalibracion(),
                        QStringLiteral("Frm_CalibraMendrix"));
}

void Frm_CalibraMendrix::CargaCalibradoIMP() {
    cargado_.clear();
    for (int i = 0; i < cajas_.size(); ++i) {
        IMPCargaCalibrado(claves_.at(i), cajas_.at(i));
        // Reads the raw text again, because the box holds the converted one. At save time the raw
        // text is compared with the file and the shown text with the box.
        cargado_.remember(claves_.at(i),
                          forms::gf_LeerINI(kImpoSection, claves_.at(i), iniCalibracion()),
                          cajas_.at(i)->text());
    }
}

void Frm_CalibraMendrix::GuardaCalibradoIMP() {
    try {
        // Only the boxes changed here are written: another station's calibration of other
        // fields stays, and a field both changed is refused rather than overwritten.
        QList<QPair<QString, QString>> now;
        for (int i = 0; i < cajas_.size(); ++i)
            now.append({claves_.at(i), cajas_.at(i)->text()});
        // A refusal comes before the first write and leaves cargado_ with the old texts, so
        // another F11 is refused as well while the boxes and the file stay as they are.
        if (cargado_.saveIni(iniCalibracion(), kImpoSection, now) ==
            LoadedValues::Outcome::ChangedElsewhere) {
            forms::warnChangedElsewhere();
            return;
        }
        // Also shown when nothing had changed. The form stays open, and cargado_ now holds the
        // saved texts, so a second F11 compares with those.
        ui::MsgBox(QStringLiteral("Se ha guardado con exito la configuracion"), ui::vbOKOnly);
    } catch (const vb::Error&) {
        // A file that cannot be written fails every box alike: one message, not 92.
        ui::MsgBox(QStringLiteral("Se han producido errores al guardar la configuracion"),
                   ui::vbOKOnly);
    }
}

}  // namespace mendrix
