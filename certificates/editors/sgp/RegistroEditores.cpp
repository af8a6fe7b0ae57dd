/*
 * Registers each editor class with the shell under a text key and an accessor built from the
 * class. The keys are literals, so renaming a class does not change the name it opens by.
 */
#include "sgp/RegistroEditores.h"

#include "sgp/Certificado_Extrazona.h"
#include "sgp/Certificado_SGP_A.h"
#include "sgp/SCO_Formulario_B.h"
#include "shell/EditorRegistry.h"

namespace sgp {

void registrarEditores() {
    shell::registrarEditor(QStringLiteral("Certificado_SGP_A"),
                           shell::accesoDe<Certificado_SGP_A>());
    shell::registrarEditor(QStringLiteral("SCO_Formulario_B"), shell::accesoDe<SCO_Formulario_B>());
    shell::registrarEditor(QStringLiteral("Certificado_Extrazona"),
                           shell::accesoDe<Certificado_Extrazona>());
}

}  // namespace sgp
