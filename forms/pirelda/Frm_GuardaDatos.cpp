/*
 * Builds the dialog that creates a note: it lays out the boxes, inserts a row from what was typed
 * and hands the result to the entry window. NuevoRegistro must succeed before openEntry runs,
 * since openEntry only shows the window that NuevoRegistro has filled. The two are linked by the
 * default instance of Frm_CargaDatos, which both of them fetch, so no note is passed between them.
 */
#include "pirelda/Frm_GuardaDatos.h"

#include <QDateTime>
#include <QLineEdit>

#include "formkit/TimeKeyedInsert.h"
#include "pirelda/Controls.h"
#include "pirelda/Frm_CargaDatos.h"
#include "pirelda/Frm_PireldaLista.h"
#include "pirelda/Mod_Main.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "vb/VbError.h"

namespace pirelda {

namespace {

constexpr int kGuardaDatosWidth = 6600;
// Goes both into the inserted row and into the entry window, so the two agree on the state of a
// new note.
const QString kCreando = QStringLiteral("Creando");

// The key line keeps equal margins: 240 on the left plus 6120 of width leaves 240 of the 6600 on
// the right. A change of width has to be matched in the boxes of the constructor, which use the
// same 240 and 6120.
forms::NewRecordDialogDesign newRecordDesign() {
    return {.name = "Frm_GuardaDatos",
            .title = QStringLiteral("Pirelda"),
            .width = kGuardaDatosWidth,
            .height = 4200,
            .controlBox = true,
            .keyLine = QRect(240, 3870, 6120, 270),
            .keyLineName = "Lbl_Teclas"};
}

}  // namespace

Frm_GuardaDatos::Frm_GuardaDatos() : forms::NewRecordDialog(newRecordDesign()) {
    etiqueta(this, QStringLiteral("Nombre Descriptivo:"), 240, 840, 6000, 240);
    Txt_Descripcion = caja(this, "Txt_Descripcion", 240, 1080, 6120, 300);
    etiqueta(this, QStringLiteral("Destinación de Exportación / Importación Nº"), 240, 1440, 6000,
             240);
    Txt_DestExpImpNro = caja(this, "Txt_DestExpImpNro", 240, 1680, 6120, 300);
    etiqueta(this, QStringLiteral("Aduana:"), 240, 2040, 6000, 240);
    Txt_Aduana = caja(this, "Txt_Aduana", 240, 2280, 6120, 300);
    etiqueta(this, QStringLiteral("Oficina de destino:"), 240, 2640, 6000, 240);
    Txt_OfDestino = caja(this, "Txt_OfDestino", 240, 2880, 6120, 300);
    etiqueta(this, QStringLiteral("Id Operación:"), 240, 3240, 2900, 240);
    etiqueta(this, QStringLiteral("Estado:"), 3360, 3240, 2900, 240);
    // These two boxes are disabled and grey, and no member keeps a pointer to them: nothing typed
    // here reaches the insert.
    for (auto [name, left] : {std::pair{"Txt_IdOperacion", 240}, std::pair{"Txt_Estado", 3360}}) {
        QLineEdit* box = caja(this, name, left, 3480, 3000, 300);
        box->setEnabled(false);
        ui::setBackColor(box, 0xE0E0E0);
    }
}

QString Frm_GuardaDatos::typedDescription() const {
    return Txt_Descripcion->text();
}

forms::RecordList& Frm_GuardaDatos::list() {
    return ui::defaultInstance<Frm_PireldaLista>();
}

void Frm_GuardaDatos::openEntry() {
    ui::defaultInstance<Frm_CargaDatos>().Show(ui::vbModal);
}

bool Frm_GuardaDatos::NuevoRegistro(QString& descripcion) {
    try {
        if (descripcion.isEmpty()) {
            ui::MsgBox(
                QStringLiteral("El Campo Nombre Descriptivo debe contener alguna información"),
                ui::vbOKOnly | ui::vbInformation, QStringLiteral("Creacion de Nueva Pirelda..."));
            return false;
        }
        // Columns and values are paired by position, so this list and the one given to insertFrom
        // must keep the same order and length.
        const forms::TimeKeyedInsert insert(
            module().db, QStringLiteral("Pirelda"), QStringLiteral("IdPirelda"),
            {QStringLiteral("DestExpImpNro"), QStringLiteral("Aduana"), QStringLiteral("OfDestino"),
             QStringLiteral("Descripcion"), QStringLiteral("Estado")});
        const std::optional<QString> key =
            insert.insertFrom(QDateTime::currentDateTime(),
                              {Txt_DestExpImpNro->text(), Txt_Aduana->text(), Txt_OfDestino->text(),
                               Txt_Descripcion->text(), kCreando});
        // No key means no row to edit, so the entry window is left untouched.
        if (!key)
            return false;
        Frm_CargaDatos& entry = ui::defaultInstance<Frm_CargaDatos>();
        // The fields take the new key here because CargarDatosADb saves only when the key it is
        // given equals theirs.
        entry.fields().startNew(*key);
        entry.setTexto(QStringLiteral("Descripcion"), Txt_Descripcion->text());
        entry.setTexto(QStringLiteral("Estado"), kCreando);
        entry.setTexto(QStringLiteral("DestExpImpNro"), Txt_DestExpImpNro->text());
        entry.setTexto(QStringLiteral("Aduana"), Txt_Aduana->text());
        entry.setTexto(QStringLiteral("OfDestino"), Txt_OfDestino->text());
        return true;
    } catch (const vb::Error& e) {
        ui::MsgBox(e.description(), ui::vbOKOnly);
        return false;
    }
}

}  // namespace pirelda
