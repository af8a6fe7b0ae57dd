// The certificates program's start-up in a process of its own, for the tests that need it run
// by another user than the test's (the test runs as root, who may write where a clerk may not).
// It prepares nothing: the data tree of the environment must already hold the installation.
// Runs Main, answers every message box with OK and writes each one on its standard output
// ("caja " and the text, line breaks as " | "), then "menu " and the number of rows of the
// exporters' grid, read from the database. Exit code 1 when the start-up failed. Usage:
//   certificados_arranque
#include <QApplication>
#include <cstdio>

#include "aladi/RegistroEditores.h"
#include "mercosur/RegistroEditores.h"
#include "sgp/RegistroEditores.h"
#include "shell/Gestion.h"
#include "shell/ModIni.h"
#include "shell/Startup.h"
#include "ui/DialogScript.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

namespace {

void say(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

int run() {
    ui::DialogScript script;
    for (int i = 0; i < 20; ++i) {
        script.answerWith([](const ui::ShownDialog& box) {
            say(QStringLiteral("caja ") +
                QString(box.prompt).replace(u'\n', QStringLiteral(" | ")));
            return QVariant(ui::vbOK);
        });
    }
    mercosur::registrarEditores();
    aladi::registrarEditores();
    sgp::registrarEditores();
    try {
        if (!ModIni::Main()) {
            return 1;
        }
    } catch (const vb::Error& e) {
        say(QStringLiteral("error ") + e.description());
        return 1;
    }
    say(QStringLiteral("menu %1").arg(ui::defaultInstance<Gestion>().gridExportadores->Rows()));
    ModIni::CerrarPrograma();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    return run();
}
