/*
 * Describes the delete confirmation window and carries out the delete. The base class reaches this
 * code through deleteRecord, which calls BorrarRegistro and turns its answer into a count of
 * deleted rows, 1 or 0. The list it works with is the default instance of Frm_PireldaLista.
 */
#include "pirelda/Frm_PireldaBorra.h"

#include "pirelda/Frm_PireldaLista.h"
#include "pirelda/Mod_Main.h"
#include "vb/VbError.h"

namespace pirelda {

namespace {

// The two upper boxes share the width of the lower one: 2640 + 240 of gap + 2640 = 5520.
forms::RecordDeletionDesign deletionDesign() {
    return {
        .name = "Frm_PireldaBorra",
        .title = QStringLiteral("Pirelda"),
        .width = 6000,
        .height = 3360,
        .question = QRect(240, 840, 5500, 240),
        .questionName = nullptr,
        .questionBold = false,
        .keyLabel = QRect(240, 1200, 2600, 240),
        .stateLabel = QRect(3120, 1200, 2600, 240),
        .descriptionLabel = QRect(240, 1920, 5500, 240),
        .keyBox = QRect(240, 1440, 2640, 330),
        .stateBox = QRect(3120, 1440, 2640, 330),
        .descriptionBox = QRect(240, 2160, 5520, 330),
        .boxFontSize = 9.75,
        .keyLine = QRect(240, 2880, 5520, 300),
        .keyLineName = "Lbl_Teclas",
    };
}

}  // namespace

Frm_PireldaBorra::Frm_PireldaBorra() : forms::RecordDeletion(deletionDesign()) {}

forms::RecordList& Frm_PireldaBorra::list() {
    return ui::defaultInstance<Frm_PireldaLista>();
}

bool Frm_PireldaBorra::BorrarRegistro(QString& key) {
    try {
        // Zero affected rows means the key no longer exists, so the list on screen is out of date.
        if (ejecutar(QStringLiteral("DELETE FROM Pirelda WHERE IdPirelda = ?"), {key}) > 0)
            return true;
        list().clearRecords();
        return false;
    } catch (const vb::Error& e) {
        mostrarError(e.description(), QStringLiteral(" Frm_PireldaBorra [BorrarRegistro] "));
        return false;
    }
}

std::optional<qint32> Frm_PireldaBorra::deleteRecord(const QString& key) {
    // A failed delete has said so and is followed by "vacio", as a vanished note is.
    QString deleted = key;
    // The copy is needed because BorrarRegistro takes a non-const reference.
    return BorrarRegistro(deleted) ? 1 : 0;
}

}  // namespace pirelda
