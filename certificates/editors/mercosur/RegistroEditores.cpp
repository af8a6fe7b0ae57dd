/*
 * Registers the two Mercosur certificate windows with the shell, pairing each editor name with the
 * access object that shell::accesoDe gives for its class.
 */
#include "mercosur/RegistroEditores.h"

#include "mercosur/Certificados.h"
#include "mercosur/CertificadosComercio.h"
#include "shell/EditorRegistry.h"

namespace mercosur {

void registrarEditores() {
    shell::registrarEditor(QStringLiteral("Certificados"), shell::accesoDe<Certificados>());
    shell::registrarEditor(QStringLiteral("CertificadosComercio"),
                           shell::accesoDe<CertificadosComercio>());
}

}  // namespace mercosur
