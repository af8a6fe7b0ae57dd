/*
 * Adds or edits one article of the certificate in gIdCeo. The first activation runs Inicio, which
 * takes the article's NroOrden from the window's Tag: an empty Tag means a new article, otherwise
 * CargarDatosArt fills the boxes from its row. F11 passes through GuardarArticulo, which validates
 * and writes, and its result goes to the shared flag gGrabado. The window closes after a
 * successful save or on Esc.
 */
#include "caldoria/frm_AMArticulos.h"

#include <QLabel>
#include <QLineEdit>

#include "caldoria/Controls.h"
#include "caldoria/Mod_Main.h"
#include "formkit/ClCntrl.h"
#include "ui/ControlEvents.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/Tag.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Conversions.h"
#include "vb/TypedNumber.h"
#include "vb/VbError.h"

namespace caldoria {

namespace {
constexpr int kAMArticulosWidth = 9330 - 90;
}

frm_AMArticulos::frm_AMArticulos() {
    setObjectName(QStringLiteral("frm_AMArticulos"));
    setCaption(QStringLiteral("Articulo"));
    setKeyPreview(true);
    setBorderStyle(FixedSingle);
    setControlBox(false);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterScreen);
    setClientSizeTwips(kAMArticulosWidth, 1965 - 420);
    forms::fuenteVentana(this);
    // Inicio replaces this caption once it knows whether it is adding or modifying.
    lbMensaje = etiqueta(this, QStringLiteral("1 - AGREGAR"), 120, 90, 6000, 255, "lbMensaje");
    lbMensaje->setFont(ui::vbFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    const struct {
        const char* caption;
        const char* name;
        int width;
    } columns[] = {{"Codigo NCM", "txtNCM", 1260},
                   {"Denominación de las Mercaderias", "txtDenoMerc", 3120},
                   {"Peso Liquido o Cantidad", "txtPesoCant", 2160},
                   {"Unidad", "Txt_Unidad", 840},
                   {"FOB en U$S", "txtValorFobUsd", 1440}};
    // The boxes start at 120, 1440, 4620, 6840 and 7740 twips, each a column width plus 60 after
    // the last. The final one ends at 9180 in a window 9240 wide, so a wider column needs a wider
    // window.
    int left = 120;
    for (const auto& c : columns) {
        etiqueta(this, QString::fromUtf8(c.caption), left, 420, c.width, 255);
        caja(this, c.name, left, 690, c.width, 300);
        left += c.width + 60;
    }
    // The boxes made in the loop are found again by object name, so these strings must match the
    // table above. A mismatch leaves a null pointer.
    txtNCM = findChild<QLineEdit*>(QStringLiteral("txtNCM"));
    txtDenoMerc = findChild<QLineEdit*>(QStringLiteral("txtDenoMerc"));
    txtPesoCant = findChild<QLineEdit*>(QStringLiteral("txtPesoCant"));
    Txt_Unidad = findChild<QLineEdit*>(QStringLiteral("Txt_Unidad"));
    txtValorFobUsd = findChild<QLineEdit*>(QStringLiteral("txtValorFobUsd"));
    txtNCM->setAlignment(Qt::AlignCenter);
    QLabel* keys = etiqueta(this, QStringLiteral("[F11] Grabar - [ESC] Cancelar"), 120, 1170,
                            kAMArticulosWidth - 240, 255);
    keys->setFont(ui::vbFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    connect(ui::events(txtNCM), &ui::ControlEvents::LostFocus, this,
            [this] { txtNCM->setText(txtNCM->text().replace(u',', u'.')); });
}

// A window can be activated many times while open. Without the guard, each return to it would
// reload the record over what the clerk has typed.
void frm_AMArticulos::Form_Activate() {
    if (!iniciado_)
        Inicio();
}

void frm_AMArticulos::Inicio() {
    // Set before the loading starts, because a message box from CargarDatosArt can cause another
    // activation, which would otherwise start Inicio again.
    iniciado_ = true;
    for (QLineEdit* box : {txtDenoMerc, txtNCM, txtPesoCant, txtValorFobUsd, Txt_Unidad}) {
        Cntrl << new forms::ClCntrl(forms::ClCntrl::full(nullptr), this);
        Cntrl.last()->sLinkText(box);
    }
    // Read here and not in the constructor, so whoever opens the window can set the Tag after
    // creating it.
    clave_ = ui::tag(this);
    modificar_ = !clave_.isEmpty();
    if (modificar_) {
        lbMensaje->setText(QStringLiteral("MODIFICAR ARTICULO"));
        CargarDatosArt();
    } else {
        lbMensaje->setText(QStringLiteral("AGREGAR NUEVO ARTICULO"));
    }
}

// Looks the article up by number and certificate together. When there is no record the boxes stay
// empty, and a Tag that CDbl cannot convert ends in the message below.
void frm_AMArticulos::CargarDatosArt() {
    try {
        const automation::Object rs =
            consulta(module().gDbPlanillas,
                     QStringLiteral("SELECT * FROM Articulos WHERE NroOrden = ? AND IdCeo = ?"),
                     {vb::CDbl(clave_), module().gIdCeo});
        if (rs.isNothing())
            return;
        txtNCM->setText(columna(rs, QStringLiteral("NCM")));
        txtDenoMerc->setText(columna(rs, QStringLiteral("DenoMerc")));
        Txt_Unidad->setText(columna(rs, QStringLiteral("Unidad")));
        txtPesoCant->setText(vb::CStr(numero(rs, QStringLiteral("PesoCant"))));
        txtValorFobUsd->setText(vb::CStr(numero(rs, QStringLiteral("ValorFobUsd"))));
    } catch (const vb::Error& e) {
        ui::MsgBox(e.description() + QStringLiteral("\r\n\r\n") + QString::number(e.number()),
                   ui::vbOKOnly);
    }
}

namespace {

// The amount boxes take what the reader that stores them reads whole: a number checked one way
// and stored another ("1.250,5" passing as 1250.5 and stored as 1.25) would store a wrong
// amount.
bool isTypedNumber(const QString& text) {
    // A typed 0 passes, since has_value tests whether the text could be read and not what it
    // amounts to.
    return !text.trimmed().isEmpty() && vb::typedNumber(text).has_value();
}

}  // namespace

// Returns true when a row was written. The checks report the first problem found, and nothing
// reaches the database until all of them pass.
bool frm_AMArticulos::GuardarArticulo() {
    try {
        QString problem;
        if (txtNCM->text().trimmed().isEmpty())
            problem = QStringLiteral("El campo Codigo NCM no puede estar vacio");
        else if (txtDenoMerc->text().trimmed().isEmpty())
            problem = QStringLiteral("El campo Denominacion de Mercaderias no puede estar vacio");
        else if (!isTypedNumber(txtPesoCant->text()))
            problem = QStringLiteral("El campo Peso Liquido o Cantidad debe ser un valor númerico");
        else if (!isTypedNumber(txtValorFobUsd->text()))
            problem = QStringLiteral("El campo FOB debe ser un valor númerico");
        if (!problem.isEmpty()) {
            ui::MsgBox(problem, ui::vbExclamation);
            return false;
        }
        // The unit is optional: an empty box is stored as one blank.
        if (Txt_Unidad->text().isEmpty())
            Txt_Unidad->setText(QStringLiteral(" "));
        // The comma is replaced here as well as on LostFocus, because F11 can save while the focus
        // is still in txtNCM. A code typed as 1234,56 is stored as 1234.56.
        txtNCM->setText(txtNCM->text().trimmed().replace(u',', u'.'));
        txtDenoMerc->setText(txtDenoMerc->text().trimmed());
        // The fallback of 0.0 does not come into play, as isTypedNumber has already accepted both
        // texts.
        const double peso = vb::typedNumber(txtPesoCant->text()).value_or(0.0);
        const double fob = vb::typedNumber(txtValorFobUsd->text()).value_or(0.0);
        qint32 rows = 0;
        enTransaccion([&] {
            // Parameters are matched by position and the two statements order them differently:
            // the UPDATE takes Unidad before ValorFobUsd, the INSERT after it. Moving a column
            // means moving its value in the same list. For the INSERT, a largest NroOrden of 41
            // gives 42, and an empty table gives 1 through COALESCE.
            if (modificar_) {
                rows = ejecutar(module().gDbPlanillas,
                                QStringLiteral("UPDATE Articulos SET NCM = ?, DenoMerc = ?, "
                                               "PesoCant = ?, Unidad = ?, ValorFobUsd = ? WHERE "
                                               "NroOrden = ? AND IdCeo = ?"),
                                {txtNCM->text(), txtDenoMerc->text(), peso, Txt_Unidad->text(), fob,
                                 vb::CDbl(clave_), module().gIdCeo});
            } else {
                // The number is the table's largest plus one, taken in the same statement so
                // two stations adding at once never share it.
                rows = ejecutar(module().gDbPlanillas,
                                QStringLiteral("INSERT INTO Articulos (NroOrden, NCM, DenoMerc, "
                                               "PesoCant, ValorFobUsd, Unidad, IdCeo) SELECT "
                                               "COALESCE(MAX(NroOrden), 0) + 1, ?, ?, ?, ?, ?, ? "
                                               "FROM Articulos"),
                                {txtNCM->text(), txtDenoMerc->text(), peso, fob, Txt_Unidad->text(),
                                 module().gIdCeo});
            }
        });
        // An UPDATE that matches no article of this certificate changes zero rows and counts as
        // not saved, so the window stays open.
        return rows > 0;
    } catch (const vb::Error& e) {
        ui::MsgBox(e.description() + QStringLiteral("\r\n\r\n") + QString::number(e.number()),
                   ui::vbCritical);
        return false;
    }
}

// Clears the state before unloading, so if the same object is shown again, its next activation
// runs Inicio afresh and reads the Tag anew.
void frm_AMArticulos::cerrar() {
    modificar_ = false;
    iniciado_ = false;
    clave_.clear();
    Unload();
}

void frm_AMArticulos::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyF11) {
        keyCode = 0;
        // The flag is assigned on failure too, so a refused save leaves it false and the clerk can
        // correct the boxes and press F11 again.
        module().gGrabado = GuardarArticulo();
        if (module().gGrabado)
            cerrar();
    } else if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        cerrar();
    }
}

}  // namespace caldoria
