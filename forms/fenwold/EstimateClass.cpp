/*
 * Turns the calls of a host program into changes of the module's state and opens one of two modal
 * windows. The objects keep no data of their own: client texts and access object go to state(), so
 * objects alive together share them and the last value set stands. The access object has to be
 * connected, or replaced by the caller's own, before anything looks up a tariff through it.
 */
#include "fenwold/EstimateClass.h"

#include "automation/CreateObject.h"
#include "automation/Value.h"
#include "fenwold/Global.h"
#include "fenwold/frmEXPO.h"
#include "fenwold/frmIMPO.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

namespace fenwold {

EstimateClass::EstimateClass() {
    state().gObjDB = automation::CreateObject(QStringLiteral("Plimsoy.clManejo"));
}

EstimateClass::~EstimateClass() {
    state().gObjDB.reset();
}

void EstimateClass::BasedeDatos(const QString& value) {
    state().baseDeDatos = value;
}

void EstimateClass::NombreCliente(const QString& value) {
    state().gNombreCliente = value;
}

void EstimateClass::EMAILCliente(const QString& value) {
    state().gEMAILCliente = value;
}

bool EstimateClass::ConectarDB() {
    try {
        ModuleState& s = state();
        // The module's one access object can be gone here although this instance made one, because
        // the end of another instance resets it.
        if (s.gObjDB.isNothing())
            s.gObjDB = automation::CreateObject(QStringLiteral("Plimsoy.clManejo"));
        s.gObjDB.call(QStringLiteral("Conectar"));
        return s.gObjDB.get(QStringLiteral("EstadoConexion")).toBool();
    } catch (const vb::Error& e) {
        ui::MsgBox(QStringLiteral("%1 / %2\r\n\r\nFenwoldxDLL.clEXPO.ConectarDB")
                       .arg(e.number())
                       .arg(e.description()),
                   ui::vbCritical);
        return false;
    }
}

void EstimateClass::Mostrar() {
    showWindow();
}

void EstimateClass::setCorvaneConn(const QVariant& p_Conn) {
    // A value that holds no object leaves the current access object in place.
    const automation::Object conn = automation::Value(p_Conn).toObject();
    if (!conn.isNothing())
        state().gObjDB = conn;
}

namespace {

// A window whose load failed (its preview could not be created) is not opened, and the
// failure goes to the caller; it is unloaded, so the next Mostrar loads it afresh instead of
// showing a window without its preview.
template <class Window>
void showEstimate() {
    try {
        ui::defaultInstance<Window>().Show(ui::vbModal);
    } catch (...) {
        ui::unload<Window>();
        throw;
    }
}

}  // namespace

void clIMPO::showWindow() {
    showEstimate<frmIMPO>();
}

void clEXPO::showWindow() {
    showEstimate<frmEXPO>();
}

// The class name is matched in any letter case, and an unknown one gives null. The new object has
// no parent, so its receiver owns it.
QObject* createClass(const QString& className) {
    if (className.compare(QLatin1String("clIMPO"), Qt::CaseInsensitive) == 0)
        return new clIMPO;
    if (className.compare(QLatin1String("clEXPO"), Qt::CaseInsensitive) == 0)
        return new clEXPO;
    return nullptr;
}

}  // namespace fenwold
