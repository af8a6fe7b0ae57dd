#pragma once

#include <QList>
#include <QString>

// A program's use of its database file, marked beside the file for as long as the program has
// it open, so that the next start can tell whether an earlier program ended without closing it
// (a crash, a killed process, a power cut). Only then is the file worth the integrity check
// that reads all of it: a check at every start grows with the database (seconds on a large
// one) and finds nothing that a program ending normally can have left.
//
// The mark is a small file, ".<database file name>.sesion-<unique>", held under a lock of the
// kind the database itself relies on between programs (the system's file locks, also on a
// shared folder), which the system drops when its program ends in any way. A mark whose lock
// nobody holds was left by a program that never removed it. Several programs on one database
// each hold their own mark; a program still running is never taken for one that crashed.
namespace shell {

class DatabaseSession {
public:
    // Marks the use of `databaseFile` and looks for marks that earlier programs left.
    explicit DatabaseSession(const QString& databaseFile);
    // The program ends its use of the file normally: its mark goes.
    ~DatabaseSession();
    DatabaseSession(const DatabaseSession&) = delete;
    DatabaseSession& operator=(const DatabaseSession&) = delete;

    // True when the file should be checked: an earlier program left its mark, or this one could
    // not mark the file (a read-only folder, a share without locks), so nothing tells.
    bool needsCheck() const;
    // The check found the file sound: the marks of the earlier programs go, so the next start
    // does not check again. After a check that found damage they stay, and every start warns
    // until the file is mended.
    void checkPassed();

private:
    struct Mark {
        QString path;
        int fd = -1;
    };
    Mark own_;
    QList<Mark> left_;  // marks of programs that ended without removing them, held locked
    bool marked_ = false;
};

}  // namespace shell
