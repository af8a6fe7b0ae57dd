/*
 * Pairs the accessor of each window class with the text key under which the shell's registry holds
 * it.
 */
#include "aladi/RegistroEditores.h"

#include "aladi/Certificado_ALADI.h"
#include "aladi/Certificado_CAN.h"
#include "shell/EditorRegistry.h"

namespace aladi {

void registrarEditores() {
    shell::registrarEditor(QStringLiteral("Certificado_ALADI"),
                           shell::accesoDe<Certificado_ALADI>());
    shell::registrarEditor(QStringLiteral("Certificado_CAN"), shell::accesoDe<Certificado_CAN>());
}

}  // namespace aladi
