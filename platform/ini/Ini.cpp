#include "ini/Ini.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSaveFile>
#include <QThread>
#include <cerrno>
#include <memory>

#include "ini/IniLog.h"

#include "ini/IniDocument.h"
#include "paths/Paths.h"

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

// Two writers of one file (two programs, or a program and a component's thread) must not
// both read the old file and each write back only their own change. The lock is an flock
// on a file in the system's temporary folder named after the user and the INI file, so
// that no stray file appears beside the INI files (folders of data sets are listed by the
// system). The holder removes the lock file when done; a waiter that then holds a removed
// file starts again on the new one. A crashed holder releases the lock with its process.
class WriteLock {
public:
    explicit WriteLock(const QString& path) {
        const QByteArray id = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1);
        name_ = QFile::encodeName(QDir::tempPath() +
                                  QStringLiteral("/comex-ini-%1-%2.lock")
                                      .arg(::getuid())
                                      .arg(QString::fromLatin1(id.toHex().left(24))));
        // Holders keep it for milliseconds; a holder that hangs is waited for 5 seconds,
        // then the write goes ahead unlocked, as the Windows functions never refused one.
        for (int waited = 0; waited < 5000;) {
            fd_ = ::open(name_.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            if (fd_ < 0)
                break;
            while (::flock(fd_, LOCK_EX | LOCK_NB) != 0 && waited < 5000) {
                QThread::msleep(2);
                waited += 2;
            }
            struct stat held {};
            struct stat named {};
            if (waited < 5000 && ::fstat(fd_, &held) == 0 &&
                ::stat(name_.constData(), &named) == 0 && held.st_ino == named.st_ino &&
                held.st_dev == named.st_dev) {
                locked_ = true;
                return;
            }
            ::close(fd_);
            fd_ = -1;
        }
        qCWarning(lcIni,
                  "Writing %s unlocked: its lock file could not be opened or was held too long",
                  qPrintable(path));
    }
    ~WriteLock() {
        if (locked_)
            ::unlink(name_.constData());
        if (fd_ >= 0)
            ::close(fd_);  // releases the lock
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    QByteArray name_;
    int fd_ = -1;
    bool locked_ = false;
};

// Reads the file afresh, lets `change` edit it, and writes it back when it changed.
// `change` returns whether it changed anything.
template <typename Change>
bool modify(const QString& file, bool createWhenMissing, Change change) {
    const QString path = localPath(file);
    if (path.isEmpty())
        return false;
    const WriteLock lock(path);
    Stamp stamp;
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
    if (!doc || !doc->value(section, key, &value))
        value = defaultValue;
    return cut(value, bufferSize);
}

bool writeString(const QString& file, const QString& section, const QString& key,
                 const QString& value) {
    if (!IniDocument::validSection(section) || !IniDocument::validKey(key) ||
        !IniDocument::validValue(value))
        return false;
    return modify(file, true, [&](IniDocument& doc) {
        QString old;
        if (doc.value(section, key, &old) && old == value)
            return false;
        doc.set(section, key, value);
        return true;
    });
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
