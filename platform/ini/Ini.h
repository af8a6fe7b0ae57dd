#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "PlatformExport.h"

class QLockFile;

// INI files with the semantics of the Windows private-profile functions. Every INI reader
// and writer of the suite goes through here, so all of them see the same values.
//
// - Section and key names compare without regard to case and to surrounding blanks.
// - A value is trimmed of blanks and of one pair of matching surrounding quotes (" or ');
//   "=" inside a value belongs to it. Comment lines (";"), lines without "=", and
//   everything before the first section header are ignored; of repeated sections or keys
//   the first counts.
// - A missing file, section or key reads as the default; reading never creates anything.
// - Encoding, decided the same way at every read: a file is Windows-1252 unless it starts
//   with a UTF-8 byte-order mark, and then it is UTF-8. Files are written back in their own
//   encoding and line ends, and every line a write does not touch keeps its bytes. A new file
//   is Windows-1252 with CR LF line ends, and so are the files the suite ships. Characters a
//   Windows-1252 file cannot hold are written as "?".
// - "[T" without "]" opens section T; "[U]]" is section U (the name stops at the first "]").
//   A line "=value" is the key with the empty name: readString with key "" reads it (it is
//   not listed by readKeys). A default comes back without its trailing blanks.
// - A write changes only the line of its key (or adds it at the end of its section, or the
//   section at the end of the file) and keeps every other line, comment, blank line and
//   order byte for byte. Writes go to a temporary file that replaces the old one, so a
//   crash never leaves half a file.
// - Writers take a lock file beside the INI file (hidden, ".<name>.lck" in the same folder),
//   so programs of different users or temporary folders writing one shared file never lose
//   each other's keys. A write that cannot get the lock within 5 seconds fails (false, and a
//   warning naming the file); it never writes unlocked.
// - File names go through paths::resolve (Windows or Linux spelling, drive letters mapped
//   into the data tree, names found without regard to case); a relative name is taken in
//   the Windows folder, as the profile functions do.
// - A file replaced or changed by another process is read afresh.
namespace COMEX_PLATFORM_EXPORT ini {

// bufferSize: the size of the buffer the caller hands the Windows function, in
// characters; the value (or the default) comes back cut to bufferSize - 1 characters.
// The system's callers state 255 (at most 254 characters), 750 (749) and 1000 (999).
// NoLimit (any negative size) cuts nothing. A value is also cut at a NUL character.
inline constexpr int NoLimit = -1;

QString readString(const QString& file, const QString& section, const QString& key,
                   const QString& defaultValue = QString(), int bufferSize = 255);

// Stores the value, creating the file (not its folder), the section and the key as needed.
// A value with surrounding blanks or quotes is stored quoted, so it reads back unchanged.
// False, and the file untouched, when the file cannot be read or written, its folder is
// missing, its lock cannot be had, or a name or value cannot be held by an INI line (empty name,
// line break or NUL, a section with "]", a key with "=" or starting with ";" or "[", a value with a
// line break or NUL).
bool writeString(const QString& file, const QString& section, const QString& key,
                 const QString& value);

// As writeString, for a file that must keep every character it is given (the settings
// store): a Windows-1252 file (a new one included) that cannot hold the name or value is
// turned into UTF-8 with its byte-order mark first, each of its lines reading as before. A
// file that can hold them stays as it is.
bool writeStringKeepingText(const QString& file, const QString& section, const QString& key,
                            const QString& value);

// Remove a key (every repetition of it in the section) or a whole section with its lines.
// True when it is gone afterwards (a missing file, section or key included, and then the
// file is not created); false when the file could not be read, written or locked.
bool deleteKey(const QString& file, const QString& section, const QString& key);
bool deleteSection(const QString& file, const QString& section);

// Section names in file order, and a section's key names in file order, spelled as in the
// file; empty when missing.
QStringList readSectionNames(const QString& file);
QStringList readKeys(const QString& file, const QString& section);

// The file on disk that the functions above use for `file`.
QString localPath(const QString& file);

// The writers' lock of `file` held for as long as this object lives, so that a caller can read
// the file and write several keys with no other writer in between (a save that checks what
// the file holds before it writes). While this thread holds it, the functions above write the
// file without waiting for it; other threads and programs wait for it as for any write, and a
// holder that crashed is passed over the same way. locked() is false, after the writes' wait,
// when another writer kept it, and at once when its folder is missing or cannot be written.
class FileLock {
public:
    explicit FileLock(const QString& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool locked() const { return locked_; }

private:
    QString lockPath_;
    std::unique_ptr<QLockFile> lock_;
    bool locked_ = false;
};

}  // namespace ini
