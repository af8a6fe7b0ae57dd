/*
 * Opens, places, closes and finds the program's windows on behalf of the rest of the shell.
 * Editors are reached through the registry by the window name in the type's data, and their
 * controls by name, so this code needs no editor class. The type table thus decides which editor
 * opens and how it is titled.
 */
#include "shell/Windows.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>

#include "shell/BarraEspera.h"
#include "shell/CertificateTypes.h"
#include "shell/ConsultaFormularios.h"
#include "shell/EditorRegistry.h"
#include "shell/Gestion.h"
#include "shell/MDI.h"
#include "shell/frmImpresora.h"
#include "shell/frmPeticionDatos.h"
#include "shell/frmPeticionInterno.h"
#include "ui/MdiForm.h"
#include "ui/Tag.h"
#include "ui/Twips.h"

namespace shell {

void ubicarEnMDI(ui::Form* window) {
    ui::MdiForm* frame = ui::MdiForm::current();
    if (!frame) {
        return;
    }
    // Before the frame is first laid out its client area has no size yet: it is the frame
    // less its left pane and its status bar.
    QSize area = frame->clientAreaSizeTwips();
    if (area.width() <= 0 || area.height() <= 0 || !frame->isVisible()) {
        // Height is worked out in pixels, because the status bar's hint is in pixels, and
        // converted to twips at the end. The left pane's width is already in twips, so it is
        // subtracted after the conversion.
        int height = frame->height();
        if (QStatusBar* bar = frame->findChild<QStatusBar*>()) {
            height -= bar->sizeHint().height();
        }
        area = QSize(ui::pxToTwips(frame->width()) - MDI::kAnchoPicture1, ui::pxToTwips(height));
    }
    window->setGeometryTwips(0, 0, area.width(), area.height());
}

void abrirEditor(int tipo, bool guardado, const QString& numero, const QString& nombre) {
    const DatosTipo& datos = datosTipo(tipo);
    // An unknown type, or an editor with no way to get an instance, ends the call silently:
    // nothing is opened and the caller is not told.
    if (datos.codigo == 0) {
        return;
    }
    const AccesoEditor acceso = accesoEditor(datos.ventana);
    if (!acceso.instancia) {
        return;
    }
    ui::Form* editor = acceso.instancia();
    setTextoDe(controlDe(editor, QStringLiteral("lblTitulo")),
               guardado ? datos.tituloGuardado : datos.tituloNuevo);
    if (datos.encabezado != Encabezado::Ninguno) {
        setTextoDe(controlDe(editor, QStringLiteral("labTitDen")), encabezado(datos.encabezado));
    }
    if (QWidget* nombreBox = controlDe(editor, QStringLiteral("Campo0"))) {
        // The Tag is written for a new certificate too, as an empty text, so that no earlier
        // number stays in it. The editor tells a saved certificate from a new one by this Tag.
        ui::setTag(nombreBox, guardado ? numero : QString());
        setTextoDe(nombreBox, guardado ? numero : nombre);
    }
    if (datos.dibujo != 0) {
        // The number picks the control by name: 3 shows "Picture3". Zero means the type has no
        // picture.
        if (QWidget* dibujo = controlDe(editor, QStringLiteral("Picture%1").arg(datos.dibujo))) {
            dibujo->setVisible(true);
        }
    }
    editor->Show();
}

void descargarListaYEditores() {
    ui::unload<ConsultaFormularios>();
    // The names must match those in the registry. A name without an unload function is skipped, so
    // a new editor has to be added to this list to be closed here.
    for (const char* ventana :
         {"Certificados", "Certificado_ALADI", "Certificado_CAN", "Certificado_Extrazona",
          "Certificado_SGP_A", "SCO_Formulario_B", "CertificadosComercio"}) {
        if (const AccesoEditor acceso = accesoEditor(QString::fromLatin1(ventana));
            acceso.descargar) {
            acceso.descargar();
        }
    }
}

void descargarVentanas() {
    // The main window goes last, because the other windows open inside it.
    descargarListaYEditores();
    ui::unload<frmPeticionInterno>();
    ui::unload<frmPeticionDatos>();
    ui::unload<frmImpresora>();
    ui::unload<BarraEspera>();
    ui::unload<Gestion>();
    ui::unload<MDI>();
}

void alternarListaNormas(int tipo) {
    QString ventana;
    switch (tipo) {
        // Only these types have a norm list to toggle; for the others the key does nothing.
        case TipoMercosur:
        case TipoBolivia:
        case TipoChile:
        case TipoALADI:
        case TipoCAN:
            ventana = datosTipo(tipo).ventana;
            break;
        default:
            return;
    }
    const AccesoEditor acceso = accesoEditor(ventana);
    if (QWidget* list = acceso.instancia
                            ? controlDe(acceso.instancia(), QStringLiteral("lvDescrip"))
                            : nullptr) {
        // isHidden looks at the list's own flag, while isVisible would also be false whenever a
        // parent is not shown, for instance on an unselected tab, and the toggle would then never
        // hide it.
        list->setVisible(list->isHidden());
    }
}

ui::Form* ventanaConFoco() {
    QWidget* focus = QApplication::focusWidget();
    // Climbs from the focused widget to the first form around it. Without one, the active frame
    // answers with its active child or itself, and after that the application's active window,
    // which gives null when it is not one of the program's forms.
    for (QWidget* w = focus; w; w = w->parentWidget()) {
        if (auto* form = qobject_cast<ui::Form*>(w)) {
            // The frame itself holds the focus only when no child has it.
            if (auto* frame = qobject_cast<ui::MdiForm*>(form); frame && frame->activeChild()) {
                return frame->activeChild();
            }
            return form;
        }
    }
    if (ui::MdiForm* frame = ui::MdiForm::current(); frame && frame->isActiveWindow()) {
        return frame->activeChild() ? frame->activeChild() : frame;
    }
    return qobject_cast<ui::Form*>(QApplication::activeWindow());
}

}  // namespace shell
