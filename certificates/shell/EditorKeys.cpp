/*
 * Turns a key press in a certificate editor into its action. The caller passes its window, its tab
 * strip and two callbacks, so the dispatch keeps no state and knows no concrete editor. Codes
 * outside the switch do nothing, and since the code comes by value the caller's own key variable
 * stays unchanged.
 */
#include "shell/EditorKeys.h"

#include "shell/ConsultaFormularios.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"
#include "ui/TabStrip.h"
#include "ui/VbKeys.h"

namespace shell {

void despacharTeclaEditor(ui::Form& editor, ui::TabStrip* pestanas, int keyCode,
                          const AccionesTeclado& acciones) {
    switch (keyCode) {
        case ui::vbKeyEscape:
            if (ui::MsgBox(QStringLiteral("¿Está seguro que desea cancelar la operación?"),
                           ui::vbYesNo | ui::vbExclamation,
                           QStringLiteral("Cancelar carga")) == ui::vbYes) {
                // The editor is unloaded before the list is shown, and `editor` is not touched
                // again after this.
                editor.Unload();
                ui::defaultInstance<ConsultaFormularios>().Show();
            }
            break;
        case ui::vbKeyPageUp:
            // Tabs count from 0: on tab 0 the test gives -1 and nothing moves. With three tabs,
            // Page Down stops at 2.
            if (pestanas && pestanas->Tab() - 1 >= 0) {
                pestanas->setTab(pestanas->Tab() - 1);
            }
            break;
        case ui::vbKeyPageDown:
            if (pestanas && pestanas->Tab() + 1 < pestanas->Tabs()) {
                pestanas->setTab(pestanas->Tab() + 1);
            }
            break;
        case ui::vbKeyF11:
            if (acciones.guardar) {
                acciones.guardar();
            }
            break;
        case ui::vbKeyF12:
            if (acciones.imprimir) {
                acciones.imprimir();
            }
            break;
        default:
            break;
    }
}

}  // namespace shell
