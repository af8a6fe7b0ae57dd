#pragma once

namespace mercosur {

// Puts the Mercosur editor windows in place of the shell's stand-ins for "Certificados" and
// "CertificadosComercio". Call before the program starts.
void registrarEditores();

}  // namespace mercosur
