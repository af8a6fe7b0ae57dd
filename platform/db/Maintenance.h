#pragma once

#include <QString>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT db {

class Connection;

// Compacts an SQLite database file in place: its live content is copied with VACUUM INTO to a
// new file of unique name beside it, the copy is checked and flushed to disk, and then takes
// the original's name in one atomic rename. The original is never deleted first: whatever
// fails, the file under its own name is either the old database or the compacted one, and no
// copy is left behind. Like Jet, refuses a file that a program (this one included) holds open.
// A relative path is taken from the current folder; "\" is accepted. Raises vb::Error.
void compactDatabase(const QString& path);

// Links the table `table` of the database file `sourceFile` into the database file
// `targetFile` under the same name. Here a link is a row of the table comex_linked_tables of
// the target (name, source file, remote table): every connection later opened on the target
// attaches the source file and shows the table through a temporary view of that name, so
// statements read it like a table of their own. A linked table is read-only; a source file
// that has gone missing leaves the name undefined ("no such table") rather than failing the
// open. Raises vb::Error (missing file or table, name already taken in the target).
void linkTable(const QString& targetFile, const QString& sourceFile, const QString& table);

// Called by Connection when it opens an SQLite file: sets up the file's linked tables.
void attachLinkedTables(Connection& connection);

}  // namespace db
