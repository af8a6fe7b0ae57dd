/*
 * Offers callers a modal client list and hands back the client chosen in it, with everything kept
 * in the module state behind state() instead of in the object. Construction fills the three
 * service slots; a caller may then swap the manager or set flags, and either show method empties
 * the current client before the list opens. The read-only properties thus answer blanks and zeros
 * until the windows write a client.
 */
#include "tandrell/clListado.h"

#include "automation/CreateObject.h"
#include "automation/Value.h"
#include "formkit/HostSettings.h"
#include "paths/Paths.h"
#include "tandrell/FrmABMClientes.h"
#include "tandrell/basGlobalDeclaracion.h"
#include "tandrell/clModificar.h"
#include "vb/VbError.h"

namespace tandrell {

using automation::Arg;
using automation::CreateObject;

clListado::clListado() {
    releaseServicesAtEnd();
    ModuleState& s = state();
    // The slots fill in this order, so an error creating a later object leaves the new earlier
    // ones already in the shared state.
    s.gv_GVM = CreateObject(QStringLiteral("Grendwall.GVMMain"));
    s.gv_Orlwenn = CreateObject(QStringLiteral("Orlwenn.cMain"));
    s.gv_Jessamy = CreateObject(QStringLiteral("Jessamy.MAIN"));
}

void clListado::OwnerForm(const QVariant& value) {
    Q_UNUSED(value);
}

void clListado::BaseDatos(const QString& value) {
    state().gv_BaseDatos = baseDatosValue(value);
}

QString clListado::Cliente_Nombre() const {
    return state().cliente.nombre;
}
QString clListado::Cliente_Cuit() const {
    return state().cliente.cuit;
}
QString clListado::Cliente_Domicilio() const {
    return state().cliente.domicilio;
}
QString clListado::Cliente_EMail() const {
    return state().cliente.email;
}
double clListado::Cliente_Regalias() const {
    return state().cliente.regalias;
}
double clListado::Cliente_AjustexVinculacion() const {
    return state().cliente.ajusteVinculacion;
}

void clListado::Seleccionar(bool value) {
    state().gv_Seleccionar = value;
}

void clListado::OrigenCorvane(bool value) {
    state().gv_OrigenCorvane = value;
}

void clListado::SetDataConnection(QVariant& p_GVM) {
    ModuleState& s = state();
    s.gv_GVM = automation::Value(p_GVM).toObject();
    QVariant manager = QVariant::fromValue(s.gv_GVM);
    // Replacing gv_GVM does not by itself tell the listings library, so the new manager is handed
    // to it as well.
    s.gv_Orlwenn.call(QStringLiteral("SetDataAccess"), {Arg::byRef(manager)});
}

void clListado::MostrarListado(const QVariant& frm, const QVariant& Refresco) {
    Q_UNUSED(frm);
    Q_UNUSED(Refresco);
    int step = 20;
    try {
        ModuleState& s = state();
        // This throw lands in the handler below, so it leaves as 11111 with "LINEA 20", not as 91.
        if (s.gv_GVM.isNothing())
            throw vb::Error::standard(91);
        // An empty path marks a manager with no settings yet. One that has a path skips steps 30
        // to 50 and keeps what it loaded.
        if (s.gv_GVM.get(QStringLiteral("setParametersPath")).toString().isEmpty()) {
            step = 30;
            s.gv_GVM.let(QStringLiteral("setParametersPath"),
                         paths::concat(forms::hostFolder(), QStringLiteral("GrendwallConfig.ini")));
            step = 40;
            s.gv_GVM.call(QStringLiteral("LoadParameters"));
            step = 50;
            QVariant manager = QVariant::fromValue(s.gv_GVM);
            s.gv_Orlwenn.call(QStringLiteral("SetDataAccess"), {Arg::byRef(manager)});
        }
        step = 70;
        s.cliente.clear();
        // The address of step goes along so that the list can move the number on, and the handler
        // below then reports a position inside it.
        step = 110;
        showClientList(&step);
    } catch (const vb::Error& e) {
        throw vb::Error(11111,
                        e.description() + QStringLiteral(" - LINEA ") + QString::number(step),
                        QStringLiteral("TANDRELL.clListado.MostrarListado::") + e.source());
    }
}

void clListado::MostrarListadoEx() {
    // No parameters are loaded here, so the manager must be ready beforehand, through
    // SetDataConnection or an earlier MostrarListado.
    state().cliente.clear();
    showClientList(nullptr);
}

QObject* createClass(const QString& className) {
    // Names match whatever their capitals. The object has no parent, so it belongs to the caller;
    // an unknown name gives null.
    if (className.compare(QLatin1String("clListado"), Qt::CaseInsensitive) == 0)
        return new clListado;
    if (className.compare(QLatin1String("clModificar"), Qt::CaseInsensitive) == 0)
        return new clModificar;
    return nullptr;
}

}  // namespace tandrell
