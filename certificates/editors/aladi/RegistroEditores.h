#pragma once

// Registers the ALADI (types 7 and 12) and CAN (type 8) editor windows with the program's
// shell, in place of its stand-ins. Call before the program starts.
namespace aladi {

void registrarEditores();

}  // namespace aladi
