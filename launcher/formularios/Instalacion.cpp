#include "formularios/Instalacion.h"

#include <QApplication>

#include "automation/Registry.h"
#include "first_run/FirstRun.h"
#include "formularios/ErrorBoxes.h"
#include "formularios/Form1.h"
#include "formularios/Formularios.h"
#include "ui/MsgBox.h"

namespace launcher {

bool PrepararInstalacion(QString* error, bool* treeUnwritable) {
    const first_run::Report report = first_run::prepare();
    if (error && !report.ok())
        *error = first_run::message(report);
    if (treeUnwritable)
        *treeUnwritable = report.treeUnwritable;
    return report.ok();
}

int Ejecutar() {
    // An installed suite started here first has its components registered before any is
    // created.
    automation::registerInstalledComponents();
    QString problem;
    bool unwritable = false;
    if (!PrepararInstalacion(&problem, &unwritable)) {
        ui::MsgBox(problem, ui::vbExclamation, programTitle());
        if (unwritable)
            return 1;
    }
    // The window's load is the whole start-up; it shows the window at its end, but a load that
    // stopped early still leaves the window on screen.
    ui::defaultInstance<Form1>().Show(ui::vbModeless);
    const int code = QApplication::exec();
    // The manager's connections close through Qt's SQL layer, which the application object
    // takes down with it: released after it, they crashed the exit.
    Formularios::Reiniciar();
    return code;
}

}  // namespace launcher
