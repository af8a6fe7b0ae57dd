/*
 * Turns the text of a menu row into the launch of its form. Lanzar looks the text up in kFilas and
 * calls the row's procedure, and nearly all procedures run their steps inside lanzar, which
 * handles the errors. They take the printer, font size and data-access manager from
 * Formularios::estado(), so start-up must have filled it. Inside a launch the settings and
 * connection are handed over before the show call, and the object is released after it.
 */
#include "formularios/Lanzamientos.h"

#include <QLineEdit>
#include <functional>
#include <utility>

#include "automation/CreateObject.h"
#include "formularios/Configuracion.h"
#include "formularios/ErrorBoxes.h"
#include "formularios/Formularios.h"
#include "paths/Paths.h"
#include "settings/Settings.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

using automation::Arg;
using automation::Object;

namespace frmMain {

namespace {

using Formularios::estado;

struct Fila {
    const char* texto;
    void (*lanzar)();
};

// Gives a row that is known but launches nothing a real function, because Lanzar calls the pointer
// without a null check.
void nada() {}

// The texts must match the lines of the menu files character for character, capitals included. If
// a text were repeated, the first row would win.
const Fila kFilas[] = {
    {"SENASA 19/02", mnudocsenasa},
    {"OM1993", mnuOM1993},
    {"Boleta de Deposito", mnuboldep},
    {"Pirelda", mnuPirelda},
    {"Certif Origen - MERCOSUR", mnuCertificados},
    {"Solicitud Particular", mnu_brovel},
    {"Mineria", mnu_mineria},
    {"Importacion Fenwold", mnuFenwoldImpo},
    {"Exportacion Fenwold", mnuFenwoldExpo},
    {"Importacion", nada},
    {"Exportacion", mnuExportacion},
};

// The connection object the manager lends for an entity (error 91 without a manager).
Object conexion(const QString& entidad) {
    if (estado().gvm.isNothing())
        throw vb::Error::standard(vb::kObjectVariableNotSet);
    return estado().gvm.call(QStringLiteral("getDataConnectionByEntity"), {entidad}).toObject();
}

// Gives the manager itself, for the mining launch that has to switch its parameters; the other
// launches need only a connection from it.
Object manager() {
    if (estado().gvm.isNothing())
        throw vb::Error::standard(vb::kObjectVariableNotSet);
    return estado().gvm;
}

// Errors pass two levels. The inner catch keeps only the component that is not registered and
// rethrows the rest to trapFunction, which gets the procedure's name and the step. That step is
// shared by reference, so each procedure must set it before the action it numbers.
void lanzar(const char* procedimiento, const std::function<void(int& step)>& pasos) {
    int step = 0;
    launcher::trapFunction(QString::fromLatin1(procedimiento), launcher::Place::frmMain, step, [&] {
        try {
            pasos(step);
        } catch (const vb::Error& e) {
            // A component that is not registered at all is a row of the menu that this
            // installation lacks, as the host console says; one that is registered but will
            // not load is a fault, and its box says why.
            if (e.number() != vb::kCannotCreateObject ||
                e.description() != vb::standardDescription(vb::kCannotCreateObject))
                throw;
            // Reached only when both the number and the description are the standard ones. The
            // same number with another description has already been rethrown.
            ui::MsgBox(QStringLiteral("El componente %1 no está instalado.").arg(e.source()),
                       ui::vbExclamation, launcher::programTitle());
        }
    });
    // A launch that failed half-way must not leave its object behind: releasing it later, after
    // the next launch has set the shared services up, would tear them down under that launch.
    estado().compartido.reset();
}

// The shared reference is released before the next object is made, so the old object's
// termination never runs after the new one's start.
Object& nuevoCompartido(const QString& identificador) {
    Object& o = estado().compartido;
    o.reset();
    // If the creation throws, the shared reference stays empty, because the old object is already
    // gone.
    o = automation::CreateObject(identificador);
    return o;
}

// Reads back the folder that LeerConfiguracionRegistro stored with its trailing separator, which
// is why callers append "db/..." or "forms/" directly.
QString ubicacion() {
    return settings::GetSetting(QStringLiteral("VELTROPOPUP"), QStringLiteral("DEFAULT"),
                                QStringLiteral("UBICACION"));
}

// Points the manager back at the launcher's connection INI however the mining launch ends:
// a launch that fails after the switch must not leave every later entry on the host's INI.
class VueltaAlIniPropio {
public:
    // Copying is forbidden because each copy would restore the INI again when it is destroyed.
    explicit VueltaAlIniPropio(Object gvm) : gvm_(std::move(gvm)) {}
    VueltaAlIniPropio(const VueltaAlIniPropio&) = delete;
    VueltaAlIniPropio& operator=(const VueltaAlIniPropio&) = delete;
    // Acts only when volver has not been called, that is, when the launch left its block early. It
    // may run while another error is unwinding, where a second exception leaving the destructor
    // would end the process.
    ~VueltaAlIniPropio() {
        if (pendiente_) {
            try {
                volver();
            } catch (const vb::Error&) {
                // The launch's own error is what the box reports.
            }
        }
    }
    // The restore on the normal road, whose errors are reported.
    void volver() {
        // Cleared before the calls: if one of them throws, the error reaches the box and the
        // destructor does not try the restore again.
        pendiente_ = false;
        gvm_.let(QStringLiteral("setParametersPath"), estado().rutaINI);
        gvm_.call(QStringLiteral("LoadParameters"));
    }

private:
    Object gvm_;
    bool pendiente_ = true;
};

// The import and export entries differ only in identifier and procedure name. The connection has
// to be handed over before ConectarDB, and that call comes before the window is shown.
void estimacion(const char* procedimiento, const QString& identificador) {
    lanzar(procedimiento, [&](int& step) {
        step = 20;
        Object o = automation::CreateObject(identificador);
        step = 30;
        o.call(QStringLiteral("setCorvaneConn"), {conexion(QStringLiteral("FENWOLD"))});
        step = 40;
        o.call(QStringLiteral("ConectarDB"));
        step = 50;
        o.call(QStringLiteral("Mostrar"));
        step = 60;
        o.reset();
    });
}

}  // namespace

QStringList textosConocidos() {
    QStringList out;
    for (const Fila& f : kFilas)
        out << QString::fromUtf8(f.texto);
    return out;
}

// A plain scan in table order that stops at the first match.
void Lanzar(const QString& texto) {
    for (const Fila& f : kFilas) {
        if (texto == QString::fromUtf8(f.texto)) {
            f.lanzar();
            return;
        }
    }
}

QString iniDelProductoHuesped() {
    return QStringLiteral("C:\\Archivos de programa\\Veltrosa\\GrendwallConfig.ini");
}

void mnudocsenasa() {
    lanzar("mnudocsenasa", [](int& step) {
        step = 20;
        Object o = automation::CreateObject(QStringLiteral("Wendrick.Aplicacion"));
        step = 30;
        o.let(QStringLiteral("TamañoFuente"), Arg(estado().gv_TAMFUENTE));
        step = 40;
        o.let(QStringLiteral("Impresora"), estado().gv_IMPRESORA);
        step = 50;
        // Takes what the configuration window's box holds at this moment, not what Config.ini
        // holds, so text not yet saved counts as well.
        o.let(QStringLiteral("Ubicación"), ui::defaultInstance<Configuracion>().txtOut->text());
        step = 60;
        o.call(QStringLiteral("Mostrar"));
        step = 70;
        o.reset();
    });
}

void mnuOM1993() {
    lanzar("mnuOM1993", [](int& step) {
        step = 20;
        Object o = automation::CreateObject(QStringLiteral("Halvorne.clMain"));
        step = 30;
        // An object goes through set, whereas plain values go through let, as with Set and Let in
        // Visual Basic.
        o.set(QStringLiteral("Conexion"), conexion(QStringLiteral("SYSTABLAS")));
        step = 40;
        o.let(QStringLiteral("UbicacionPath"), Formularios::carpetaConBarra());
        step = 50;
        o.call(QStringLiteral("Mostrar"));
        step = 60;
        o.reset();
    });
}

void mnuboldep() {
    lanzar("mnuboldep", [](int& step) {
        step = 20;
        // Must stay a reference: the reset at the end then empties the shared reference itself. If
        // a step throws first, lanzar empties it.
        Object& o = nuevoCompartido(QStringLiteral("Ostrabe.Cls_Main"));
        step = 40;
        o.call(QStringLiteral("setCorvaneConn"), {conexion(QStringLiteral("BOLDEP"))});
        o.let(QStringLiteral("FRMDIR"), Formularios::carpetaConBarra() + QStringLiteral("forms/"));
        step = 50;
        o.let(QStringLiteral("PRGPRINTER"), estado().gv_IMPRESORA);
        step = 60;
        o.call(QStringLiteral("IniciaProyecto"));
        step = 70;
        o.reset();
    });
}

void mnuPirelda() {
    lanzar("mnuPirelda", [](int& step) {
        step = 20;
        // Uses the same shared reference as mnuboldep, so starting either entry first releases
        // whatever the other had left there.
        Object& o = nuevoCompartido(QStringLiteral("Pirelda.Cls_Main"));
        step = 25;
        o.call(QStringLiteral("setCorvaneConn"), {conexion(QStringLiteral("PLANILLAS"))});
        step = 50;
        o.let(QStringLiteral("FRMDIR"), Formularios::carpetaConBarra() + QStringLiteral("Forms/"));
        step = 60;
        o.let(QStringLiteral("PRGPRINTER"), estado().gv_IMPRESORA);
        step = 70;
        o.call(QStringLiteral("IniciaProyecto"));
        step = 80;
        o.reset();
    });
}

// Starts a separate program and not a component, so it needs neither lanzar nor step numbers, and
// the launcher does not wait for it to end.
void mnuCertificados() {
    Formularios::IniciarPrograma(QStringLiteral("Certificados"),
                                 paths::withTrailingSeparator(paths::certificatesFolder()));
}

void mnu_brovel() {
    lanzar("mnu_brovel", [](int& step) {
        step = 20;
        Object o = automation::CreateObject(QStringLiteral("Brovel.clsMain"));
        step = 30;
        // A named, non-const variable, because it is passed by reference and must outlive the
        // call.
        QString base = ubicacion() + QStringLiteral("db/database.mdb");
        step = 40;
        o.call(QStringLiteral("Show"),
               {Arg::byRef(base), ubicacion() + QStringLiteral("forms/"), true});
        step = 50;
        o.reset();
    });
}

void mnu_mineria() {
    lanzar("mnu_mineria", [](int& step) {
        step = 0;
        Object sistema = automation::CreateObject(QStringLiteral("Murrowin.clSistema"));
        step = 20;
        // Created before the host's INI is looked for, so a missing mining component is reported
        // even where that INI is absent too.
        Object o = automation::CreateObject(QStringLiteral("Mineria.cls_Main"));
        const QString huesped = iniDelProductoHuesped();
        if (sistema.call(QStringLiteral("ExisteArchivo"), {huesped}).toBool()) {
            step = 30;
            Object gvm = manager();
            // Set up before the switch, so a failure in the very next lines already brings the
            // launcher's own INI back.
            VueltaAlIniPropio vuelta(gvm);
            gvm.let(QStringLiteral("setParametersPath"), huesped);
            // The reload has to come before conexion, which asks this same manager for INTERNOS
            // and needs the host's parameters in place.
            gvm.call(QStringLiteral("LoadParameters"));
            o.call(QStringLiteral("sCorvaneConn"), {conexion(QStringLiteral("INTERNOS"))});
            step = 40;
            o.call(QStringLiteral("Main"));
            step = 50;
            o.reset();
            // Called openly, after the form is released, so that an error in the restore is
            // reported; the destructor would swallow it.
            vuelta.volver();
        } else {
            step = 50;
            ui::MsgBox(QStringLiteral("Para usar este formulario debe tener el Corvane instalado"),
                       ui::vbOKOnly, launcher::programTitle());
            o.reset();
        }
    });
}

void mnuFenwoldImpo() {
    estimacion("mnuFenwoldImpo", QStringLiteral("oFenwold.clIMPO"));
}

void mnuFenwoldExpo() {
    estimacion("mnuFenwoldExpo", QStringLiteral("oFenwold.clEXPO"));
}

// Asks the manager for no connection, so it does not raise error 91 when the manager is missing.
// The component gets the launcher's folder, here without the trailing separator.
void mnuExportacion() {
    lanzar("mnuExportacion", [](int& step) {
        step = 20;
        Object o = automation::CreateObject(QStringLiteral("Mendrix.clMain"));
        step = 30;
        o.let(QStringLiteral("DBAPath"), QString());
        step = 40;
        o.let(QStringLiteral("INIPath"), Formularios::carpeta());
        step = 50;
        o.let(QStringLiteral("NROInte"), QStringLiteral("VELTROPOPUP"));
        step = 60;
        o.let(QStringLiteral("Impresora"), estado().gv_IMPRESORA);
        step = 70;
        o.let(QStringLiteral("TamFuente"), Arg(estado().gv_TAMFUENTE));
        step = 80;
        // The casts make these 16-bit values, the size of a Visual Basic Integer; a bare 0 or 1
        // would be a wider int.
        o.let(QStringLiteral("Vinculado"), Arg(qint16(0)));
        step = 90;
        o.let(QStringLiteral("TipoDespacho"), Arg(qint16(1)));
        step = 100;
        o.call(QStringLiteral("Mostrar"));
        step = 110;
        o.reset();
    });
}

}  // namespace frmMain
