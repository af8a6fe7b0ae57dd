/*
 * Keeps the launcher's run-long state in a single Estado and carries out the start-up steps that
 * fill and use it. LeerConfiguracionRegistro loads the printer and font size, while Main builds
 * the component objects and shows the window. Main relies on rutaINI having been read from
 * Config.ini beforehand. Ending the program and starting another one each go through a replaceable
 * function, and the real action runs when none has been set.
 */
#include "formularios/Formularios.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "automation/CreateObject.h"
#include "formularios/ErrorBoxes.h"
#include "formularios/Form1.h"
#include "paths/Paths.h"
#include "settings/Settings.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"
#include "vb/Conversions.h"

namespace Formularios {

namespace {

const QString kApp = QStringLiteral("VELTROPOPUP");

// An empty function means no replacement is set. The static lives inside the function, so it
// exists at first use whatever the order of static initialisation.
std::function<void()>& terminador() {
    static std::function<void()> f;
    return f;
}

std::function<bool(const QString&, const QString&)>& iniciador() {
    static std::function<bool(const QString&, const QString&)> f;
    return f;
}

}  // namespace

Estado& estado() {
    static Estado e;
    return e;
}

// Assigning a fresh Estado releases the held component objects along with the plain values, so a
// field added later is reset too.
void Reiniciar() {
    estado() = Estado();
}

QString carpeta() {
    return paths::launcherFolder();
}

QString carpetaConBarra() {
    return paths::withTrailingSeparator(carpeta());
}

QString archivoConfiguracion() {
    return paths::join(carpeta(), QStringLiteral("Config.ini"));
}

void LeerConfiguracionRegistro() {
    int step = 0;
    launcher::trapFunction(QStringLiteral("Form_Load"), launcher::Place::frmMain, step, [&] {
        step = 30;
        estado().gv_IMPRESORA = settings::GetSetting(kApp, QStringLiteral("CONFIGURACION"),
                                                     QStringLiteral("IMPRESORA"));
        step = 40;
        // The "0" default keeps an absent font size convertible: it becomes 0 instead of a
        // conversion error.
        estado().gv_TAMFUENTE =
            vb::CLng(settings::GetSetting(kApp, QStringLiteral("CONFIGURACION"),
                                          QStringLiteral("TAMFUENT"), QStringLiteral("0")));
        // The two writes are joined by &&, so a failed first write skips the second, and one
        // message covers both.
        step = 50;
        // The components look for the launcher's folders here: a write that did not happen
        // would send them to a stale folder without a word, so the clerk is told.
        const bool ok =
            settings::SaveSetting(kApp, QStringLiteral("DEFAULT"), QStringLiteral("UBICACION"),
                                  carpetaConBarra()) &&
            settings::SaveSetting(kApp, QStringLiteral("BASES"), QStringLiteral("UBICACION"),
                                  carpetaConBarra() + QStringLiteral("db/"));
        if (!ok)
            ui::MsgBox(QStringLiteral("No se pudo guardar la configuración de Formularios en %1.")
                           .arg(QDir::toNativeSeparators(settings::fileOf(kApp))),
                       ui::vbExclamation, launcher::programTitle());
    });
}

void Main() {
    int step = 0;
    launcher::trapFunction(QStringLiteral("Main"), launcher::Place::modGlobal, step, [&] {
        step = 30;
        estado().gvm = automation::CreateObject(QStringLiteral("Grendwall.GVMMain"));
        step = 40;
        // The path must be set before LoadParameters. It is whatever Texto::CargarConfiguracion
        // stored last, and empty if that has not succeeded.
        estado().gvm.let(QStringLiteral("setParametersPath"), estado().rutaINI);
        step = 50;
        estado().gvm.call(QStringLiteral("LoadParameters"));
        step = 60;
        estado().clINI = automation::CreateObject(QStringLiteral("Kettrin.clINI"));
        step = 90;
        // An error in an earlier step skips this line.
        ui::defaultInstance<Form1>().Show(ui::vbModeless);
    });
}

void TerminarPrograma() {
    if (terminador()) {
        terminador()();
        return;
    }
    // This only asks the event loop to return. The caller goes on running, and Ejecutar does its
    // releases after exec comes back.
    QCoreApplication::exit(0);
}

bool IniciarPrograma(const QString& name, const QString& folder) {
    if (iniciador())
        return iniciador()(name, folder);
    // Only the installed programs are started: the data tree is the clerks' (often an office's
    // shared folder), and a file anybody could put there must not run on every station.
    const QString program = paths::join(QCoreApplication::applicationDirPath(), name);
    if (!QFileInfo(program).isExecutable())
        return false;
    // The result covers the start alone; how the program ends later is not seen here.
    return QProcess::startDetached(program, {}, paths::resolve(folder));
}

void setTerminador(std::function<void()> f) {
    terminador() = std::move(f);
}

void setIniciador(std::function<bool(const QString&, const QString&)> f) {
    iniciador() = std::move(f);
}

}  // namespace Formularios
