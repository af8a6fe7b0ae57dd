/*
 * Fills the special-goods dialog from the module's amounts and turns the ticks back into fees when
 * it closes. On load each box is ticked where its amount is above zero; the figures themselves are
 * not shown. Esc is the one key handled: it runs Guardar, which looks up the fee of each ticked
 * press, information or leaflet box by code, and then unloads the form. The amounts live in the
 * shared state(), together with a version counter that moves when any of them differs from before.
 */
#include "fenwold/frmME.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>

#include "fenwold/Global.h"
#include "formkit/Controls.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/VbError.h"

namespace fenwold {

namespace {

// The low byte is red: 0xD6E4FE gives red 254, green 228 and blue 214. Read as RGB it would swap
// red and blue.
constexpr quint32 kDialogColour = 0xD6E4FE;  // &HD6E4FE, as VB spells it (BGR)

QCheckBox* especial(QWidget* parent, const char* name, const QString& caption, int top) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    // The dialog's width less its margins: the longest caption needs a little more than the
    // design's 3975 twips in the fonts this platform has.
    ui::setGeometryTwips(box, 120, top, 4170, 255);
    return box;
}

}  // namespace

frmME::frmME() {
    setObjectName(QStringLiteral("frmME"));
    setBorderStyle(FixedDialog);
    setControlBox(false);
    setMinMaxButtons(false, false);
    // With no control box Esc is the way out, so the form must see keys before the focused check
    // box does.
    setKeyPreview(true);
    setStartUpPosition(CenterScreen);
    setClientSizeTwips(4410, 1770);
    setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25));
    ui::setBackColor(this, kDialogColour);

    QLabel* title = forms::etiqueta(this, QStringLiteral("Mercaderias de tratamiento especial"),
                                    120, 90, 3975, 240, "Label1");
    title->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, true));
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    ui::setGeometryTwips(line, 120, 360, 4170, 30);
    // The rows step by 315 twips: 450, 765, 1080, 1395. The last ends at 1650, inside the client
    // height of 1770.
    chValidaFunerarias =
        especial(this, "chValidaFunerarias",
                 QStringLiteral("Valija diplomática / Ferétros y Urnas Funerarias"), 450);
    chValidaFunerarias->setEnabled(false);
    chPrensaExt = especial(this, "chPrensaExt",
                           QStringLiteral("Gastos administrativos Prensa extranjera"), 765);
    chInfEcon = especial(this, "chInfEcon",
                         QStringLiteral("Gastos administrativos por Información Economica"), 1080);
    chFolletos = especial(this, "chFolletos",
                          QStringLiteral("Gastos administrativos por Folletos y revistas"), 1395);
}

void frmME::Form_Load() {
    const ModuleState& s = state();
    chValidaFunerarias->setChecked(s.gValijaFuneraria > 0);
    chPrensaExt->setChecked(s.gPrensaExtranjera > 0);
    chInfEcon->setChecked(s.gInfoEconomica > 0);
    chFolletos->setChecked(s.gFolletosRevistas > 0);
}

void frmME::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode != ui::vbKeyEscape)
        return;
    keyCode = 0;
    // The boxes are read before the form is unloaded, and nothing touches the form after that
    // call.
    Guardar();
    gp_DescargarForm(this);
}

void frmME::Guardar() {
    ModuleState& s = state();
    // Taken before the amounts are zeroed, for the comparison at the end. Both arrays must list
    // the four amounts in the same order.
    const double before[] = {s.gValijaFuneraria, s.gPrensaExtranjera, s.gInfoEconomica,
                             s.gFolletosRevistas};
    s.gValijaFuneraria = 0;
    s.gPrensaExtranjera = 0;
    s.gInfoEconomica = 0;
    s.gFolletosRevistas = 0;
    // A database failure must not leave half a choice behind, nor end the program: the
    // amounts stay 0 and the dialog closes after the box.
    try {
        // All three look-ups finish before any amount is assigned, so a failure on the last code
        // also discards the first two. A ticked box whose code yields no value counts as 0 and
        // opens unticked next time.
        const double prensa =
            chPrensaExt->isChecked() ? codigo(QStringLiteral("015")).value_or(0) : 0;
        const double info = chInfEcon->isChecked() ? codigo(QStringLiteral("016")).value_or(0) : 0;
        const double folletos =
            chFolletos->isChecked() ? codigo(QStringLiteral("017")).value_or(0) : 0;
        s.gPrensaExtranjera = prensa;
        s.gInfoEconomica = info;
        s.gFolletosRevistas = folletos;
    } catch (const vb::Error& e) {
        ui::MsgBox(QStringLiteral("%1 - %2\r\n\r\nSección [oFenwoldxDLL.frmME.Guardar]")
                       .arg(e.number())
                       .arg(e.description()),
                   ui::vbCritical);
    }
    const double after[] = {s.gValijaFuneraria, s.gPrensaExtranjera, s.gInfoEconomica,
                            s.gFolletosRevistas};
    // Esc without a change finds the same fees and leaves the counter alone. A fee of 150 that
    // becomes 0, by unticking or by a failed look-up, raises it by one.
    if (!std::equal(std::begin(before), std::end(before), std::begin(after)))
        ++s.especialesVersion;
}

}  // namespace fenwold
