#pragma once

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT vb {

// Lets the UI thread handle what is pending (paints, input, timers) in the middle of a long
// task, as VB's DoEvents. Does nothing without an application object or off the UI thread.
void DoEvents();

// Seconds since midnight, with fractions (VB's Timer).
double Timer();

}  // namespace vb
