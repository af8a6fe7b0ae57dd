#pragma once

#include <QString>

// The folders the system names, mapped into the suite's data tree. Every function accepts
// paths written with "\" or "/".
namespace paths {

// The suite's data tree: $COMEX_HOME, or ~/.local/share/comex.
QString home();

// A program's or component's own folder in the data tree (created on demand).
QString ownFolder(const QString& program);

// Turns a path written with "\" into one with "/"; a relative path stays relative.
QString fromWindows(const QString& path);

// The path itself when it exists; otherwise the existing path that matches it with every
// component compared without regard to case; otherwise the path with "/" separators.
QString resolve(const QString& path);

// Where the defaults a new installation starts from live ($COMEX_DATA_DIR, or the source
// tree's data folder).
QString defaultsFolder();

}  // namespace paths
