/*
 * Compacts SQLite files in place and lets one database file show tables that live in another.
 * Compacting locks the original through HeldDatabase, vacuums it into a work file beside it,
 * checks that copy over a separate Qt connection, and writes the pages back over the original.
 * Linking only records a row in the target's links table; attachLinkedTables later turns such rows
 * into attached schemas and temporary views on an open connection. Compacting and linking raise
 * vb::Error, while a link that cannot be set up is passed over silently.
 */
#include "db/Maintenance.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <atomic>
#include <cstdio>
#include <cstring>

#include "db/Connection.h"
#include "db/DbErrors.h"
#include "db/FileHead.h"
#include "paths/Paths.h"

namespace db {

namespace {

const QString kCompact = QStringLiteral("db.compactDatabase");
const QString kLink = QStringLiteral("db.linkTable");
const QString kLinksTable = QStringLiteral("comex_linked_tables");

[[noreturn]] void fail(const QString& source, const QString& description) {
    throw vb::Error(kProviderError, description, source);
}

// Doubling inner quotes keeps the name a single SQL identifier: my"t becomes "my""t".
QString quoted(const QString& identifier) {
    QString s = identifier;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString absolutePath(const QString& path) {
    return QFileInfo(paths::resolve(path.trimmed())).absoluteFilePath();
}

// The Jet form for a file, its path quoted so that any character may stand in it.
QString jetString(const QString& file) {
    QString f = file;
    f.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=\"%1\"").arg(f);
}

// A plain Qt SQLite connection for the maintenance work, removed when it goes.
class RawSqlite {
public:
    explicit RawSqlite(const QString& file) {
        // The address and the counter together keep the name unique; addDatabase with a name
        // already in use would replace that other connection.
        static std::atomic<quint64> counter{0};
        name_ = QStringLiteral("comex.db.maintenance.%1.%2")
                    .arg(quintptr(this), 0, 16)
                    .arg(counter.fetch_add(1, std::memory_order_relaxed));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open())
            error_ = db.lastError().databaseText();
        ok_ = db.isOpen();
    }
    // Qt wants no handle or query left when a connection is removed, so the local handle dies in
    // its own block first. Queries on db() must also go before this object does, as in checkCopy.
    ~RawSqlite() {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    bool ok() const { return ok_; }
    const QString& error() const { return error_; }
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }

private:
    QString name_;
    QString error_;
    bool ok_ = false;
};

// True when some process this user can see holds the file open: this one included, or only
// the others.
bool heldOpen(const QString& path, bool othersOnly = false) {
    char self[32];
    std::snprintf(self, sizeof self, "%ld", long(::getpid()));
    // Files are matched by device and inode, not by name, so an opening through a hard or symbolic
    // link is found too. A path that cannot be looked up counts as not held.
    struct stat target {};
    if (::stat(QFile::encodeName(path).constData(), &target) != 0)
        return false;
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return false;
    bool found = false;
    while (!found) {
        const dirent* pe = ::readdir(proc);
        if (!pe)
            break;
        if (pe->d_name[0] < '0' || pe->d_name[0] > '9')
            continue;
        if (othersOnly && std::strcmp(pe->d_name, self) == 0)
            continue;
        char fdDir[64];
        std::snprintf(fdDir, sizeof fdDir, "/proc/%.20s/fd", pe->d_name);
        DIR* fds = ::opendir(fdDir);
        if (!fds)
            continue;
        while (const dirent* fe = ::readdir(fds)) {
            if (fe->d_name[0] == '.')
                continue;
            struct stat st {};
            char link[128];
            std::snprintf(link, sizeof link, "%s/%.40s", fdDir, fe->d_name);
            if (::stat(link, &st) == 0 && st.st_dev == target.st_dev &&
                st.st_ino == target.st_ino) {
                found = true;
                break;
            }
        }
        ::closedir(fds);
    }
    ::closedir(proc);
    return found;
}

// An empty file passes, since SQLite treats zero length as an empty database. The explicit 16
// keeps the signature's closing NUL; without it the array would hold 15 bytes and no full head
// would match.
bool isSqliteFile(const QString& path) {
    const std::optional<QByteArray> head = fileHead(path, 16);
    return head && (head->isEmpty() || *head == QByteArray("SQLite format 3\0", 16));
}

// The original database held from the copy until it is written back: a connection in exclusive
// locking mode that has read the file keeps its shared lock until it closes, so no other program
// can commit a write meanwhile (its commit waits, then fails with "database is locked" and rolls
// back); what the copy holds is then all that was ever committed.
class HeldDatabase {
public:
    explicit HeldDatabase(const QString& file) {
        // Without the CREATE flag, a file that vanished since the caller's check gives an error
        // here, not a new empty database.
        const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &db_,
                                       SQLITE_OPEN_READWRITE, nullptr);
        if (rc != SQLITE_OK)
            fail(kCompact, QStringLiteral("Could not open '%1': %2").arg(file, message()));
        sqlite3_busy_timeout(db_, 5000);
        exec("PRAGMA locking_mode = EXCLUSIVE", file);
        exec("SELECT COUNT(*) FROM sqlite_master", file);
    }
    ~HeldDatabase() { sqlite3_close_v2(db_); }
    HeldDatabase(const HeldDatabase&) = delete;
    HeldDatabase& operator=(const HeldDatabase&) = delete;

    // VACUUM INTO accepts a target that is missing or empty, so compactDatabase can hand over the
    // empty file it has just created. The path is bound as a parameter, so quotes in it do no
    // harm.
    void vacuumInto(const QString& original, const QString& work) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, "VACUUM INTO ?", -1, &stmt, nullptr) != SQLITE_OK)
            fail(kCompact, message());
        const QByteArray target = work.toUtf8();
        sqlite3_bind_text(stmt, 1, target.constData(), int(target.size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            fail(kCompact, QStringLiteral("Could not compact '%1': %2").arg(original, message()));
    }

    // Writes the checked copy back into the original file, in place and in one transaction of
    // this connection. Replacing the file by a rename instead loses rows: a program that opened
    // the original just before the swap and was waiting on this lock to commit would then
    // commit into the unlinked old file and report success. In place, such a program either
    // already holds the write lock (the copy-back then fails and nothing changes) or commits
    // after it into the compacted file.
    void copyBackFrom(const QString& original, const QString& work) {
        sqlite3* source = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(work).constData(), &source, SQLITE_OPEN_READONLY,
                            nullptr) != SQLITE_OK) {
            // sqlite3_open_v2 normally returns a handle even when it fails, and that handle has to
            // be closed as well.
            sqlite3_close_v2(source);
            fail(kCompact,
                 QStringLiteral("Could not check the compacted copy of '%1'.").arg(original));
        }
        // The destination comes first: pages flow from the work file into db_, which already holds
        // the lock. A step of -1 copies all pages in one go, so success is SQLITE_DONE. Finishing
        // an incomplete backup rolls the destination back, and the source may be closed only after
        // that.
        sqlite3_backup* backup = sqlite3_backup_init(db_, "main", source, "main");
        int rc = backup ? sqlite3_backup_step(backup, -1) : SQLITE_ERROR;
        if (backup)
            sqlite3_backup_finish(backup);
        sqlite3_close_v2(source);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            fail(kCompact,
                 QStringLiteral("'%1' is open; close it before compacting.").arg(original));
        if (rc != SQLITE_DONE)
            fail(kCompact, QStringLiteral("Could not compact '%1': %2").arg(original, message()));
    }

private:
    QString message() const {
        return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
    }
    void exec(const char* sql, const QString& file) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(kCompact, QStringLiteral("Could not open '%1': %2").arg(file, message()));
    }

    sqlite3* db_ = nullptr;
};

// Throws unless the work file is fit to be written over the original. A -wal file that is absent
// or empty has size 0 and passes.
void checkCopy(const QString& original, const QString& work) {
    // A write-ahead log left beside the original would be replayed into the compacted file.
    if (QFileInfo(original + QStringLiteral("-wal")).size() > 0)
        fail(kCompact, QStringLiteral("'%1' is in use; close it before compacting.").arg(original));

    RawSqlite copy(work);
    if (!copy.ok())
        fail(kCompact, QStringLiteral("Could not check the compacted copy of '%1'.").arg(original));
    // quick_check gives the single row "ok" when it finds no damage, so the first row is enough to
    // decide.
    QSqlQuery check(copy.db());
    if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next() ||
        check.value(0).toString() != QLatin1String("ok"))
        fail(kCompact,
             QStringLiteral("The compacted copy of '%1' did not pass its check.").arg(original));
    check.finish();
    // WAL mode is recorded in the database file itself, so a copy that carries it is switched to a
    // rollback journal before the copy-back reads it. The query is finished first, because an open
    // read can keep the mode from changing.
    QSqlQuery mode(copy.db());
    if (mode.exec(QStringLiteral("PRAGMA journal_mode")) && mode.next() &&
        mode.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0) {
        mode.finish();
        QSqlQuery(copy.db()).exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
    }
}

}  // namespace

// The order matters: look for users, lock, copy, check, look again, write back. Up to copyBackFrom
// the steps write their result only to the work file, so an earlier failure just discards that
// file.
void compactDatabase(const QString& path) {
    const QString original = absolutePath(path);
    const QFileInfo info(original);
    if (path.trimmed().isEmpty() || !info.exists() || info.isDir())
        fail(kCompact, QStringLiteral("Could not find file '%1'.").arg(original));
    if (!isSqliteFile(original))
        fail(kCompact, QStringLiteral("'%1' is not an SQLite database; it cannot be compacted.")
                           .arg(original));
    // This look includes the current process, so it must come before HeldDatabase opens the file;
    // the second look leaves this process out for the same reason.
    if (heldOpen(original))
        fail(kCompact, QStringLiteral("'%1' is open; close it before compacting.").arg(original));

    QString work;
    {
        // Only reserves a unique name in the same folder. With auto-remove off the empty file
        // outlives this block, which closes it before SQLite uses it; removing it is then up to
        // the code below.
        QTemporaryFile temp(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                            QStringLiteral(".compact-XXXXXX"));
        temp.setAutoRemove(false);
        if (!temp.open())
            fail(kCompact, QStringLiteral("Could not create a work file beside '%1': %2")
                               .arg(original, temp.errorString()));
        work = temp.fileName();
    }
    try {
        HeldDatabase held(original);
        held.vacuumInto(original, work);
        checkCopy(original, work);
        // Compacting is for a file nobody uses: a program that opened it meanwhile keeps it
        // as it is.
        if (heldOpen(original, true))
            fail(kCompact,
                 QStringLiteral("'%1' is open; close it before compacting.").arg(original));
        held.copyBackFrom(original, work);
    } catch (...) {
        QFile::remove(work);
        QFile::remove(work + QStringLiteral("-journal"));
        throw;
    }
    QFile::remove(work);
    QFile::remove(work + QStringLiteral("-journal"));
}

void linkTable(const QString& targetFile, const QString& sourceFile, const QString& table) {
    if (table.trimmed().isEmpty())
        fail(kLink, QStringLiteral("No table to link was named."));
    const QString source = absolutePath(sourceFile);
    {
        Connection from;
        try {
            from.open(jetString(source), Mode::Read);
        } catch (const vb::Error& e) {
            throw e.chained(kLink);
        }
        const Recordset found = from.openRecordset(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND "
                           "name = ? COLLATE NOCASE"),
            {table});
        if (found.eof())
            fail(kLink, QStringLiteral("Could not find table '%1' in '%2'.").arg(table, source));
    }
    Connection to;
    try {
        to.open(jetString(targetFile), Mode::ReadWrite);
        // Any object of that name in the target blocks the link, even an index. Temporary views of
        // existing links are listed in sqlite_temp_master, not here, so linking a name again gets
        // past this test and INSERT OR REPLACE overwrites its row.
        const Recordset taken = to.openRecordset(
            QStringLiteral("SELECT name FROM sqlite_master WHERE name = ? COLLATE NOCASE"),
            {table});
        if (!taken.eof())
            fail(kLink, QStringLiteral("Table '%1' already exists.").arg(table));
        to.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + kLinksTable +
                   QStringLiteral("(name TEXT PRIMARY KEY COLLATE NOCASE, source_file TEXT NOT "
                                  "NULL, remote_table TEXT NOT NULL)"));
        to.execute(QStringLiteral("INSERT OR REPLACE INTO ") + kLinksTable +
                       QStringLiteral("(name, source_file, remote_table) VALUES (?, ?, ?)"),
                   {table, source, table});
    } catch (const vb::Error& e) {
        // The fail call above already carries kLink and passes unchanged; errors raised by
        // Connection go through chained.
        if (e.source() == kLink)
            throw;
        throw e.chained(kLink);
    }
}

void attachLinkedTables(Connection& connection) {
    QSqlDatabase db = connection.database();
    QSqlQuery exists(db);
    if (!exists.exec(
            QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = '") +
            kLinksTable + QStringLiteral("'")) ||
        !exists.next())
        return;
    exists.finish();
    QSqlQuery links(db);
    if (!links.exec(QStringLiteral("SELECT name, source_file, remote_table FROM ") + kLinksTable))
        return;
    QHash<QString, QString> aliases;  // source file -> schema name
    struct Link {
        QString name, file, remote;
    };
    // The rows are collected and the query finished first, so that this read is no longer open
    // when ATTACH and CREATE run.
    QList<Link> all;
    while (links.next())
        all.append(
            {links.value(0).toString(), links.value(1).toString(), links.value(2).toString()});
    links.finish();
    for (const Link& link : all) {
        const QString file = absolutePath(link.file);
        // ATTACH can create a file that does not exist, so a missing source is skipped before it
        // gets that far.
        if (!QFileInfo::exists(file) || !isSqliteFile(file))
            continue;
        // Each source file is attached once and shared by its links. For links to a.db, a.db and
        // b.db, the first attaches comex_link_1, the second reuses it and the third attaches
        // comex_link_2. A failed attach is not entered, so its number is used again.
        QString alias = aliases.value(file);
        if (alias.isEmpty()) {
            alias = QStringLiteral("comex_link_%1").arg(aliases.size() + 1);
            QSqlQuery attach(db);
            attach.prepare(QStringLiteral("ATTACH DATABASE ? AS ") + alias);
            attach.addBindValue(file);
            if (!attach.exec())
                continue;
            aliases.insert(file, alias);
        }
        // Only a temporary view may refer to another attached schema, and it vanishes with the
        // connection, leaving the target file unchanged. SQLite does not look up the remote table
        // at this point; if it is gone, the error comes when the view is read.
        QSqlQuery(db).exec(QStringLiteral("CREATE TEMP VIEW IF NOT EXISTS ") + quoted(link.name) +
                           QStringLiteral(" AS SELECT * FROM ") + alias + QLatin1Char('.') +
                           quoted(link.remote));
    }
}

}  // namespace db
