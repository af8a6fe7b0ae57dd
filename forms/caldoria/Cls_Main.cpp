/*
 * Entry point for the host, which hands over folders, printer, connections and a certificate id
 * through the setters and then calls IniciaProyecto or Main. Main reads those values from the
 * shared module state, so the setters must come first. It shows the certificate list and, given an
 * id, opens the entry window modally: on the stored certificate if there is one, otherwise on
 * newly loaded data once NuevoRegistro has accepted it.
 */
#include "caldoria/Cls_Main.h"

#include "automation/Value.h"
#include "caldoria/Frm_CaldoriaLista.h"
#include "caldoria/Frm_CargaDatos.h"
#include "caldoria/Frm_GuardaDatos.h"
#include "caldoria/Mod_Main.h"
#include "formkit/ErrorTrap.h"
#include "paths/Paths.h"

namespace caldoria {

Cls_Main::Cls_Main() {
    // The module state is shared, so an id left by an earlier object would otherwise open that
    // certificate again.
    module().gCdoData.clear();
}

void Cls_Main::IniciaProyecto() {
    Main();
}

void Cls_Main::Main() {
    ModuleState& m = module();
    const bool done = forms::trapErrors(QStringLiteral(" Cls_Main [Sub Main] "), [&m] {
        m.createServices(QString(), QStringLiteral("Jessamy.Main"), QString());
        crearBasePlanillas();
        m.gDbPlanillas = forms::ownConnection(cadenaPlanillas());
        PrepararTablas();
        Frm_CaldoriaLista& list = ui::defaultInstance<Frm_CaldoriaLista>();
        list.Show();
        list.raise();
        list.activateWindow();
        CargarListaCertificados();
        if (m.gCdoData.isEmpty())
            return;
        if (!consulta(m.gDbPlanillas,
                      QStringLiteral("SELECT IdCeo FROM CeoMercosur WHERE IdCeo = ?"), {m.gCdoData})
                 .isNothing()) {
            CargarDatosAPlanilla(m.gCdoData);
            ui::defaultInstance<Frm_CargaDatos>().Show(ui::vbModal);
            return;
        }
        m.gImportando = true;
        // One connection from the host is enough to skip opening our own; both are then taken as
        // given, even if the other holds nothing.
        if (m.gConeccionPER.isNothing() && m.gConeccionINT.isNothing()) {
            m.gConexionesHost = false;
            m.gDbInterno = forms::ownConnection(cadenaInterno());
            m.gDbPersonal = forms::ownConnection(cadenaPersonal());
        } else {
            m.gConexionesHost = true;
            m.gDbPersonal = m.gConeccionPER;
            m.gDbInterno = m.gConeccionINT;
        }
        LoadFromCorvane();
        QString description = QStringLiteral("[ ") + m.gIdCeo + QStringLiteral(" ] - [ Corvane ]");
        if (!ui::defaultInstance<Frm_GuardaDatos>().NuevoRegistro(description))
            return;
        CargarDatosADb(m.gIdCeo);
        CargarGrillaArticulos();
        Frm_CargaDatos& entry = ui::defaultInstance<Frm_CargaDatos>();
        // Has to come before Show, which as modal returns only once the window closes.
        entry.CargaNorma();
        entry.Show(ui::vbModal);
    });
    if (!done)
        m.gImportando = false;
}

void Cls_Main::DBDIR(const QString& value) {
    module().setDbFolder(value, forms::ComponentContext::FolderForm::WithBackslash);
}

void Cls_Main::FRMDIR(const QString& value) {
    module().setFormsFolder(value);
}

void Cls_Main::CdoData(const QString& value) {
    // Empty text keeps the id already set.
    if (!value.isEmpty())
        module().gCdoData = value;
}

void Cls_Main::PRGPRINTER(const QString& value) {
    module().setPrinterName(value);
}

void Cls_Main::DBCorvane(const QString& value) {
    // Empty: the component's own folder.
    ModuleState& m = module();
    m.gDBCorvane = m.withBackslash(value.isEmpty() ? paths::pluginFolder() : value);
}

void Cls_Main::Coneccion(const QVariant& ExtConeccionPER, const QVariant& ExtConeccionINT) {
    // A value that holds no object raises 13 to the host.
    module().gConeccionPER = automation::Value(ExtConeccionPER).toObject();
    // PER is already stored at this point, so a failure on INT leaves the new PER in place.
    module().gConeccionINT = automation::Value(ExtConeccionINT).toObject();
}

QObject* createClass(const QString& className) {
    // Letter case does not matter; the new object has no parent, and other names give null.
    if (className.compare(QLatin1String("Cls_Main"), Qt::CaseInsensitive) == 0)
        return new Cls_Main;
    return nullptr;
}

}  // namespace caldoria
