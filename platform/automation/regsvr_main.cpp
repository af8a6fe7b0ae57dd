// comex-regsvr: registers or unregisters one component library from the command line, the
// way the installation utilities run the system's registration tool once per file.
//
//   comex-regsvr [/u] [/s] <library>
//
// /u unregisters; /s keeps quiet on success. The exit code is 0 on success; a failure is
// written to standard error with exit code 1 (3 for a wrong command line).
#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include "automation/Registry.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    bool unregister = false;
    bool silent = false;
    QString library;
    const QStringList args = app.arguments().mid(1);
    for (const QString& arg : args) {
        if (arg.compare(QLatin1String("/u"), Qt::CaseInsensitive) == 0 ||
            arg.compare(QLatin1String("-u"), Qt::CaseInsensitive) == 0) {
            unregister = true;
        } else if (arg.compare(QLatin1String("/s"), Qt::CaseInsensitive) == 0 ||
                   arg.compare(QLatin1String("-s"), Qt::CaseInsensitive) == 0) {
            silent = true;
        } else if (library.isEmpty()) {
            library = arg;
        } else {
            library.clear();
            break;
        }
    }
    if (library.isEmpty()) {
        err << "Usage: comex-regsvr [/u] [/s] <library>\n";
        return 3;
    }
    const automation::RegistrationResult result = unregister
                                                      ? automation::unregisterComponent(library)
                                                      : automation::registerComponent(library);
    if (!result.ok) {
        err << (unregister ? "Unregistration" : "Registration") << " of " << library
            << " failed: " << result.error << '\n';
        return 1;
    }
    if (!silent) {
        out << (unregister ? "Unregistered " : "Registered ") << library << ": "
            << result.progIds.join(QLatin1String(", ")) << '\n';
    }
    return 0;
}
