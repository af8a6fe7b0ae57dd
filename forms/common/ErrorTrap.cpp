/*
 * Runs a callback and turns a vb::Error into a message box and false; other exception types pass
 * through to the caller.
 */
#include "formkit/ErrorTrap.h"

#include "formkit/Controls.h"
#include "vb/VbError.h"

namespace forms {

bool trapErrors(const QString& place, const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const vb::Error& e) {
        mostrarError(e.description(), place);
        return false;
    }
}

}  // namespace forms
