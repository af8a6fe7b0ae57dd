#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace db {

// The first `bytes` bytes of the file at `path` (fewer when it is shorter, none when it is
// empty); nothing when it cannot be read.
//
// Read through SQLite, never through a descriptor of our own: closing any descriptor of a file
// drops every lock this process holds on it, also those of a connection in the middle of a
// transaction, and the next program to open the file would then take that transaction's journal
// for a crashed one's and roll it back. SQLite keeps its descriptor open for as long as one of
// its connections holds a lock.
std::optional<QByteArray> fileHead(const QString& path, int bytes);

}  // namespace db
