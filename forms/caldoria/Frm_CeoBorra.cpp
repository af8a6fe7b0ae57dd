#include "caldoria/Frm_CeoBorra.h"

#include "caldoria/Frm_CaldoriaLista.h"
#include "caldoria/Mod_Main.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

namespace caldoria {

namespace {

constexpr int kCeoBorraWidth = 5985 - 90;

forms::RecordDeletionDesign design() {
    return {
        "Frm_CeoBorra",
        QStringLiteral("Certificados de Origen"),
        kCeoBorraWidth,
        3105 - 420,
        QRect(120, 780, kCeoBorraWidth - 240, 240),
        "Label1",
        true,
        QRect(120, 1080, 2000, 240),
        QRect(2400, 1080, 2000, 240),
        QRect(120, 1680, 2000, 240),
        QRect(120, 1320, 2160, 300),
        QRect(2400, 1320, 2160, 300),
        QRect(120, 1920, kCeoBorraWidth - 240, 300),
        0,
        QRect(120, 2340, kCeoBorraWidth - 240, 270),
        "Lbl_Opciones",
    };
}

}  // namespace

Frm_CeoBorra::Frm_CeoBorra() : forms::RecordDeletion(design()) {}

forms::RecordList& Frm_CeoBorra::list() {
    return ui::defaultInstance<Frm_CaldoriaLista>();
}

std::optional<qint32> Frm_CeoBorra::deleteRecord(const QString& key) {
    try {
        qint32 rows = 0;
        enTransaccion([&] {
            const automation::Object& db = module().gDbPlanillas;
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
