#pragma once

#include <QString>
#include <functional>

#include "automation/Object.h"

// The launcher's start-up and what it keeps for the whole run: the settings read at start,
// the data-access manager and the INI library object.
namespace Formularios {

struct Estado {
    QString gv_IMPRESORA;      // "VELTROPOPUP", "CONFIGURACION", "IMPRESORA"
    qint32 gv_TAMFUENTE = 0;   // "VELTROPOPUP", "CONFIGURACION", "TAMFUENT"
    QString rutaINI;           // the connection INI path last read from Config.ini
    automation::Object gvm;    // "Grendwall.GVMMain", created once by Main
    automation::Object clINI;  // "Kettrin.clINI", held and never called
    // The deposit slip and the multi-purpose note share one reference.
    automation::Object compartido;
};
Estado& estado();
// Forgets everything kept (a new start in the same process: tests).
void Reiniciar();

// The launcher's folder as the platform gives it, and followed by its separator.
QString carpeta();
QString carpetaConBarra();
// The launcher's own Config.ini.
QString archivoConfiguracion();

// Reads the printer and the font size, and writes the launcher's folder and its database
// folder for the components that look for them. Shows the function error box of "Form_Load".
void LeerConfiguracionRegistro();
// Creates the data-access manager, points it at the connection INI and loads it, creates the
// INI library object, shows the launcher window. Shows the function error box of "Main".
void Main();

// Ends the program at once (Esc, closing the window).
void TerminarPrograma();
// Starts a program without waiting for it: the installed executable `name`, beside the
// launcher, run with no arguments in `folder`. False when it did not start.
bool IniciarPrograma(const QString& name, const QString& folder);

// For tests: what ending the program and starting a program do instead.
void setTerminador(std::function<void()> f);
void setIniciador(std::function<bool(const QString& program, const QString& folder)> f);

}  // namespace Formularios
