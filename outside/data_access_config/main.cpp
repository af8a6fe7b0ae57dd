// The data-access configuration program the launcher starts with F9, in the launcher's folder:
// it edits the connection INI that the launcher's Config.ini names (or the file given as its
// argument; the host product's copy when Config.ini names none).
#include <QApplication>
#include <QFileInfo>

#include "data_access_config/frmConexiones.h"
#include "formularios/Texto.h"
#include "paths/Paths.h"
#include "ui/MsgBox.h"
#include "ui/Translations.h"
#include "vb/VbError.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Grendwall"));
    ui::setAppTitle(QStringLiteral("Grendwall"));
    ui::installSpanishTranslations();

    QString file = app.arguments().value(1);
    if (file.isEmpty()) {
        int step = 0;
        try {
            file = Texto::leerConfiguracion(QStringLiteral("Config.ini"), step).ini;
        } catch (const vb::Error&) {
            // No launcher configuration here: the host product's copy.
        }
    }
    if (file.isEmpty())
        file = paths::join(paths::programsFolder(), QStringLiteral("Veltrosa/GrendwallConfig.ini"));
    return frmConexiones::Ejecutar(paths::resolve(file));
}
