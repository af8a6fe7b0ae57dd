/*
 * Edits where each printed field of a certificate model goes on the page. One table, kCampos,
 * drives the whole window: it creates a pair of boxes per field, matches loaded positions to those
 * boxes and sets the order of the save. Loading and saving both build the field's key from the
 * model code in the shared CodigoModelo plus the field name, so that code must be set before the
 * window is shown and stay the same until it closes. A save runs in one transaction and afterwards
 * names the fields that had no row to update.
 */
#include "caldoria/Frm_ConfigProvisorio.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "caldoria/Controls.h"
#include "caldoria/Mod_Main.h"
#include "caldoria/Mod_Render.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Conversions.h"
#include "vb/TypedNumber.h"
#include "vb/VbError.h"

namespace caldoria {

namespace {

// One row of the window. field is the part of the CeoConfig key that follows the model code; x and
// y are the object names by which the load and the save find the two boxes again, so they must be
// unique within the window.
struct Campo {
    const char* label;
    const char* field;
    const char* x;
    const char* y;
};
// In the order of the window and of the save.
constexpr Campo kCampos[] = {{"1)Productor", "ProdFinExp", "Txt_XProd", "Txt_YProd"},
                             {"2)Importador", "Importador", "Txt_XImp", "Txt_YImp"},
                             {"3)Consignatario", "Consignatario", "Txt_XConsig", "Txt_YConsig"},
                             {"4)Puerto", "PuertoEmbarque", "Txt_XPuerto", "Txt_YPuerto"},
                             {"5)Pais Destino", "PaisDest", "Txt_XPaisDest", "Txt_YPaisDest"},
                             {"6)Medio Transp", "MedioTransp", "Txt_XMedTransp", "Txt_YMedTransp"},
                             {"7)FactComerc", "FactComer", "Txt_XFactComer", "Txt_YFactComer"},
                             {"7.1)FactNro", "FcNro", "Txt_XFacNro", "Txt_YFacNro"},
                             {"7.2)FactFech", "FcFecha", "Txt_XFacFech", "Txt_YFacFech"},
                             {"8)Subitems", "SubGlobalPag", "Txt_XSubitem", "Txt_YSubitem"},
                             {"9)NormasOrig", "NroOrden", "Txt_XNormas", "Txt_YNormas"},
                             {"14)Observ.", "Observaciones", "Txt_XObs", "Txt_YObs"},
                             {"15)Declarac.", "DeclProdFin", "Txt_XDeclara", "Txt_YDeclara"},
                             {"15.1)Acuerdo.", "DeclAcuerdo", "Txt_XAcuerdo", "Txt_YAcuerdo"},
                             {"16) Fecha", "Fecha", "Txt_XFecha", "Txt_YFecha"}};

// Wide enough for the caption in a window manager's title bar beside its buttons.
constexpr int kConfigProvisorioWidth = 5040;
// Boxes are 300 twips high, so this step leaves 30 between rows.
constexpr int kRow = 330;

}  // namespace

Frm_ConfigProvisorio::Frm_ConfigProvisorio() {
    setObjectName(QStringLiteral("Frm_ConfigProvisorio"));
    setCaption(QStringLiteral("Configuracion de los campos"));
    setKeyPreview(true);
    setBorderStyle(FixedSingle);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterScreen);
    // The 15 here, in the frame's height and in the Esc line's position is the number of rows in
    // kCampos; a field added there needs all three raised. With 15 the height is 300 + 4950 + 1020
    // = 6270: the frame ends at 5970 and the Esc line fills 6030 to 6270.
    setClientSizeTwips(kConfigProvisorioWidth, 300 + 15 * kRow + 1020);
    forms::fuenteVentana(this);
    auto* frame = new QGroupBox(QStringLiteral("Configuracion de los campos"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    ui::setGeometryTwips(frame, 120, 60, kConfigProvisorioWidth - 240, 15 * kRow + 960);
    etiqueta(frame, QStringLiteral("-  X  -         -  Y  -"), 1740, 270, 2160, 240);
    int top = 540;
    for (const Campo& c : kCampos) {
        etiqueta(frame, QString::fromLatin1(c.label), 120, top + 30, 1500, 240);
        caja(frame, c.x, 1680, top, 1020, 300)->setAlignment(Qt::AlignRight);
        caja(frame, c.y, 2820, top, 1020, 300)->setAlignment(Qt::AlignRight);
        top += kRow;
    }
    etiqueta(frame, QStringLiteral("[F11] Grabar"), 120, top + 90, 2000, 240);
    etiqueta(this, QStringLiteral("[ESC] Salir"), 120, 15 * kRow + 1080, 2000, 240);
}

void Frm_ConfigProvisorio::Form_Load() {
    LeeCamposConfig(CodigoModelo());
}

void Frm_ConfigProvisorio::LeeCamposConfig(const QString& codigo) {
    try {
        // The positions are read after TraerConfig has succeeded; when it returns false the boxes
        // keep what they had.
        if (!TraerConfig(codigo))
            return;
        for (const forms::FieldPosition& entry : modelPositions().entries()) {
            for (const Campo& c : kCampos) {
                // The whole key is compared, so code CEO2 and field Importador match just the
                // entry CEO2Importador. Entries that match no row of the table are passed over,
                // and a field without an entry leaves its boxes as they were.
                if (entry.field != codigo + QString::fromLatin1(c.field))
                    continue;
                findChild<QLineEdit*>(QString::fromLatin1(c.x))->setText(vb::CStr(entry.x));
                findChild<QLineEdit*>(QString::fromLatin1(c.y))->setText(vb::CStr(entry.y));
            }
        }
    } catch (const vb::Error& e) {
        ui::MsgBox(e.description() + QStringLiteral("\r\n\r\n") + e.source(), ui::vbOKOnly);
    }
}

// True when at least one CeoConfig row has this Campo. False is not a failure: an UPDATE creates
// no row, and the caller uses the result to list the fields the model lacks.
bool Frm_ConfigProvisorio::ActualizarCamposConfig(const QString& campo, const QString& x,
                                                  const QString& y) {
    // Text that yields no number is stored as 0 instead of being refused, so a box left blank
    // moves its field to position 0 on that axis.
    return ejecutar(module().gDbPlanillas,
                    QStringLiteral("UPDATE CeoConfig SET ValorX = ?, ValorY = ? WHERE Campo = ?"),
                    {vb::typedNumber(x, vb::TypedNumberRule::LeadingNumber).value_or(0.0),
                     vb::typedNumber(y, vb::TypedNumberRule::LeadingNumber).value_or(0.0), campo}) >
           0;
}

void Frm_ConfigProvisorio::GuardarCamposConfig(const QString& codigo) {
    QStringList missing;
    try {
        enTransaccion([&] {
            // Cleared inside the body, so each run of it starts with an empty list.
            missing.clear();
            for (const Campo& c : kCampos) {
                // A field without a row is noted and the loop goes on; it does not undo the
                // others, which are still saved with the transaction. An exception is what
                // abandons the whole save.
                if (!ActualizarCamposConfig(
                        codigo + QString::fromLatin1(c.field),
                        findChild<QLineEdit*>(QString::fromLatin1(c.x))->text(),
                        findChild<QLineEdit*>(QString::fromLatin1(c.y))->text()))
                    missing << QString::fromLatin1(c.label);
            }
        });
    } catch (const vb::Error& e) {
        ui::MsgBox(e.description() + QStringLiteral("\r\n\r\n") + QString::number(e.number()) +
                       QStringLiteral("\r\n\r\nNo se guardó ninguna posición."),
                   ui::vbCritical);
        // Leaves before the report below, which would otherwise announce saved data after a failed
        // transaction.
        return;
    }
    if (missing.isEmpty())
        ui::MsgBox(QStringLiteral("Datos guardados"), ui::vbInformation);
    else
        ui::MsgBox(QStringLiteral("No se guardaron estos campos, que no tienen posición en la "
                                  "configuración del modelo: ") +
                       missing.join(QStringLiteral(", ")),
                   ui::vbExclamation);
}

void Frm_ConfigProvisorio::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyF11) {
        keyCode = 0;
        GuardarCamposConfig(CodigoModelo());
    } else if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        Unload();
    }
}

}  // namespace caldoria
