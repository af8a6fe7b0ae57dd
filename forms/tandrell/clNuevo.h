#pragma once

#include <QString>

namespace tandrell {

// The private class the client list adds clients through: MostrarNuevo clears
// gv_ClienteNuevo and shows the new-client window modally.
class clNuevo {
public:
    void BaseDatos(const QString& value);
    void MostrarNuevo();
};

}  // namespace tandrell
