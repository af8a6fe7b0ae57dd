/*
 * Opens the shared new-client window modally, lowering gv_ClienteNuevo first so that a true left
 * by an earlier showing does not survive.
 */
#include "tandrell/clNuevo.h"

#include "tandrell/FrmNewCliente.h"
#include "tandrell/basGlobalDeclaracion.h"

namespace tandrell {

void clNuevo::BaseDatos(const QString& value) {
    state().gv_BaseDatos = baseDatosValue(value);
}

void clNuevo::MostrarNuevo() {
    state().gv_ClienteNuevo = false;
    ui::defaultInstance<FrmNewCliente>().Show(ui::vbModal);
}

}  // namespace tandrell
