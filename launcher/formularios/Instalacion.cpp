#include "formularios/Instalacion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "formularios/Formularios.h"
#include "paths/Paths.h"

namespace launcher {

namespace {

// Copies `from` to `to` unless a file of that name (without regard to case) exists.
bool copiarSiFalta(const QString& from, const QString& to, QString* error) {
    const QString target = paths::resolve(to);
    if (QFileInfo::exists(target))
        return true;
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (!QFile::copy(from, target)) {
        if (error)
            *error = QStringLiteral("cannot copy %1 to %2").arg(from, target);
        return false;
    }
    QFile(target).setPermissions(QFile(target).permissions() | QFileDevice::WriteOwner);
    return true;
}

}  // namespace

bool PrepararInstalacion(QString* error) {
    bool ok = paths::ensureDataTree();
    if (!ok && error)
        *error = QStringLiteral("cannot prepare the data tree in %1").arg(paths::home());
    const QString defaults = paths::join(paths::defaultsFolder(), QStringLiteral("launcher"));
    ok = copiarSiFalta(paths::join(defaults, QStringLiteral("Config.ini")),
                       Formularios::archivoConfiguracion(), error) &&
         ok;
    ok = copiarSiFalta(paths::join(defaults, QStringLiteral("GrendwallConfigForms.ini")),
                       paths::join(paths::programsFolder(),
                                   QStringLiteral("Veltrosa/GrendwallConfigForms.ini")),
                       error) &&
         ok;
    const QString menu = paths::join(defaults, QStringLiteral("Carga"));
    const QString carga = paths::join(Formularios::carpeta(), QStringLiteral("Forms/Carga"));
    const QStringList files = QDir(menu).entryList(QDir::Files);
    for (const QString& name : files)
        ok = copiarSiFalta(paths::join(menu, name), paths::join(carga, name), error) && ok;
    return ok;
}

}  // namespace launcher
