/*
 * Reads one client by CUIT and shows it in the modify window, turning a vb::Error into a message
 * box. The row is read before the window is asked for, so an unknown CUIT never brings one up.
 */
#include "tandrell/clModificar.h"

#include "tandrell/FrmModCliente.h"
#include "tandrell/basGlobalDeclaracion.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

namespace tandrell {

void clModificar::BaseDatos(const QString& value) {
    state().gv_BaseDatos = baseDatosValue(value);
}

void clModificar::Mostrar() {
    try {
        if (state().gv_Jessamy.isNothing())
            throw vb::Error::standard(91);
        const automation::Object rs =
            query(QStringLiteral("PERSONAL"),
                  QStringLiteral("SELECT * FROM clientes WHERE cuit = ?"), {cuit_});
        if (rs.isNothing())
            return;
        FrmModCliente& window = ui::defaultInstance<FrmModCliente>();
        try {
            window.loadClient(rs);
        } catch (...) {
            // Without this the shared default instance would stay loaded half filled; the rethrow
            // then takes the error to the box below.
            ui::unload<FrmModCliente>();
            throw;
        }
        window.Show(ui::vbModal);
    } catch (const vb::Error& e) {
        ui::MsgBox(QStringLiteral("%1 - %2\r\n\r\nSección TANDRELL.clModificar.Mostrar")
                       .arg(e.number())
                       .arg(e.description()),
                   ui::vbCritical);
    }
}

}  // namespace tandrell
