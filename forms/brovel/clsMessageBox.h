#pragma once

#include <QString>

namespace brovel {

// Every message the component's windows show.
class clsMessageBox {
public:
    void showInformation(const QString& pMessage);
    void showErrorSimple(const QString& errDescription);
    // True for Yes.
    bool PreguntarUsuario(const QString& UnMensaje);
};

}  // namespace brovel
