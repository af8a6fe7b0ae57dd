#include "registration/Registrador.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace registro {

QStringList archivosDeComponentes(const QString& folder) {
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.so")});
    dir.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Unsorted);
    return dir.entryList();
}

QString programaRegistrador() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/comex-regsvr");
}

QString carpetaDeComponentes() {
    const QString env = qEnvironmentVariable("COMEX_PLUGIN_DIR");
    if (!env.isEmpty())
        return env;
    const QString bin = QCoreApplication::applicationDirPath();
    for (const QString& relative :
         {QStringLiteral("../plugins"), QStringLiteral("../lib/comex/plugins")}) {
        const QString candidate = QDir::cleanPath(bin + QLatin1Char('/') + relative);
        if (QFileInfo(candidate).isDir())
            return candidate;
    }
    return QDir::cleanPath(bin + QStringLiteral("/../plugins"));
}

Resultado ejecutarRegistrador(const QString& file, bool desregistrar) {
    QStringList args;
    if (desregistrar)
        args << QStringLiteral("/u");
    args << QStringLiteral("/s") << file;
    QProcess tool;
    tool.setProcessChannelMode(QProcess::SeparateChannels);
    tool.start(programaRegistrador(), args);
    Resultado r;
    if (!tool.waitForStarted()) {
        r.error = tool.errorString();
        return r;
    }
    if (!tool.waitForFinished(120000)) {
        tool.kill();
        tool.waitForFinished();
        r.error = QStringLiteral("the registration tool did not end");
        return r;
    }
    r.ok = tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    if (!r.ok) {
        r.error = QString::fromLocal8Bit(tool.readAllStandardError()).trimmed();
        if (r.error.isEmpty())
            r.error = QStringLiteral("exit code %1").arg(tool.exitCode());
    }
    return r;
}

}  // namespace registro
