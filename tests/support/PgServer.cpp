/*
 * Finds the installed PostgreSQL programs and ODBC driver, builds a cluster in a temporary folder
 * and runs it for the life of the process. The first call of shared() drives init(), which looks
 * up the tools, picks the account, runs initdb, tries start() on fresh ports and then leaves a
 * watcher process behind. init() fills port_, data_ and owner_, and start() and stop() reuse them,
 * so a restart finds the same cluster on the same port.
 */
#include "PgServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <csignal>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>

namespace {

const QString kUser = QStringLiteral("comex");
const QString kPassword = QStringLiteral("comex-test-Pw1");

QString reason;

// A folder named in the environment is final: without initdb in it the result is empty and no
// other place is searched. Otherwise the highest numbered version wins, then whatever initdb is on
// the PATH.
QString findBindir() {
    const QString fromEnv = qEnvironmentVariable("COMEX_PG_BINDIR");
    if (!fromEnv.isEmpty())
        return QFileInfo::exists(fromEnv + QStringLiteral("/initdb")) ? fromEnv : QString();
    QDir versions(QStringLiteral("/usr/lib/postgresql"));
    QStringList entries = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Compared as numbers, because as text "9" would sort above "16". A name such as "9.6" is no
    // integer, counts as 0 and ends up after them.
    std::sort(entries.begin(), entries.end(),
              [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
    for (const QString& v : entries) {
        const QString bin = versions.filePath(v + QStringLiteral("/bin"));
        if (QFileInfo::exists(bin + QStringLiteral("/initdb")) &&
            QFileInfo::exists(bin + QStringLiteral("/pg_ctl")))
            return bin;
    }
    const QString initdb = QStandardPaths::findExecutable(QStringLiteral("initdb"));
    return initdb.isEmpty() ? QString() : QFileInfo(initdb).canonicalPath();
}

QString findDriver() {
    QStringList candidates{QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so"),
                           QStringLiteral("/usr/lib/aarch64-linux-gnu/odbc/psqlodbcw.so"),
                           QStringLiteral("/usr/lib/odbc/psqlodbcw.so"),
                           QStringLiteral("/usr/lib64/psqlodbcw.so"),
                           QStringLiteral("/usr/local/lib/psqlodbcw.so")};
    for (const QString& c : candidates) {
        if (QFileInfo::exists(c))
            return c;
    }
    return {};
}

// Binding to port 0 lets the kernel choose a free port and getsockname() reads back which one. The
// socket is closed before returning, so the port is only likely to be free still; 0 means none was
// found.
int freePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

bool giveTo(const QString& path, const QString& user) {
    const passwd* pw = ::getpwnam(user.toLocal8Bit().constData());
    return pw && ::chown(QFile::encodeName(path).constData(), pw->pw_uid, pw->pw_gid) == 0;
}

std::unique_ptr<PgServer>& instance() {
    static std::unique_ptr<PgServer> server;
    return server;
}

}  // namespace

bool PgServer::required() {
    return qEnvironmentVariable("COMEX_REQUIRE_POSTGRES") == QLatin1String("1");
}

QString PgServer::unavailableReason() {
    return reason;
}

PgServer* PgServer::shared() {
    static bool tried = false;
    if (!tried) {
        // Set before the attempt: a failed start is remembered too, and later tests get null at
        // once instead of repeating it.
        tried = true;
        std::unique_ptr<PgServer> server(new PgServer);
        if (server->init(&reason))
            instance() = std::move(server);
        // The server goes with the process, however its tests end.
        std::atexit([] { instance().reset(); });
    }
    return instance().get();
}

PgServer::~PgServer() {
    stop();
}

bool PgServer::runAsOwner(const QString& program, const QStringList& arguments, QString* output,
                          int timeoutMs) const {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The account in owner_ may not be allowed into the test's current folder, so the program
    // starts in the cluster's own.
    p.setWorkingDirectory(dir_ ? dir_->path() : QDir::tempPath());
    if (owner_.isEmpty())
        p.start(program, arguments);
    else
        p.start(
            QStringLiteral("runuser"),
            QStringList{QStringLiteral("-u"), owner_, QStringLiteral("--"), program} + arguments);
    const bool done = p.waitForFinished(timeoutMs);
    if (output)
        *output = QString::fromLocal8Bit(p.readAll());
    return done && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool PgServer::init(QString* why) {
    bindir_ = findBindir();
    if (bindir_.isEmpty()) {
        *why = QStringLiteral("the PostgreSQL server programs (initdb, pg_ctl) are not installed");
        return false;
    }
    driver_ = findDriver();
    if (driver_.isEmpty()) {
        *why = QStringLiteral("the PostgreSQL ODBC driver (psqlodbcw.so) is not installed");
        return false;
    }
    if (::geteuid() == 0) {
        for (const QString& user : {QStringLiteral("postgres"), QStringLiteral("nobody")}) {
            if (::getpwnam(user.toLocal8Bit().constData())) {
                owner_ = user;
                break;
            }
        }
        if (owner_.isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("runuser")).isEmpty()) {
            *why = QStringLiteral("running as root without an unprivileged user and runuser");
            return false;
        }
    }
    // QTemporaryDir makes a folder only its creator can enter, so a different server account has
    // to be made its owner before initdb can work there.
    dir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/comex-pg-XXXXXX"));
    if (!dir_->isValid() || (!owner_.isEmpty() && !giveTo(dir_->path(), owner_))) {
        *why = QStringLiteral("cannot prepare a folder for the cluster");
        return false;
    }
    data_ = dir_->filePath(QStringLiteral("data"));
    const QString pwfile = dir_->filePath(QStringLiteral("pw"));
    {
        // The inner block closes the file, which puts the password on disk before initdb reads it.
        QFile f(pwfile);
        if (!f.open(QIODevice::WriteOnly) || f.write(kPassword.toUtf8() + '\n') < 0) {
            *why = QStringLiteral("cannot write the password file");
            return false;
        }
    }
    if (!owner_.isEmpty())
        giveTo(pwfile, owner_);
    // Over the socket the cluster asks for no password, over TCP it does; connectionString() and
    // psql() both use TCP and so need kPassword.
    QString out;
    // The C locale folds and orders letters as SQLite's NOCASE does (ASCII letters only).
    if (!runAsOwner(
            bindir_ + QStringLiteral("/initdb"),
            {QStringLiteral("-D"), data_, QStringLiteral("-U"), kUser,
             QStringLiteral("--pwfile=") + pwfile, QStringLiteral("-E"), QStringLiteral("UTF8"),
             QStringLiteral("--no-locale"), QStringLiteral("--auth-local=trust"),
             QStringLiteral("--auth-host=scram-sha-256"), QStringLiteral("--no-sync")},
            &out)) {
        *why = QStringLiteral("initdb failed: ") + out.right(400);
        return false;
    }
    QFile::remove(pwfile);
    // Another process can take the port between freePort() closing it and the server binding it,
    // hence up to five tries, each with a new port.
    for (int attempt = 0; attempt < 5 && !running_; ++attempt) {
        port_ = freePort();
        if (port_ != 0)
            start();
    }
    if (running_)
        watch();
    if (!running_) {
        QString log;
        QFile f(dir_->filePath(QStringLiteral("server.log")));
        if (f.open(QIODevice::ReadOnly))
            log = QString::fromLocal8Bit(f.readAll()).right(400);
        *why = QStringLiteral("the server did not start: ") + log;
        return false;
    }
    return true;
}

bool PgServer::start() {
    if (running_)
        return true;
    // Turning off fsync, synchronous_commit and full_page_writes trades crash safety for speed,
    // which suits a cluster that is thrown away with the process.
    const QString options =
        QStringLiteral(
            "-c listen_addresses=127.0.0.1 -p %1 -k %2 -c fsync=off "
            "-c synchronous_commit=off -c full_page_writes=off -c max_connections=60")
            .arg(port_)
            .arg(dir_->path());
    // pg_ctl waits up to 60 seconds for the server to accept connections, well inside the 120
    // seconds runAsOwner() allows, so pg_ctl gets to report a failure itself. The log file is what
    // init() quotes.
    running_ = runAsOwner(
        bindir_ + QStringLiteral("/pg_ctl"),
        {QStringLiteral("-D"), data_, QStringLiteral("-l"),
         dir_->filePath(QStringLiteral("server.log")), QStringLiteral("-w"), QStringLiteral("-t"),
         QStringLiteral("60"), QStringLiteral("-o"), options, QStringLiteral("start")},
        nullptr);
    if (!running_) {  // a failed start may leave a server half up: make sure none is
        runAsOwner(bindir_ + QStringLiteral("/pg_ctl"),
                   {QStringLiteral("-D"), data_, QStringLiteral("-m"), QStringLiteral("immediate"),
                    QStringLiteral("stop")},
                   nullptr);
    }
    return running_;
}

// The postmaster's process id, from the first line of its pid file; 0 when it is not running.
static pid_t postmasterPid(const QString& data) {
    QFile f(data + QStringLiteral("/postmaster.pid"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return pid_t(f.readLine().trimmed().toLong());
}

// By signal rather than through pg_ctl: this also runs while the process exits, when no
// helper program may be started any more.
bool PgServer::stop() {
    if (!running_)
        return true;
    const pid_t pid = postmasterPid(data_);
    if (pid > 0 && ::kill(pid, SIGINT) == 0) {  // fast shutdown: what was committed stays
        // Signal 0 only tests whether the process exists. 600 rounds of 50 ms give the server up
        // to 30 seconds to leave.
        for (int i = 0; i < 600 && ::kill(pid, 0) == 0; ++i)
            ::usleep(50000);
    }
    // A server still alive after the wait keeps running_ true, so stop() reports false and can be
    // called again; a missing pid file counts as stopped.
    running_ = pid > 0 && ::kill(pid, 0) == 0;
    return !running_;
}

// Stops the cluster and removes its folder should this process end without doing it (killed
// by a time-out or a crash), so that no server outlives its tests.
void PgServer::watch() const {
    // Values reach the script as $1 to $4 (this process's id, bindir_, the folder, owner_) rather
    // than in its text, so a blank in a path does not split it.
    const QString stop = (owner_.isEmpty() ? QString() : QStringLiteral("runuser -u \"$4\" -- ")) +
                         QStringLiteral("\"$2/pg_ctl\" -D \"$3/data\" -m immediate stop");
    // Detached, so it lives on after this process. It polls once a second and also runs after a
    // normal end, when pg_ctl finds no server and rm no folder.
    QProcess::startDetached(
        QStringLiteral("sh"),
        {QStringLiteral("-c"),
         QStringLiteral("while kill -0 \"$1\" 2>/dev/null; do sleep 1; done; %1 "
                        ">/dev/null 2>&1; rm -rf \"$3\"")
             .arg(stop),
         QStringLiteral("comex-pg-watch"), QString::number(::getpid()), bindir_, dir_->path(),
         owner_});
}

QString PgServer::connectionString(const QString& database) const {
    return QStringLiteral("Driver={%1};Server=127.0.0.1;Port=%2;Database=%3;Uid=%4;Pwd=%5")
        .arg(driver_)
        .arg(port_)
        .arg(database, kUser, kPassword);
}

bool PgServer::psql(const QString& database, const QString& sql, QString* output) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), kPassword);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(
        bindir_ + QStringLiteral("/psql"),
        {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"),
         QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"),
         QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(port_),
         QStringLiteral("-U"), kUser, QStringLiteral("-d"), database, QStringLiteral("-c"), sql});
    const bool done = p.waitForFinished(60000);
    if (output)
        *output = QString::fromUtf8(p.readAll()).trimmed();
    return done && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString PgServer::createDatabase(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    // Sent to the postgres database, since a database cannot be dropped from within itself; FORCE
    // ends connections still open to it. Drop and create go separately because neither may run in
    // a transaction block, which several statements in one -c would form.
    psql(QStringLiteral("postgres"),
         QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(quoted));
    QString out;
    if (!psql(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE \"%1\"").arg(quoted),
              &out))
        qWarning("creating the test database %s failed: %s", qPrintable(name), qPrintable(out));
    return connectionString(name);
}
