/*
 * Deletes a certificate together with its articles and norms from a confirmation window. The
 * window's layout is plain data passed to the base class, which reaches the list and the delete
 * through the two overrides here. deleteRecord does the work in one transaction, and
 * BorrarRegistro reduces its result to true or false.
 */
#include "caldoria/Frm_CeoBorra.h"

#include "caldoria/Frm_CaldoriaLista.h"
#include "caldoria/Mod_Main.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

namespace caldoria {

namespace {

constexpr int kCeoBorraWidth = 5985 - 90;

forms::RecordDeletionDesign deletionDesign() {
    return {
        .name = "Frm_CeoBorra",
        .title = QStringLiteral("Certificados de Origen"),
        .width = kCeoBorraWidth,
        .height = 3105 - 420,
        .question = QRect(120, 780, kCeoBorraWidth - 240, 240),
        .questionName = "Label1",
        .questionBold = true,
        .keyLabel = QRect(120, 1080, 2000, 240),
        .stateLabel = QRect(2400, 1080, 2000, 240),
        .descriptionLabel = QRect(120, 1680, 2000, 240),
        .keyBox = QRect(120, 1320, 2160, 300),
        .stateBox = QRect(2400, 1320, 2160, 300),
        .descriptionBox = QRect(120, 1920, kCeoBorraWidth - 240, 300),
        .boxFontSize = 0,
        .keyLine = QRect(120, 2340, kCeoBorraWidth - 240, 270),
        .keyLineName = "Lbl_Opciones",
    };
}

}  // namespace

Frm_CeoBorra::Frm_CeoBorra() : forms::RecordDeletion(deletionDesign()) {}

forms::RecordList& Frm_CeoBorra::list() {
    return ui::defaultInstance<Frm_CaldoriaLista>();
}

// The count is that of the CeoMercosur delete alone, so 0 means no certificate had that key, even
// if article or norm rows went. An empty optional means the delete failed and the clerk has
// already been told.
std::optional<qint32> Frm_CeoBorra::deleteRecord(const QString& key) {
    try {
        qint32 rows = 0;
        enTransaccion([&] {
            const automation::Object& db = module().gDbPlanillas;
            // Dependent rows go before the certificate's own row, so that at no step does an
            // article or norm refer to a certificate already gone.
            ejecutar(db, QStringLiteral("DELETE FROM Articulos WHERE IdCeo = ?"), {key});
            ejecutar(db, QStringLiteral("DELETE FROM CeoNormas WHERE IdCeo = ?"), {key});
            rows = ejecutar(db, QStringLiteral("DELETE FROM CeoMercosur WHERE IdCeo = ?"), {key});
        });
        return rows;
    } catch (const vb::Error& e) {
        ui::MsgBox(
            QStringLiteral("No se pudo eliminar el certificado ") + key +
                QStringLiteral("; quedó completo, con sus artículos y normas.\r\n\r\nError ") +
                e.description() + QStringLiteral("\r\n Frm_CeoBorra [BorrarRegistro] "),
            ui::vbOKOnly | ui::vbExclamation);
        return std::nullopt;
    }
}

bool Frm_CeoBorra::BorrarRegistro(const QString& key) {
    return deleteRecord(key).value_or(0) > 0;
}

}  // namespace caldoria
