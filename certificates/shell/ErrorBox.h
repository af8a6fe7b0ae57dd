#pragma once

#include <QString>
#include <exception>
#include <functional>

// The program's version, title and error box.
namespace shell {

struct ProgramVersion {
    int major;
    int minor;
    int revision;
    QString comments;  // the build's date, "25-03-2010"
};

ProgramVersion programVersion();
// "Certificados".
QString programTitle();
// The error box's title: "Certificados - v.1.0.26".
QString errorBoxTitle();

// Where a trapping procedure lives: a window ("of Formulario MDI") or a module ("of Módulo
// ModIni").
enum class Place { Form, Module };

// "Error 3021 (No current record)\r\nin procedure Timer1_Timer of Formulario MDI - 0".
QString errorBoxText(long number, const QString& description, const QString& procedure, Place place,
                     const QString& owner, int line);

// Shows the error box (exclamation icon, OK) for an error raised in a procedure.
void MostrarError(long number, const QString& description, const QString& procedure, Place place,
                  const QString& owner, int line = 0);

// Runs `work` and reports whatever it raises in the error box of `procedure`; the operation
// stops at the failing step and the program goes on. `line` is read when the box is shown, so
// a procedure can tell how far it got. True when nothing was raised.
bool trapped(const QString& procedure, Place place, const QString& owner,
             const std::function<void()>& work, const int* line = nullptr);

}  // namespace shell
