/*
 * Gives both estimate windows their fixed frame, keys, client picker and a test for stale amounts.
 * That test joins two signals: a flag that edits in the window clear, and the number of the
 * special-goods choice that was current at the last calculation. A derived window passes its boxes
 * to cargar and vigilar, and calls marcarCalculado once its amounts are worked out.
 */
#include "fenwold/EstimateWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "automation/CreateObject.h"
#include "automation/Value.h"
#include "fenwold/Global.h"
#include "fenwold/frmME.h"
#include "formkit/ClCntrl.h"
#include "formkit/Controls.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/VbKeys.h"
#include "vb/VbError.h"

namespace fenwold {

using automation::Object;

EstimateWindow::EstimateWindow() {
    setBorderStyle(FixedSingle);
    setControlBox(false);
    setMinMaxButtons(false, false);
    // Lets the form receive keys before the focused control; otherwise a key pressed inside a text
    // box would not reach Form_KeyDown.
    setKeyPreview(true);
    setStartUpPosition(CenterScreen);
    setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25));
}

bool EstimateWindow::calculado() const {
    // The dialog changes shared state and not this window's flag, so the versions are compared
    // too: amounts worked out at version 3 are stale once it reaches 4, though mCalculado is still
    // true.
    return mCalculado && especialesDelCalculo_ == state().especialesVersion;
}

void EstimateWindow::cargar(const QList<QLineEdit*>& boxes) {
    for (QLineEdit* box : boxes) {
        helpers_ << new forms::ClCntrl(forms::ClCntrl::older(true), this);
        helpers_.last()->sLinkText(box);
    }
    mCalculado = false;
    mPreview = automation::CreateObject(QStringLiteral("Sorvenna.Aplicacion"));
    lbVersion->setText(versionTexto());
    connect(cmdCliente, &QPushButton::clicked, this, &EstimateWindow::elegirCliente);
}

void EstimateWindow::marcarCalculado() {
    mCalculado = true;
    especialesDelCalculo_ = state().especialesVersion;
}

void EstimateWindow::vigilar(const QList<QLineEdit*>& boxes, const QList<QCheckBox*>& checks) {
    // textEdited comes only from the user's typing, so filling a box with setText keeps the
    // amounts valid, whereas toggled also fires when code changes a check box.
    for (QLineEdit* box : boxes)
        connect(box, &QLineEdit::textEdited, this, [this] { mCalculado = false; });
    for (QCheckBox* check : checks)
        connect(check, &QCheckBox::toggled, this, [this] { mCalculado = false; });
}

void EstimateWindow::abrirEspeciales() {
    ui::defaultInstance<frmME>().Show(ui::vbModal);
}

QLabel* EstimateWindow::etiquetaImporte(const char* name, int left, int top, int width,
                                        const QString& text) {
    QLabel* label = forms::etiqueta(this, text, left, top, width, 240, name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, true));
    return label;
}

// Each key is set to 0 before its action, so no later test matches it and the caller, who passed
// it by reference, finds it used up.
void EstimateWindow::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyF12) {
        keyCode = 0;
        generarInforme();
    }
    if (keyCode == ui::vbKeyF11) {
        keyCode = 0;
        calcular();
    }
    if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        gp_DescargarForm(this);
    }
}

void EstimateWindow::elegirCliente() {
    Object picker;
    // Failures are handled in two stages: a picker that cannot be created disables the button
    // without a message, while an error during its use is shown and leaves the button enabled for
    // another try.
    try {
        picker = automation::CreateObject(QStringLiteral("TANDRELL.clListado"));
    } catch (const vb::Error&) {
        picker.reset();
    }
    if (picker.isNothing()) {
        cmdCliente->setEnabled(false);
        return;
    }
    try {
        picker.let(QStringLiteral("Seleccionar"), true);
        picker.call(QStringLiteral("MostrarListado"),
                    {QVariant::fromValue(Object::borrow(this)), automation::Arg::missing()});
        txtCliente->setText(picker.get(QStringLiteral("Cliente_Nombre")).toString());
        txtEMAIL->setText(picker.get(QStringLiteral("Cliente_EMail")).toString());
    } catch (const vb::Error& e) {
        ui::MsgBox(QStringLiteral("%1 - %2\r\n\r\nSección [OFenwold.IMPO]")
                       .arg(e.number())
                       .arg(e.description()),
                   ui::vbCritical);
    }
}

}  // namespace fenwold
