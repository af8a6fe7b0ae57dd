/*
 * Turns exceptions into the launcher's two message boxes. Both public trap functions go through
 * one template that runs the work, catches what it raises and calls a lambda to show it with the
 * step reached. Text building is kept apart from showing, so the wording can be had without
 * opening a box.
 */
#include "formularios/ErrorBoxes.h"

#include <exception>

#include "ui/MsgBox.h"
#include "vb/VbError.h"

#ifndef FORMULARIOS_VERSION_MAJOR
// Only the major number is tested, so a build that defines it must define the other two as well;
// otherwise all three default here.
#define FORMULARIOS_VERSION_MAJOR 1
#define FORMULARIOS_VERSION_MINOR 0
#define FORMULARIOS_VERSION_REVISION 21
#endif

namespace launcher {

namespace {

// step is a reference that the work advances, so when show runs it holds the value at the moment
// of the throw. The result is false after a box; an exception of neither caught kind goes on to
// the caller.
template <class Show>
bool trap(int& step, const std::function<void()>& work, Show show) {
    try {
        work();
        return true;
    } catch (const vb::Error& e) {
        show(e, step);
    } catch (const std::exception& e) {
        // A standard exception carries no VB number, so it is wrapped as an invalid procedure call
        // to fit the same box.
        show(vb::Error(vb::kInvalidProcedureCall, QString::fromLocal8Bit(e.what())), step);
    }
    return false;
}

}  // namespace

QString programTitle() {
    return QStringLiteral("Formularios");
}

QString errorBoxTitle() {
    return QStringLiteral("%1 - v.%2.%3.%4")
        .arg(programTitle())
        .arg(FORMULARIOS_VERSION_MAJOR)
        .arg(FORMULARIOS_VERSION_MINOR)
        .arg(FORMULARIOS_VERSION_REVISION);
}

QString procedureErrorText(const vb::Error& e, const QString& procedure, Owner owner, int step) {
    const QString of = owner == Owner::Form1 ? QStringLiteral(" of Formulario Form1")
                                             : QStringLiteral(" of Módulo Texto");
    // The number is filled in before the description, so a %1 inside the description is not
    // replaced; the procedure name is joined on afterwards and is not scanned either.
    return QStringLiteral("Error %1 (%2)\r\nin procedure ").arg(e.number()).arg(e.description()) +
           procedure + of + QStringLiteral(" - ") + QString::number(step);
}

void procedureErrorBox(const vb::Error& e, const QString& procedure, Owner owner, int step) {
    ui::MsgBox(procedureErrorText(e, procedure, owner, step), ui::vbOKOnly | ui::vbExclamation,
               errorBoxTitle());
}

QString functionErrorText(const vb::Error& e, const QString& label, Place place, int step) {
    const QString of = place == Place::frmMain ? QStringLiteral(" de Formulario frmMain")
                                               : QStringLiteral(" de Módulo modGlobal");
    return QStringLiteral("Error %1 (%2) Function ").arg(e.number()).arg(e.description()) + label +
           of + QStringLiteral("\r\nOrigen: ") + e.source() + QStringLiteral(" - Linea: ") +
           QString::number(step);
}

void functionErrorBox(const vb::Error& e, const QString& label, Place place, int step) {
    ui::MsgBox(functionErrorText(e, label, place, step), ui::vbOKOnly, programTitle());
}

bool trapProcedure(const QString& procedure, Owner owner, int& step,
                   const std::function<void()>& work) {
    return trap(step, work,
                [&](const vb::Error& e, int at) { procedureErrorBox(e, procedure, owner, at); });
}

bool trapFunction(const QString& label, Place place, int& step, const std::function<void()>& work) {
    return trap(step, work,
                [&](const vb::Error& e, int at) { functionErrorBox(e, label, place, at); });
}

}  // namespace launcher
