#include "ini/Ini.h"

#include <sys/stat.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QMutex>
#include <QSaveFile>
#include <QThread>
#include <cerrno>
#include <memory>

#include "ini/IniDocument.h"
#include "ini/IniLog.h"
#include "paths/Paths.h"
#include "vb/Text1252.h"

namespace ini {

Q_LOGGING_CATEGORY(lcIni, "comex.ini")

namespace {

// What tells one version of a file from another without reading it. A file written
// through here is a new inode (written aside and renamed in place).
struct Stamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 mtimeNs = 0;
    qint64 ctimeNs = 0;
    bool operator==(const Stamp&) const = default;
};

enum class State { Missing, File, Unreadable };

State stampOf(const QString& path, Stamp* stamp) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? State::Missing : State::Unreadable;
    if (!S_ISREG(st.st_mode))
        return State::Unreadable;
    stamp->device = st.st_dev;
    stamp->inode = st.st_ino;
    stamp->size = st.st_size;
    stamp->mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp->ctimeNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return State::File;
}

qint64 nowNs() {
    return QDateTime::currentMSecsSinceEpoch() * 1000000;
}

// Parsed files, so that the hundreds of reads a print run makes of one file parse it once.
// A file changed within the last seconds before it was read is not trusted from the cache:
// the file system's clock is coarse, and a change in that window could keep size and time.
struct Cached {
    Stamp stamp;
    qint64 loadedNs = 0;
    std::shared_ptr<const IniDocument> doc;
};

constexpr qint64 kSettleNs = 2000000000;
constexpr int kCacheLimit = 128;

QMutex cacheMutex;
QHash<QString, Cached>& cache() {
    static QHash<QString, Cached> entries;
    return entries;
}

void forget(const QString& path) {
    const QMutexLocker lock(&cacheMutex);
    cache().remove(path);
}

bool readBytes(const QString& path, QByteArray* bytes) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *bytes = f.readAll();
    return f.error() == QFileDevice::NoError;
}

// The parsed file, an empty document for a missing file, or null when it cannot be read.
std::shared_ptr<const IniDocument> load(const QString& path) {
    if (path.isEmpty())
        return std::make_shared<IniDocument>();
    Stamp stamp;
    const State state = stampOf(path, &stamp);
    if (state == State::Missing)
        return std::make_shared<IniDocument>();
    if (state == State::Unreadable)
        return nullptr;
    const qint64 now = nowNs();
    {
        const QMutexLocker lock(&cacheMutex);
        const auto it = cache().constFind(path);
        if (it != cache().cend() && it->stamp == stamp &&
            it->stamp.mtimeNs + kSettleNs < it->loadedNs)
            return it->doc;
    }
    QByteArray bytes;
    if (!readBytes(path, &bytes))
        return nullptr;
    auto doc = std::make_shared<const IniDocument>(IniDocument::fromBytes(bytes));
    const QMutexLocker lock(&cacheMutex);
    if (cache().size() >= kCacheLimit)
        cache().clear();
    cache().insert(path, {stamp, now, doc});
    return doc;
}

// Two writers of one file (two programs, two users, or a program and a component's thread)
// must not both read the old file and each write back only their own change. The lock is a
// lock file beside the INI file, so every writer of a shared folder sees it, whatever its
// user or temporary folder; it is hidden, and lives only while a write runs. A holder that
// crashed is recognised by the lock file and passed over.
constexpr int kLockWaitMs = 5000;

QString lockPathFor(const QString& path) {
    const QFileInfo info(path);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".lck");
}

// The lock files this thread holds through FileLock, each with how many of them hold it: a
// write under one of them must not wait for a lock its own caller keeps.
QHash<QString, int>& locksHeldHere() {
    thread_local QHash<QString, int> held;
    return held;
}

// Holders keep the lock for milliseconds, so it is asked for often (QLockFile's own wait backs
// off to seconds, and a busy file would starve a waiter).
bool takeWritersLock(QLockFile& lock, const QString& path) {
    const QDeadlineTimer deadline(kLockWaitMs);
    while (!lock.tryLock(0)) {
        // Writing without the lock could lose another program's keys; refuse instead. (A
        // folder that cannot be written refuses the write anyway.)
        if (lock.error() != QLockFile::LockFailedError)
            return false;
        if (deadline.hasExpired()) {
            qCWarning(lcIni, "%s stayed locked by another writer for %d seconds; nothing written",
                      qUtf8Printable(QDir::toNativeSeparators(path)), kLockWaitMs / 1000);
            return false;
        }
        QThread::msleep(2);
    }
    return true;
}

// Reads the file afresh, lets `change` edit it, and writes it back when it changed.
// `change` returns whether it changed anything.
template <typename Change>
bool modify(const QString& file, bool createWhenMissing, Change change) {
    const QString path = localPath(file);
    if (path.isEmpty())
        return false;
    Stamp stamp;
    if (!createWhenMissing && stampOf(path, &stamp) == State::Missing)
        return true;  // nothing to remove, and nothing is created (not even a lock)
    const QString lockPath = lockPathFor(path);
    QLockFile lock(lockPath);
    if (!locksHeldHere().contains(lockPath) && !takeWritersLock(lock, path))
        return false;
    const State state = stampOf(path, &stamp);
    if (state == State::Unreadable)
        return false;
    IniDocument doc;
    if (state == State::File) {
        QByteArray bytes;
        if (!readBytes(path, &bytes))
            return false;
        doc = IniDocument::fromBytes(bytes);
    } else if (!createWhenMissing) {
        return true;
    }
    if (!change(doc) && state == State::File)
        return true;
    QSaveFile out(path);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = doc.toBytes();
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    const bool ok = out.commit();
    forget(path);
    return ok;
}

QString cut(QString text, int bufferSize) {
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    if (bufferSize < 0)
        return text;
    qsizetype limit = qMax(0, bufferSize - 1);
    if (text.size() <= limit)
        return text;
    if (limit > 0 && text[limit - 1].isHighSurrogate())
        --limit;  // never half a character
    text.truncate(limit);
    return text;
}

}  // namespace

FileLock::FileLock(const QString& file) {
    const QString path = localPath(file);
    if (path.isEmpty())
        return;
    lockPath_ = lockPathFor(path);
    int& holders = locksHeldHere()[lockPath_];
    if (holders == 0) {
        lock_ = std::make_unique<QLockFile>(lockPath_);
        if (!takeWritersLock(*lock_, path)) {
            lock_.reset();
            locksHeldHere().remove(lockPath_);
            return;
        }
    }
    ++holders;
    locked_ = true;
}

FileLock::~FileLock() {
    if (!locked_)
        return;
    auto it = locksHeldHere().find(lockPath_);
    if (it != locksHeldHere().end() && --*it == 0)
        locksHeldHere().erase(it);
    lock_.reset();  // unlocks
}

QString localPath(const QString& file) {
    if (file.isEmpty())
        return {};
    QString local = paths::toLocal(file);
    if (!local.startsWith(QLatin1Char('/')))
        local = paths::windowsFolder() + QLatin1Char('/') + local;
    return paths::resolve(local);
}

QString readString(const QString& file, const QString& section, const QString& key,
                   const QString& defaultValue, int bufferSize) {
    QString value;
    const auto doc = load(localPath(file));
    if (!doc || !doc->value(section, key, &value)) {
        // As the profile functions do, the default comes back without its trailing blanks.
        value = defaultValue;
        qsizetype end = value.size();
        while (end > 0 &&
               (value[end - 1] == QLatin1Char(' ') || value[end - 1] == QLatin1Char('\t')))
            --end;
        value.truncate(end);
    }
    return cut(value, bufferSize);
}

namespace {

// A value written unless the file holds it already; `keepText` turns a Windows-1252 file into
// UTF-8 first when the value has characters Windows-1252 cannot hold.
bool writeValue(const QString& file, const QString& section, const QString& key,
                const QString& value, bool keepText) {
    if (!IniDocument::validSection(section) || !IniDocument::validKey(key) ||
        !IniDocument::validValue(value))
        return false;
    return modify(file, true, [&](IniDocument& doc) {
        QString old;
        if (doc.value(section, key, &old) && old == value)
            return false;
        if (keepText && !vb::fitsIn1252(section + key + value))
            doc.convertToUtf8();
        doc.set(section, key, value);
        return true;
    });
}

}  // namespace

bool writeString(const QString& file, const QString& section, const QString& key,
                 const QString& value) {
    return writeValue(file, section, key, value, false);
}

bool writeStringKeepingText(const QString& file, const QString& section, const QString& key,
                            const QString& value) {
    return writeValue(file, section, key, value, true);
}

bool deleteKey(const QString& file, const QString& section, const QString& key) {
    return modify(file, false, [&](IniDocument& doc) { return doc.removeKey(section, key); });
}

bool deleteSection(const QString& file, const QString& section) {
    return modify(file, false, [&](IniDocument& doc) { return doc.removeSection(section); });
}

QStringList readSectionNames(const QString& file) {
    const auto doc = load(localPath(file));
    return doc ? doc->sectionNames() : QStringList();
}

QStringList readKeys(const QString& file, const QString& section) {
    const auto doc = load(localPath(file));
    return doc ? doc->keys(section) : QStringList();
}

}  // namespace ini
