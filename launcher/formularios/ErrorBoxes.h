#pragma once

#include <QString>
#include <functional>

namespace vb {
class Error;
}

// The launcher's title and its two kinds of error box.
namespace launcher {

// "Formularios".
QString programTitle();
// "Formularios - v.1.0.21": the title of the procedure error box.
QString errorBoxTitle();

// Where a procedure that shows the procedure error box lives: the window ("of Formulario
// Form1") or the text module ("of Módulo Texto").
enum class Owner { Form1, Texto };

// "Error 53 (File not found)\r\nin procedure CargarConfiguracion of Módulo Texto - 30".
QString procedureErrorText(const vb::Error& e, const QString& procedure, Owner owner, int step);
// Exclamation icon, OK, errorBoxTitle().
void procedureErrorBox(const vb::Error& e, const QString& procedure, Owner owner, int step);

// Where a procedure that shows the function error box lives: the launch procedures and the
// registry settings " de Formulario frmMain", the start-up " de Módulo modGlobal".
enum class Place { frmMain, modGlobal };

// "Error 429 (...) Function mnuboldep de Formulario frmMain\r\nOrigen: src - Linea: 20".
QString functionErrorText(const vb::Error& e, const QString& label, Place place, int step);
// OK only, no icon, programTitle().
void functionErrorBox(const vb::Error& e, const QString& label, Place place, int step);

// Runs `work`, which advances `step` as it goes; whatever it raises is shown in the
// procedure error box with the step reached. True when nothing was raised.
bool trapProcedure(const QString& procedure, Owner owner, int& step,
                   const std::function<void()>& work);
// The same with the function error box.
bool trapFunction(const QString& label, Place place, int& step, const std::function<void()>& work);

}  // namespace launcher
