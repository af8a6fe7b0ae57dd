/*
 * Runs the two windows of the document editor one after the other and passes the host's settings
 * to them. Everything is kept in the shared module() state, not in the object: the setters store
 * there, the constructor puts the helper objects there, and the windows read from there. The host
 * must set the base folder before calling Mostrar. The list window hands its result on through
 * gDocumento.
 */
#include "halvorne/clMain.h"

#include "automation/CreateObject.h"
#include "halvorne/frmFiles.h"
#include "halvorne/frmMain.h"
#include "halvorne/modGlobal.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"
#include "vb/Constants.h"
#include "vb/VbError.h"

namespace halvorne {

clMain::clMain() {
    modGlobal& m = module();
    m.sistema = automation::CreateObject(QStringLiteral("Murrowin.clSistema"));
    m.manejo = automation::CreateObject(QStringLiteral("Murrowin.clManejo"));
}

// The connection is the caller's: it is not held past the object it was handed to.
clMain::~clMain() {
    module().Conexion.reset();
}

void clMain::Mostrar() {
    modGlobal& m = module();
    try {
        // Without a base folder the documents would land in a folder "out" at the root of
        // the drive.
        if (m.ubicacion.trimmed().isEmpty() || m.ubicacion == QLatin1String("\\")) {
            ui::MsgBox(QStringLiteral("No se ha indicado la carpeta de los documentos; "
                                      "verifique la configuración."),
                       ui::vbCritical);
            return;
        }
        if (m.ini.isNothing())
            m.ini = automation::CreateObject(QStringLiteral("Kettrin.clINI"));
        // Cleared so that an earlier choice cannot open the editor. The list is unloaded first so
        // that it starts afresh and reads the folder again.
        m.gDocumento.clear();
        ui::unload<frmFiles>();
        ui::defaultInstance<frmFiles>().Show(ui::vbModal);
        // The modal Show has returned, so gDocumento now holds the choice; empty means the clerk
        // left without one.
        if (!m.gDocumento.isEmpty()) {
            ui::unload<frmMain>();
            ui::defaultInstance<frmMain>().Show(ui::vbModal);
        }
    } catch (const vb::Error& e) {
        ui::MsgBox(e.description() + vb::vbCrLf + vb::vbCrLf + QString::number(e.number()) +
                       QStringLiteral(" - Seccion [Halvorne.clMain.Mostrar]"),
                   ui::vbCritical);
    }
}

QString clMain::ubicacionPath() const {
    return module().ubicacion;
}

void clMain::setUbicacionPath(const QString& value) {
    module().ubicacion = value;
}

QString clMain::ubicacionDB() const {
    return module().ubicacionDB;
}

void clMain::setUbicacionDB(const QString& value) {
    module().ubicacionDB = value;
}

automation::Object clMain::conexion() const {
    return module().Conexion;
}

void clMain::setConexion(const automation::Object& value) {
    module().Conexion = value;
}

// Matches the name in any letter case and gives null for other names. The new object has no
// parent, so the receiver must dispose of it.
QObject* createClass(const QString& className) {
    if (className.compare(QLatin1String("clMain"), Qt::CaseInsensitive) == 0)
        return new clMain;
    return nullptr;
}

}  // namespace halvorne
