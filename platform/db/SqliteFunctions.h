#pragma once

#include <QString>

#include "PlatformExport.h"

struct sqlite3;

namespace COMEX_PLATFORM_EXPORT db {

// Adds the Jet functions that the system's statements call to one SQLite connection:
//   VAL(x)               the leading number of a text, as vb::Val reads it (a number stays itself,
//                        Null stays Null);
//   MID(x, start[, len]) the part of a text from the 1-based start, len characters long.
// Returns false when SQLite refuses them.
bool registerJetFunctions(sqlite3* handle);

}  // namespace db
