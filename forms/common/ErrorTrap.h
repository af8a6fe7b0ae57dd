#pragma once

#include <QString>
#include <functional>

namespace forms {

// Runs `body`; an error it raises is shown in the components' error box (mostrarError: "Error "
// + description + line break + `place`) and goes no further. True when `body` ran to its end.
bool trapErrors(const QString& place, const std::function<void()>& body);

}  // namespace forms
