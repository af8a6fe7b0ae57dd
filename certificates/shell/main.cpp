#include <QApplication>
#include <QTextStream>
#include <QTimer>

#include "aladi/RegistroEditores.h"
#include "automation/Registry.h"
#include "first_run/FirstRun.h"
#include "mercosur/RegistroEditores.h"
#include "sgp/RegistroEditores.h"
#include "shell/ErrorBox.h"
#include "shell/FirstRun.h"
#include "shell/ModIni.h"
#include "shell/Startup.h"
#include "ui/MsgBox.h"
#include "ui/Translations.h"
#include "vb/VbError.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(shell::programTitle());
    const shell::ProgramVersion v = shell::programVersion();
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    ui::setAppTitle(shell::programTitle());
    ui::installSpanishTranslations();

    mercosur::registrarEditores();
    aladi::registrarEditores();
    sgp::registrarEditores();

    // The suite's first start (host stand-in, launcher, forms' databases, print settings),
    // whichever program a new user opens first; the program's own files follow. The print
    // settings' paper sections wait for the menu: the clerk need not wait while the printing
    // system lists its printers.
    const first_run::Report suite = first_run::prepareFiles();
    if (!suite.ok()) {
        QTextStream(stderr) << "Certificados: " << suite.problems.join(u'\n') << '\n';
    }
    QString problem;
    if (!shell::PrepararInstalacion(&problem)) {
        QTextStream(stderr) << "Certificados: " << problem << '\n';
    }
    automation::registerInstalledComponents();
    try {
        if (!ModIni::Main()) {
            return 1;
        }
    } catch (const vb::Error& e) {
        // A failed start-up ends the program after telling why.
        ui::MsgBox(QStringLiteral("Error %1: %2").arg(e.number()).arg(e.description()),
                   ui::vbCritical);
        return 1;
    }
    if (!suite.treeUnwritable) {
        QTimer::singleShot(0, [] {
            const first_run::Report papers = first_run::preparePrinters();
            if (!papers.ok()) {
                QTextStream(stderr) << "Certificados: " << papers.problems.join(u'\n') << '\n';
            }
        });
    }
    const int rc = app.exec();
    ModIni::Reiniciar();
    return rc;
}
