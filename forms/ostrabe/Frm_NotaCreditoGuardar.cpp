/*
 * Turns a typed name into a stored slip and gets the entry window ready for it. The base dialog
 * works through the overrides: typedDescription() gives the text, NuevoRegistro() stores the row
 * and fills both windows, and openEntry() shows the entry window. NuevoRegistro() has to succeed
 * before openEntry(), or the window would open without the new key.
 */
#include "ostrabe/Frm_NotaCreditoGuardar.h"

#include <QLineEdit>

#include "formkit/Controls.h"
#include "ostrabe/Frm_NotaCredito.h"
#include "ostrabe/Frm_NotaCreditoListado.h"
#include "ostrabe/Mod_Main.h"
#include "ui/Twips.h"

namespace ostrabe {

namespace {

const QString kCreando = QStringLiteral("Creando");

forms::NewRecordDialogDesign newRecordDesign() {
    return {.name = "Frm_NotaCreditoGuardar",
            .title = QStringLiteral("Guardar Boleta de Deposito"),
            .width = 4560,
            .height = 2520,
            .controlBox = true,
            .keyLine = QRect(75, 2160, 4380, 225),
            .keyLineName = "lbl_Opciones",
            .keyLineText = QStringLiteral("[ENTER] Aceptar / Guardar  -  [ESC]  Salir / Cancelar")};
}

}  // namespace

Frm_NotaCreditoGuardar::Frm_NotaCreditoGuardar() : forms::NewRecordDialog(newRecordDesign()) {
    setCaption(QStringLiteral("Guardar Boleta de Deposito"));
    forms::etiqueta(this, QStringLiteral("Nombre descriptivo"), 105, 765, 4335, 240);
    txt_NombDescr = forms::caja(this, "txt_NombDescr", 105, 1005, 4335, 390);
    // The same 50-character limit as the box that renames a slip.
    txt_NombDescr->setMaxLength(50);
    forms::etiqueta(this, QStringLiteral("Id - Operacion"), 105, 1590, 1080, 240);
    txt_IdOper = forms::caja(this, "txt_IdOper", 1200, 1500, 1275, 390);
    forms::etiqueta(this, QStringLiteral("Estado:"), 2550, 1590, 600, 240);
    txt_Estado = forms::caja(this, "txt_Estado", 3165, 1500, 1275, 390);
    // Filled by the program only: the user can neither type in them nor give them the focus.
    for (QLineEdit* box : {txt_IdOper, txt_Estado}) {
        box->setEnabled(false);
        box->setReadOnly(true);
    }
}

QString Frm_NotaCreditoGuardar::typedDescription() const {
    return txt_NombDescr->text();
}

forms::RecordList& Frm_NotaCreditoGuardar::list() {
    return ui::defaultInstance<Frm_NotaCreditoListado>();
}

void Frm_NotaCreditoGuardar::openEntry() {
    ui::defaultInstance<Frm_NotaCredito>().Show(ui::vbModal);
}

bool Frm_NotaCreditoGuardar::NuevoRegistro(QString& descripcion) {
    // The qualified name reaches the namespace function; a bare NuevoRegistro would find this
    // member and call itself. Without a key nothing was created, and both windows stay as they
    // were.
    const std::optional<QString> key = ostrabe::NuevoRegistro(descripcion);
    if (!key)
        return false;
    txt_Estado->setText(kCreando);
    txt_IdOper->setText(*key);
    // The default instance is the one openEntry() shows, so it opens with the texts set here.
    Frm_NotaCredito& entry = ui::defaultInstance<Frm_NotaCredito>();
    entry.setTexto("txt_Descripcion", descripcion);
    entry.setTexto("txt_IdOperacion", *key);
    entry.setTexto("txt_Estado", kCreando);
    // The date the row was created with: an empty date box would blank it at the first save.
    entry.setTexto("Txt_Fecha", fechaDeHoy());
    return true;
}

}  // namespace ostrabe
