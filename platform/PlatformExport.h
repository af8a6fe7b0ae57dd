#pragma once

// The platform libraries are shared and hide their symbols by default, so that a process that
// loads many component plugins holds one copy of the platform and its private helpers stay
// private. A namespace opened with this macro in a header makes what that header declares
// visible to programs and plugins; definitions found only in a source file stay hidden.
#define COMEX_PLATFORM_EXPORT __attribute__((visibility("default")))

// What VB kept per component (its App, its Printer object) lives in inline functions marked
// with this macro: each program and each plugin that calls one gets its own, bound inside
// itself, while the runtime behind it is shared.
#define COMEX_PER_COMPONENT __attribute__((visibility("hidden")))
