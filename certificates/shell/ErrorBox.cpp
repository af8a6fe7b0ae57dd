/*
 * Composes the program's error message and runs procedures under a common trap that shows it.
 * trapped() turns an exception into a message box and a false result, so the caller carries on
 * instead of unwinding. Title and version come from build macros with defaults.
 */
#include "shell/ErrorBox.h"

#include "ui/MsgBox.h"
#include "vb/VbError.h"

#ifndef CERTIFICADOS_VERSION_MAJOR
// Only the major number is tested, so a build that defines it must define the other three too.
#define CERTIFICADOS_VERSION_MAJOR 1
#define CERTIFICADOS_VERSION_MINOR 0
#define CERTIFICADOS_VERSION_REVISION 26
#define CERTIFICADOS_VERSION_COMMENTS "25-03-2010"
#endif

namespace shell {

ProgramVersion programVersion() {
    return {CERTIFICADOS_VERSION_MAJOR, CERTIFICADOS_VERSION_MINOR, CERTIFICADOS_VERSION_REVISION,
            QStringLiteral(CERTIFICADOS_VERSION_COMMENTS)};
}

QString programTitle() {
    return QStringLiteral("Certificados");
}

QString errorBoxTitle() {
    const ProgramVersion v = programVersion();
    return QStringLiteral("%1 - v.%2.%3.%4")
        .arg(programTitle())
        .arg(v.major)
        .arg(v.minor)
        .arg(v.revision);
}

QString errorBoxText(long number, const QString& description, const QString& procedure, Place place,
                     const QString& owner, int line) {
    const QString of =
        place == Place::Form ? QStringLiteral(" of Formulario ") : QStringLiteral(" of Módulo ");
    // Joined with + rather than arg(), so a "%1" inside a description is kept as it is.
    return QStringLiteral("Error ") + QString::number(number) + QStringLiteral(" (") + description +
           QStringLiteral(")\r\nin procedure ") + procedure + of + owner + QStringLiteral(" - ") +
           QString::number(line);
}

void MostrarError(long number, const QString& description, const QString& procedure, Place place,
                  const QString& owner, int line) {
    ui::MsgBox(errorBoxText(number, description, procedure, place, owner, line),
               ui::vbOKOnly | ui::vbExclamation, errorBoxTitle());
}

bool trapped(const QString& procedure, Place place, const QString& owner,
             const std::function<void()>& work, const int* line) {
    try {
        work();
        return true;
    } catch (const vb::Error& e) {
        // `line` is read after the throw, giving the last value `work` stored; null gives 0.
        MostrarError(e.number(), e.description(), procedure, place, owner, line ? *line : 0);
    } catch (const std::exception& e) {
        // Standard exceptions carry no VB number, so they share this one. Other thrown types pass
        // through.
        MostrarError(vb::kInvalidProcedureCall, QString::fromLocal8Bit(e.what()), procedure, place,
                     owner, line ? *line : 0);
    }
    return false;
}

}  // namespace shell
