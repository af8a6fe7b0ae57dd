#pragma once

#include <functional>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT ui {

// The catch behind every event the program's user-interface thread delivers: an error that no
// handler of the system's code trapped (a vb::Error or any other exception escaping a window
// hook, a control's event, a timer or a slot) would otherwise leave through Qt's event loop
// and end the process, and with it every window a program or host has open. Caught here, it
// is shown in the error box (number, description, source), logged under "comex.ui", and the
// event that raised it counts as handled; the program and its other windows go on.
//
// Events a caller delivers with QApplication::notify itself (some test drivers) bypass it:
// the caller gets the error.
class LastResortCatch {
public:
    // Idempotent; windows install it when the first one is created.
    static void install();
    // Runs a hook that the window layer calls on its own (not inside an event it delivers,
    // as the activation Qt reports once it has switched windows) under the same catch.
    static void run(const std::function<void()>& hook);
};

}  // namespace ui
