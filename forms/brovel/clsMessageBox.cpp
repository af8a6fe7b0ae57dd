/*
 * Shows the component's messages with a fixed set of buttons, icon and caption for each kind. A
 * question counts as confirmed on Yes alone; another result is taken as a refusal.
 */
#include "brovel/clsMessageBox.h"

#include "ui/MsgBox.h"

namespace brovel {

void clsMessageBox::showInformation(const QString& pMessage) {
    ui::MsgBox(pMessage, ui::vbOKOnly | ui::vbInformation, QStringLiteral("Atención"));
}

void clsMessageBox::showErrorSimple(const QString& errDescription) {
    ui::MsgBox(errDescription, ui::vbOKOnly | ui::vbCritical, QStringLiteral("Error"));
}

bool clsMessageBox::PreguntarUsuario(const QString& UnMensaje) {
    return ui::MsgBox(UnMensaje, ui::vbYesNo | ui::vbQuestion,
                      QStringLiteral("Pregunta del sistema")) == ui::vbYes;
}

}  // namespace brovel
