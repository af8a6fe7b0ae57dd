#include "shell/DatabaseSession.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QUuid>

namespace shell {

namespace {

// A lock of the whole file, owned by this open file rather than by the process, so that two
// sessions of one process (or a look at another's mark) never take each other's lock for
// their own.
bool lockWhole(int fd) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
#ifdef F_OFD_SETLK
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
#else
    return ::fcntl(fd, F_SETLK, &lock) == 0;
#endif
}

int openFile(const QString& path, int flags) {
    return ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, 0644);
}

void closeFile(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

}  // namespace

DatabaseSession::DatabaseSession(const QString& databaseFile) {
    const QFileInfo database(databaseFile);
    const QDir folder = database.absoluteDir();
    const QString prefix = QLatin1Char('.') + database.fileName() + QStringLiteral(".sesion-");

    // Marks left by programs that are gone: nobody holds their lock.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!name.startsWith(prefix)) {
            continue;
        }
        Mark mark{folder.filePath(name), openFile(folder.filePath(name), O_RDWR)};
        if (mark.fd < 0) {
            continue;  // removed meanwhile by its program
        }
        if (lockWhole(mark.fd)) {
            left_.append(mark);
        } else {
            closeFile(mark.fd);
        }
    }

    // Our mark appears under its name only once locked, so no other start ever sees it
    // unlocked and takes it for a crashed program's.
    const QString unique = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString aside =
        folder.filePath(QStringLiteral(".%1.nueva-%2").arg(database.fileName(), unique));
    own_.path = folder.filePath(prefix + unique);
    own_.fd = openFile(aside, O_RDWR | O_CREAT | O_EXCL);
    if (own_.fd < 0) {
        return;
    }
    // Who holds it, for a person looking into the folder.
    const QByteArray who =
        (QSysInfo::machineHostName() + QStringLiteral(" %1\n").arg(::getpid())).toUtf8();
    marked_ = lockWhole(own_.fd) &&
              ::write(own_.fd, who.constData(), size_t(who.size())) == who.size() &&
              QFile::rename(aside, own_.path);
    if (!marked_) {
        closeFile(own_.fd);
        QFile::remove(aside);
    }
}

DatabaseSession::~DatabaseSession() {
    for (Mark& mark : left_) {
        closeFile(mark.fd);
    }
    if (marked_) {
        // Removed while still locked, so no start sees it unlocked in between.
        QFile::remove(own_.path);
        closeFile(own_.fd);
    }
}

bool DatabaseSession::needsCheck() const {
    return !marked_ || !left_.isEmpty();
}

void DatabaseSession::checkPassed() {
    for (Mark& mark : left_) {
        QFile::remove(mark.path);
        closeFile(mark.fd);
    }
    left_.clear();
}

}  // namespace shell
