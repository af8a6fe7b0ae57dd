/*
 * Registers the installed components, prepares the first-run state, then shows the console window
 * and runs the event loop. A failed preparation is reported, but ends the program, with exit code
 * 1, only when treeUnwritable is set.
 */
#include <QApplication>

#include "ConsoleWindow.h"
#include "automation/Registry.h"
#include "first_run/FirstRun.h"
#include "ui/MsgBox.h"
#include "ui/Translations.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    ui::setAppTitle(QStringLiteral("Corvane"));
    ui::installSpanishTranslations();

    // The components the console starts are registered when the suite was installed, not built.
    automation::registerInstalledComponents();
    const first_run::Report report = first_run::prepare();
    if (!report.ok()) {
        ui::MsgBox(first_run::message(report), ui::vbExclamation);
        if (report.treeUnwritable)
            return 1;
    }
    host::ConsoleWindow& console = ui::defaultInstance<host::ConsoleWindow>();
    // Connected before Show, so unloading the console ends exec().
    QObject::connect(&console, &ui::Form::Unloaded, &app, &QApplication::quit);
    console.Show();
    return app.exec();
}
