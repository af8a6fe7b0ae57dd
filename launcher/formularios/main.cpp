#include <QApplication>
#include <QTextStream>

#include "automation/Registry.h"
#include "formularios/ErrorBoxes.h"
#include "formularios/Form1.h"
#include "formularios/Instalacion.h"
#include "ui/MsgBox.h"
#include "ui/Translations.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(launcher::programTitle());
    ui::setAppTitle(launcher::programTitle());
    ui::installSpanishTranslations();

    // An installed suite started here first has its components registered before any is created.
    automation::registerInstalledComponents();
    QString problem;
    if (!launcher::PrepararInstalacion(&problem))
        QTextStream(stderr) << "Formularios: " << problem << '\n';
    // The window's load is the whole start-up; it shows the window at its end, but a load that
    // stopped early still leaves the window on screen.
    ui::defaultInstance<Form1>().Show(ui::vbModeless);
    return app.exec();
}
