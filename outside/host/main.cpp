#include <QApplication>

#include "ConsoleWindow.h"
#include "HostSetup.h"
#include "automation/Registry.h"
#include "paths/Paths.h"
#include "ui/MsgBox.h"
#include "ui/Translations.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    ui::setAppTitle(QStringLiteral("Corvane"));
    ui::installSpanishTranslations();

    const bool tree = paths::ensureDataTree();
    // The components the console starts are registered when the suite was installed, not built.
    automation::registerInstalledComponents();
    host::SetupReport report = host::prepare();
    if (!tree) {
        report.problems
            << QStringLiteral("No se pudo preparar la carpeta de datos %1").arg(paths::home());
    }
    if (!report.ok()) {
        ui::MsgBox(QStringLiteral("La instalación de Corvane está incompleta:\n\n%1")
                       .arg(report.problems.join(u'\n')),
                   ui::vbExclamation);
    }
    host::ConsoleWindow& console = ui::defaultInstance<host::ConsoleWindow>();
    QObject::connect(&console, &ui::Form::Unloaded, &app, &QApplication::quit);
    console.Show();
    return app.exec();
}
