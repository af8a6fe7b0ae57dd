#include "caldoria/Frm_CeoBorra.h"

#include <QLabel>
#include <QLineEdit>

#include "caldoria/Controls.h"
#include "caldoria/Frm_CaldoriaLista.h"
#include "caldoria/Mod_Main.h"
#include "ui/FlexGrid.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/VbError.h"

namespace caldoria {

namespace {
constexpr int kCeoBorraWidth = 5985 - 90;
constexpr quint32 kRed = 0x0000C0;
}  // namespace

Frm_CeoBorra::Frm_CeoBorra() {
    setObjectName(QStringLiteral("Frm_CeoBorra"));
    setCaption(QStringLiteral("Confirmar acción de usuario"));
    setKeyPreview(true);
    setBorderStyle(FixedSingle);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterOwner);
    setClientSizeTwips(kCeoBorraWidth, 3105 - 420);
    bandaTitulo(this, kCeoBorraWidth, QStringLiteral("Eliminar..."), kRed);
    ui::setBackColor(this, 0xC0C0C0);
    QLabel* question = etiqueta(this,
                                QStringLiteral("Esta seguro de borrar el registro "
                                               "seleccionado: "),
                                120, 780, kCeoBorraWidth - 240, 240, "Label1");
    question->setFont(ui::vbFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    etiqueta(this, QStringLiteral("Id Operación:"), 120, 1080, 2000, 240);
    etiqueta(this, QStringLiteral("Estado:"), 2400, 1080, 2000, 240);
    etiqueta(this, QStringLiteral("Descripción:"), 120, 1680, 2000, 240);
    txt_IdOperacion = caja(this, "txt_IdOperacion", 120, 1320, 2160, 300);
    txt_Estado = caja(this, "txt_Estado", 2400, 1320, 2160, 300);
    txt_Descripcion = caja(this, "txt_Descripcion", 120, 1920, kCeoBorraWidth - 240, 300);
    for (QLineEdit* box : {txt_IdOperacion, txt_Estado, txt_Descripcion}) {
        box->setReadOnly(true);
        ui::setBackColor(box, 0xE0E0E0);
    }
    txt_IdOperacion->setAlignment(Qt::AlignCenter);
    txt_Estado->setAlignment(Qt::AlignCenter);
    lineaTeclas(this, QStringLiteral("[ESC]  Salir / Cancelar  -  [ENTER]   ELIMINAR"), 120, 2340,
                kCeoBorraWidth - 240, kRed);
}

void Frm_CeoBorra::Form_Activate() {
    try {
        ui::FlexGrid* grid = ui::defaultInstance<Frm_CaldoriaLista>().Msfg_ListadoPrl;
        const int row = grid->Row();
        if (row > 0) {
            txt_Descripcion->setText(u' ' + grid->TextMatrix(row, 1));
            txt_IdOperacion->setText(grid->TextMatrix(row, 0));
            txt_Estado->setText(grid->TextMatrix(row, 3));
        }
    } catch (const vb::Error& e) {
        mostrarError(e.description(), QStringLiteral(" Frm_CeoBorra [Form_Activate] "));
    }
}

void Frm_CeoBorra::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    try {
        if (keyCode == ui::vbKeyReturn) {
            keyCode = 0;
            EliminarBoleta();
        } else if (keyCode == ui::vbKeyEscape) {
            keyCode = 0;
            Unload();
        }
    } catch (const vb::Error& e) {
        mostrarError(e.description(), QStringLiteral(" Frm_CeoBorra [Form_KeyDown] "));
    }
}

std::optional<qint32> Frm_CeoBorra::borrar(const QString& key) {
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
    return borrar(key).value_or(0) > 0;
}

void Frm_CeoBorra::EliminarBoleta() {
    try {
        const std::optional<qint32> rows = borrar(txt_IdOperacion->text());
        if (!rows)
            return;  // said already; the certificate is whole
        if (*rows > 0) {
            CargarListaCertificados();
            Unload();
        } else {
            ui::MsgBox(QStringLiteral("vacio"), ui::vbOKOnly);
        }
    } catch (const vb::Error& e) {
        mostrarError(e.description(), QStringLiteral(" Frm_CeoBorra [EliminarBoleta] "));
    }
}

}  // namespace caldoria
