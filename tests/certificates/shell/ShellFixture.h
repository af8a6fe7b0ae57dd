#pragma once

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

#include "TestEnv.h"

class MDI;
class QWidget;
namespace db {
class Connection;
}

// A clerk's click into a box: at the centre of the box's visible part, delivered to whatever
// the top-level window shows there (its childAt), so a frame or label covering the box takes
// the click as it would on the screen. The widget that took it; null (nothing clicked, and a
// warning naming what lies on top) unless that is the box or a part of it.
QWidget* clicEnCaja(QWidget* caja);

// A fresh data tree with the certificates program started on it, as a clerk's first start:
// the installation prepared from the defaults, Main run, the main window shown. ODBC data
// sources go to the test program's temporary ODBC files (TestEnv), never the machine's.
//
// With COMEX_TEST_ENGINE=postgresql in the environment the program's database is a fresh
// database on the test process's PostgreSQL server (Config.ini names it in CONEXION), and the
// outside connection reaches it there. Without a server such a run ends at once with exit code
// 77 (skipped), or fails when COMEX_REQUIRE_POSTGRES=1.
class ShellFixture {
public:
    // withDriver: the temporary ODBC set-up knows the SQLite driver (copied from the system's
    // odbcinst.ini), so the data source can be registered.
    explicit ShellFixture(bool withDriver = true);
    ~ShellFixture();
    ShellFixture(const ShellFixture&) = delete;
    ShellFixture& operator=(const ShellFixture&) = delete;

    // Prepares the installation (unless told not to) and runs Main; the key timer is stopped
    // so tests drive the poll themselves. False when Main ended the program.
    bool start(bool prepare = true);
    void stop();

    TestEnv& env() { return *env_; }
    QString programFolder() const;
    QString configFile() const;
    QString databaseFile() const;
    // The connection string of the program's database (the file's Jet form, or the server's).
    QString connectionString() const;
    static bool onServer();
    QString odbcSysIni() const;
    QString odbcUserIni() const;
    MDI& mdi();

    // A second connection to the database, as another program would open it.
    QVariant scalar(const QString& sql, const QVariantList& params = {}) const;
    void exec(const QString& sql, const QVariantList& params = {}) const;
    int count(const QString& sql, const QVariantList& params = {}) const;

    // What the outside program writes into the inbox.
    void inboxHeader(int tipo, const QString& nombre, const QVariant& fecha = QDate(2026, 3, 5),
                     const QString& campo1 = QStringLiteral("Exportadora SA"),
                     const QString& campo2 = QStringLiteral("Importadora Ltda")) const;
    void inboxItem(int tipo, const QString& nombre, const QVariant& orden, const QString& codigo,
                   const QString& denominacion, const QVariant& peso, const QVariant& valor,
                   const QString& unidad) const;

private:
    std::unique_ptr<TestEnv> env_;
    QString server_;  // the server database's connection string; empty: the file
    // The test's own statements on the server share one connection: a new one per statement
    // (a server process and a password exchange each) took most of a case's time.
    mutable std::unique_ptr<db::Connection> serverConnection_;
    db::Connection& serverConnection() const;
};
