#pragma once

#include <QString>
#include <QStringList>

// What the two registration programs share: the component files of a folder and the suite's
// registration tool, run once per file with an argument list (never through a shell) and
// waited for.
namespace registro {

// The component libraries of a folder: its files named "*.so" (without regard to case), in
// the order the directory listing gives them; subfolders are not searched.
QStringList archivosDeComponentes(const QString& folder);

struct Resultado {
    bool ok = false;
    QString error;  // why the tool failed, from its own report
};

// Runs the registration tool on one file (`desregistrar`: removes its registration) and waits
// for it to end.
Resultado ejecutarRegistrador(const QString& file, bool desregistrar = false);

// The registration tool: "comex-regsvr" beside the running program.
QString programaRegistrador();

// The suite's component folder: $COMEX_PLUGIN_DIR, or the plugins folder of the build or of
// the installation next to the program.
QString carpetaDeComponentes();

}  // namespace registro
