/*
 * Asks how many copies to print and leaves the answer in the shared module().gCopias. Activation
 * puts the focus in the box with its first character selected; from there Form_KeyDown does the
 * work, checking the number on Enter and closing on Esc. The count must be stored before
 * Frm_Preview is shown, because nothing is passed to that window directly.
 */
#include "ostrabe/Frm_Config.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "formkit/Controls.h"
#include "ostrabe/Frm_Preview.h"
#include "ostrabe/Mod_Main.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Constants.h"
#include "vb/Conversions.h"
#include "vb/VbError.h"

namespace ostrabe {

Frm_Config::Frm_Config() {
    setObjectName(QStringLiteral("Frm_Config"));
    setCaption(QStringLiteral("Configuración de copias"));
    setKeyPreview(true);
    setBorderStyle(FixedDialog);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterOwner);
    setClientSizeTwips(3765, 3150);
    forms::bandaTitulo(this, 3765, QStringLiteral("Boleta de Deposito"),
                       QStringLiteral("Cantidad de Copias"));
    // The band's captions are laid out for wider windows: here they end inside the band.
    if (auto* title = findChild<QLabel*>(QStringLiteral("Lbl_Titulo")))
        ui::setGeometryTwips(title, 150, 60, 3465, 300);
    if (auto* section = findChild<QLabel*>(QStringLiteral("Lbl_Seccion")))
        ui::setGeometryTwips(section, 150, 360, 3465, 240);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    ui::setGeometryTwips(frame, 60, 780, 3645, 1815);
    QLabel* copias = forms::etiqueta(frame, QStringLiteral("Copias:"), 240, 330, 900, 300);
    copias->setFont(ui::vbFont(QStringLiteral("Tahoma"), 9.75, true));
    Txt_Copias = forms::caja(frame, "Txt_Copias", 1200, 270, 600, 375, 1);
    Txt_Copias->setAlignment(Qt::AlignCenter);
    Txt_Copias->setFont(ui::vbFont(QStringLiteral("Tahoma"), 9.75, true));
    // 0 lies outside the accepted 1 to 9, so Enter on an untouched box is refused.
    Txt_Copias->setText(QStringLiteral("0"));
    QLabel* nota = forms::etiqueta(
        frame, QStringLiteral("Nota: Cada copia contiene dos hojas de la Boleta de pago"), 240, 900,
        3240, 660);
    nota->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, true));
    nota->setWordWrap(true);
    forms::lineaTeclas(this, QStringLiteral("[Enter]  Continuar  -  [Esc]  Cancelar / Salir"), 60,
                       2730, 3645);
}

void Frm_Config::seleccionar() {
    Txt_Copias->setFocus();
    // With the starting "0" selected, typing 3 replaces it and the box reads 3, not 30 or 03.
    Txt_Copias->setSelection(0, 1);
}

void Frm_Config::Form_Activate() {
    seleccionar();
}

void Frm_Config::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    // Enter counts only while the copies box has the focus; Esc works from anywhere in the window.
    if (QApplication::focusWidget() != Txt_Copias && keyCode != ui::vbKeyEscape)
        return;
    try {
        // Cleared before the key is looked at, so Esc or a refused number leaves 0 and not the
        // count of an earlier run.
        module().gCopias = 0;
        if (keyCode == ui::vbKeyEscape) {
            keyCode = 0;
            Unload();
            return;
        }
        if (keyCode != ui::vbKeyReturn)
            return;
        keyCode = 0;
        // The range is tested after rounding: 9.4 becomes 9 and passes, while 0.4 becomes 0 and
        // 9.6 becomes 10, and both are refused with the dialog still open.
        const double n = vb::Round(
            module().fmt.call(QStringLiteral("EsNumero"), {Txt_Copias->text()}).toDouble());
        if (n < 1 || n > 9) {
            ui::MsgBox(QStringLiteral("La cantidad de copias especificadas no es valida ") +
                           vb::vbCrLf +
                           QStringLiteral("coloque un valor entre 1 y 9 ,ambos inclusive"),
                       ui::vbInformation, QStringLiteral("Error previo a impresión"));
            seleccionar();
            return;
        }
        Unload();
        // The test above keeps n within 1 to 9, so the narrowing to qint16 loses nothing.
        module().gCopias = qint16(n);
        ui::defaultInstance<Frm_Preview>().Show(ui::vbModal);
    } catch (const vb::Error& e) {
        ui::MsgBox(QStringLiteral("Error en ") + e.description() + vb::vbCrLf +
                       QStringLiteral("Ostrabe[Txt_Copias_KeyUp]"),
                   ui::vbOKOnly);
    }
}

}  // namespace ostrabe
