#pragma once

namespace sgp {

// Puts the Form A, Form B and extra-zone editor windows under their names ("Certificado_SGP_A",
// "SCO_Formulario_B", "Certificado_Extrazona"). Call before the program starts.
void registrarEditores();

}  // namespace sgp
