#pragma once

#include <QString>

// The file and folder operations of the scripting runtime that the file system object hands
// on: paths may be written with "\" and in any letter case; the last name of a source may
// hold the wildcards "*" and "?". Errors are vb::Error with the runtime's numbers (53 file
// not found, 58 file already exists, 61 disk full, 70 permission denied, 76 path not found)
// and no source.
// A read-only file is one whose owner may not write it.
namespace murrowin::fileops {

// A destination ending with a separator, or any wildcard source, names an existing folder to
// copy into; otherwise it names the file to create. A file is never copied onto itself. Each
// file is written beside its destination and renamed over it when complete, so a failed copy
// (a full disk) leaves an existing destination whole.
void copyFile(const QString& source, const QString& destination, bool overwrite);
// Copies the folder with its content, merging into an existing destination folder.
void copyFolder(const QString& source, const QString& destination, bool overwrite);
// The parent must exist; an existing file or folder of that name raises 58.
void createFolder(const QString& path);
// Read-only files are deleted only with `force`; without it nothing is deleted.
void deleteFile(const QString& path, bool force);
void deleteFolder(const QString& path, bool force);
bool fileExists(const QString& path);
bool folderExists(const QString& path);

}  // namespace murrowin::fileops
