/*
 * Copies, creates and deletes files and folders, raising numbered vb::Errors on failure, and tests
 * whether they exist. The copy and delete functions expand a wildcard in the last part of the path
 * through matching, check what they can, and then act on one entry after another. The first
 * failure stops the work, and entries already done stay done. Every file copy ends in copyOneFile,
 * reached directly or through copyTree.
 */
#include "files/FileOperations.h"

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include "paths/Paths.h"
#include "vb/VbError.h"

namespace murrowin::fileops {

namespace {

[[noreturn]] void raise(long number) {
    throw vb::Error(number, vb::standardDescription(number));
}

bool endsWithSeparator(const QString& path) {
    return path.endsWith(QLatin1Char('\\')) || path.endsWith(QLatin1Char('/'));
}

bool hasWildcard(const QString& name) {
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// The path on disk, without a trailing separator (the root kept).
QString local(const QString& path) {
    QString p = paths::resolve(path);
    // QFileInfo::fileName() is empty for a path ending in a separator, so "/a/b/" must become
    // "/a/b" before a last name is taken from it.
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

bool isReadOnly(const QFileInfo& info) {
    // Goes by the owner's write bit alone, not by whether this process could write the file.
    return !info.permissions().testFlag(QFileDevice::WriteOwner);
}

// The files or folders a source names: itself, or what its wildcard matches.
QStringList matching(const QString& source, bool folders) {
    const QString path = local(source);
    const QFileInfo info(path);
    // Wildcards count in the last part only; a "*" in a folder above it is taken literally.
    const QString name = info.fileName();
    if (!hasWildcard(name)) {
        if (!path.isEmpty() && (folders ? info.isDir() : info.isFile()))
            return {path};
        return {};
    }
    const QDir dir(info.path());
    QStringList found;
    // Without Hidden, names starting with a dot would be passed over.
    const QDir::Filters filter =
        (folders ? QDir::Dirs | QDir::NoDotAndDotDot : QDir::Files) | QDir::Hidden | QDir::System;
    // "*.*" means every name, with a point or without.
    const QString pattern = name == QLatin1String("*.*") ? QStringLiteral("*") : name;
    // QDir ignores case in name filters unless CaseSensitive is set, so "*.TXT" finds a.txt as
    // well.
    const QStringList names = dir.entryList({pattern}, filter, QDir::Name);
    for (const QString& entry : names)
        found << dir.filePath(entry);
    return found;
}

bool sameFile(const QString& a, const QString& b) {
    // Canonical paths resolve links and "..", so two spellings of one file compare equal. A
    // missing file gives an empty path, which must not count as a match.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

constexpr long kDiskFull = 61;

// Why a write failed: a full disk (or quota) is error 61, anything else 70.
[[noreturn]] void raiseWriteError(const QFileDevice& file, int error) {
    // errno may have been overwritten by a later call before it was read, so the text kept by the
    // file object is searched for the same cause.
    const bool full = error == ENOSPC || error == EDQUOT ||
                      file.errorString().contains(QString::fromLocal8Bit(std::strerror(ENOSPC)));
    if (full)
        throw vb::Error(kDiskFull, QStringLiteral("Disk full"));
    raise(vb::kPermissionDenied);
}

// The copy is written beside the destination and renamed over it once whole: an existing
// file stays as it was until then, whatever fails (a full disk included).
void copyOneFile(const QString& from, const QString& to, bool overwrite) {
    const QFileInfo target(to);
    if (target.isDir())
        raise(vb::kPermissionDenied);
    if (target.exists()) {
        if (!overwrite)
            raise(vb::kFileAlreadyExists);
        // The read-only check is needed because renaming over a file asks for write permission on
        // its folder, not on the file: the commit could replace a read-only target.
        if (sameFile(from, to) || isReadOnly(target))
            raise(vb::kPermissionDenied);
    }
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        raise(vb::kPermissionDenied);
    QSaveFile out(to);
    // With the fallback, a folder that refuses the temporary file would have the target itself
    // overwritten in place; now open() fails instead.
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        raiseWriteError(out, errno);
    QByteArray chunk;
    while (!in.atEnd()) {
        // Reads 1 << 16 = 65536 bytes at a time, so memory use does not grow with the file.
        chunk = in.read(1 << 16);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            raise(vb::kPermissionDenied);
        // Cleared so that an ENOSPC left by some earlier call is not taken for the cause of this
        // failure. The flush makes a full disk show at this chunk.
        errno = 0;
        if (out.write(chunk) != chunk.size() || !out.flush())
            raiseWriteError(out, errno);
    }
    errno = 0;
    // A throw before this point leaves `out` uncommitted, and its destructor discards the
    // temporary file.
    if (!out.commit())
        raiseWriteError(out, errno);
    // The copy of a read-only file is read-only too, so copying over it again is refused even with
    // overwrite.
    QFile::setPermissions(to, in.permissions());
}

void copyTree(const QString& from, const QString& to, bool overwrite) {
    if (QFileInfo(to).isFile())
        raise(vb::kFileAlreadyExists);
    // An existing folder is merged into: files that only it holds stay. mkdir makes one level,
    // which is enough as the parent was checked by copyFolder or made by the call above.
    if (!QFileInfo(to).isDir() && !QDir().mkdir(to))
        raise(vb::kPermissionDenied);
    const QDir source(from);
    const QFileInfoList entries = source.entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir())
            copyTree(entry.filePath(), target, overwrite);
        else
            copyOneFile(entry.filePath(), target, overwrite);
    }
}

// Whether `inner` is `outer` or lies inside it.
bool within(const QString& inner, const QString& outer) {
    const QString o = QFileInfo(outer).canonicalFilePath();
    QString i = QFileInfo(inner).absoluteFilePath();
    // The destination may not exist yet: compare its nearest existing folder.
    while (!i.isEmpty() && !QFileInfo::exists(i))
        i = QFileInfo(i).path();
    // For outer "/a/b" and a missing inner "/a/b/new/x", the loop climbs to "/a/b", which equals
    // outer and gives true.
    i = QFileInfo(i).canonicalFilePath();
    // The added slash keeps "/a/bc" from counting as inside "/a/b".
    return !o.isEmpty() && (i == o || i.startsWith(o + QLatin1Char('/')));
}

}  // namespace

void copyFile(const QString& source, const QString& destination, bool overwrite) {
    const QStringList sources = matching(source, false);
    if (sources.isEmpty())
        raise(vb::kFileNotFound);
    // Tested on the destination as given, because local() strips the separator. Copying x.txt to
    // "/b" writes a file named b; to "/b/" it writes "/b/x.txt".
    const bool intoFolder =
        endsWithSeparator(destination) || hasWildcard(QFileInfo(local(source)).fileName());
    const QString target = local(destination);
    if (intoFolder) {
        if (!QFileInfo(target).isDir())
            raise(vb::kPathNotFound);
        for (const QString& from : sources)
            copyOneFile(from, target + QLatin1Char('/') + QFileInfo(from).fileName(), overwrite);
        return;
    }
    if (!QFileInfo(QFileInfo(target).absolutePath()).isDir())
        raise(vb::kPathNotFound);
    // Without a wildcard matching() gives at most one entry, so first() is the whole list.
    copyOneFile(sources.first(), target, overwrite);
}

void copyFolder(const QString& source, const QString& destination, bool overwrite) {
    const QStringList sources = matching(source, true);
    if (sources.isEmpty())
        raise(vb::kPathNotFound);
    const bool intoFolder =
        endsWithSeparator(destination) || hasWildcard(QFileInfo(local(source)).fileName());
    const QString target = local(destination);
    if (intoFolder && !QFileInfo(target).isDir())
        raise(vb::kPathNotFound);
    // The target may be missing, since copyTree makes it, but its parent has to exist.
    if (!intoFolder && !QFileInfo(QFileInfo(target).absolutePath()).isDir())
        raise(vb::kPathNotFound);
    for (const QString& from : sources) {
        // "/a/b" copied to "/c/" becomes "/c/b"; copied to "/c", its content goes straight into
        // "/c".
        const QString to =
            intoFolder ? target + QLatin1Char('/') + QFileInfo(from).fileName() : target;
        // A folder copied into itself would never end.
        if (within(to, from))
            raise(vb::kPermissionDenied);
        copyTree(from, to, overwrite);
    }
}

void createFolder(const QString& path) {
    const QString folder = local(path);
    const QFileInfo info(folder);
    if (folder.isEmpty())
        raise(vb::kBadFileName);
    // A file of that name is refused just like a folder.
    if (info.exists())
        raise(vb::kFileAlreadyExists);
    // mkdir makes one level only; this check tells a missing parent (path not found) from a
    // refused creation (permission denied).
    if (!QFileInfo(info.absolutePath()).isDir())
        raise(vb::kPathNotFound);
    if (!QDir().mkdir(folder))
        raise(vb::kPermissionDenied);
}

void deleteFile(const QString& path, bool force) {
    const QStringList files = matching(path, false);
    if (files.isEmpty())
        raise(vb::kFileNotFound);
    // Every match is checked before the first removal, so one read-only file leaves the whole set
    // in place.
    if (!force) {
        for (const QString& file : files) {
            if (isReadOnly(QFileInfo(file)))
                raise(vb::kPermissionDenied);
        }
    }
    for (const QString& file : files) {
        if (!QFile::remove(file))
            raise(vb::kPermissionDenied);
    }
}

void deleteFolder(const QString& path, bool force) {
    // A missing folder is reported like a missing file.
    const QStringList folders = matching(path, true);
    if (folders.isEmpty())
        raise(vb::kFileNotFound);
    if (!force) {
        // Check the whole content first, so that a refusal deletes nothing.
        for (const QString& folder : folders) {
            // Links to folders are not followed, as FollowSymlinks is not set; removeRecursively
            // likewise removes the link and not what it points to.
            QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                it.next();
                if (isReadOnly(it.fileInfo()))
                    raise(vb::kPermissionDenied);
            }
        }
    }
    for (const QString& folder : folders) {
        // On failure part of the content may be gone: removeRecursively goes on past an entry it
        // cannot delete.
        if (!QDir(folder).removeRecursively())
            raise(vb::kPermissionDenied);
    }
}

bool fileExists(const QString& path) {
    // Wildcards are not expanded here: "*.txt" is true only for a file of exactly that name. A
    // folder gives false.
    return !path.isEmpty() && QFileInfo(paths::resolve(path)).isFile();
}

bool folderExists(const QString& path) {
    return !path.isEmpty() && QFileInfo(paths::resolve(path)).isDir();
}

}  // namespace murrowin::fileops
