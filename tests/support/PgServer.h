#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// A throw-away PostgreSQL server for the tests of one process: a cluster made by initdb in a
// temporary folder (owned by an unprivileged user when the tests run as root, since the server
// refuses to run as root), listening on a free loopback port and on a socket in that folder,
// started at the first use and stopped with the process. Databases are reached through the
// psqlODBC driver with a connection string that names the driver's library, so no data source
// has to be registered. The password is a test value; connection strings are never printed.
class PgServer {
public:
    // The server of this process; started on the first call. Null when it cannot run here
    // (binaries or the ODBC driver missing, the cluster refused to start): unavailableReason()
    // says why.
    static PgServer* shared();
    static QString unavailableReason();
    // True when the environment asks for the server (COMEX_REQUIRE_POSTGRES=1): a test that
    // cannot have it fails instead of being skipped.
    static bool required();

    ~PgServer();
    PgServer(const PgServer&) = delete;
    PgServer& operator=(const PgServer&) = delete;

    // Creates an empty database of that name (dropping one left by an earlier run of the same
    // test) and gives its ODBC connection string.
    QString createDatabase(const QString& name);
    QString connectionString(const QString& database) const;
    // Runs one statement through the server's own client, outside ODBC (set-up, checks).
    bool psql(const QString& database, const QString& sql, QString* output = nullptr) const;

    // Stops the server (its connections are cut; what was committed stays) and starts it again
    // on the same port.
    bool stop();
    bool start();

    int port() const { return port_; }

private:
    PgServer() = default;
    bool init(QString* why);
    void watch() const;
    bool runAsOwner(const QString& program, const QStringList& arguments, QString* output,
                    int timeoutMs = 120000) const;

    QString bindir_;
    QString driver_;
    QString owner_;  // the unprivileged user the cluster runs as; empty: the current user
    std::unique_ptr<QTemporaryDir> dir_;
    QString data_;
    int port_ = 0;
    bool running_ = false;
};

// In a test function: the shared server, or skip (fail when required) with the reason.
#define COMEX_NEED_POSTGRES(var)                                                \
    PgServer* var = PgServer::shared();                                         \
    do {                                                                        \
        if (!var) {                                                             \
            const QByteArray why = PgServer::unavailableReason().toLocal8Bit(); \
            if (PgServer::required())                                           \
                QFAIL(("PostgreSQL is required here but " + why).constData());  \
            QSKIP(("no PostgreSQL server for this test: " + why).constData());  \
        }                                                                       \
    } while (false)
