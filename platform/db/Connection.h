#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <memory>

#include "PlatformExport.h"
#include "db/JetSql.h"
#include "db/Param.h"
#include "db/Recordset.h"
#include "vb/VbError.h"

struct sqlite3;
struct sqlite3_stmt;

namespace COMEX_PLATFORM_EXPORT db {

// The connection modes of the system's code (1 read only, 2 write only, 3 read and write);
// Default leaves the database's own. SQLite has no write-only mode: Write opens read-write.
enum class Mode : int { Default = 0, Read = 1, Write = 2, ReadWrite = 3 };

// One database connection, opened from a connection string:
//  - the Jet form "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=<file>" opens that file as an
//    SQLite database (the path may use "\" and is matched without regard to case); a missing
//    file is an error (nothing is created), and so is a real Access file;
//  - any other string goes to ODBC through unixODBC ("DSN=NAME", "Driver=...;Database=...").
//    A PostgreSQL server reached that way (its ODBC driver) speaks the PostgreSQL dialect.
// Errors are vb::Error; their texts name the file, or "ODBC", and never the connection string.
//
// On SQLite files the connection behaves as the system expects of Jet: VAL() and MID() in SQL,
// "DELETE * FROM" and #date# literals in statement text, a 5-second wait when another program
// holds the file locked, foreign keys enforced. Text comparison without regard to case comes
// from the schema: declare text key and code columns COLLATE NOCASE (ASCII letters only);
// autonumber columns are INTEGER PRIMARY KEY AUTOINCREMENT. Dates are stored as ISO texts
// (see sqliteDateText) and read back as dates (QDate, or QDateTime with a time of day) from
// columns declared DATE, DATETIME or TIMESTAMP.
//
// On a PostgreSQL server the same Jet habits hold: the statement texts are translated for it
// (VAL, MID, DELETE *, #date#, &, TOP, [names]); text key columns are declared citext, so they
// compare and sort without regard to case; autonumber columns are identity columns; a
// statement waits up to 5 seconds for a row another program has locked and then fails, as a
// locked SQLite file does; a failed statement inside a transaction undoes only itself (the
// driver's statement-level rollback), as on SQLite. A lost server is an error whose text says
// so; a commit that did not reach the server raises, and the transaction is over.
//
// An SQLite connection compiles each statement text once and runs it again with new values
// (the most recent texts are kept); what it keeps is dropped when the connection changes the
// schema or closes, and SQLite compiles a kept statement again when another program changed
// a table it reads.
class Connection {
public:
    enum class Backend { None, Sqlite, Odbc };

    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens (closing what was open). Raises on failure, leaving the connection closed.
    void open(const QString& connectionString, Mode mode = Mode::Default);
    void close();
    bool isOpen() const { return backend_ != Backend::None; }
    Backend backend() const { return backend_; }
    SqlDialect dialect() const { return dialect_; }
    bool isReadOnly() const { return readOnly_; }
    // An SQLite file that takes no writes, as SQLite itself answers: it opened the file read-only
    // (the file or its folder refuses writing, or Mode::Read), or a write that changes nothing
    // is refused (a folder where no journal can be made beside the file). A file another program
    // holds locked is not read-only: the probe does not wait for the lock and answers false.
    // Nothing in the file changes. False on ODBC and inside a transaction.
    bool refusesWrites();
    // The database file of an SQLite connection; empty for ODBC.
    const QString& filePath() const { return filePath_; }

    // Runs a statement that returns no rows; gives the number of rows it inserted, changed or
    // deleted (0 for other statements). Values go only through "?" placeholders.
    qint64 execute(const QString& sql, const Params& params = {});
    // Runs a query and holds all its rows.
    Recordset openRecordset(const QString& sql, const Params& params = {},
                            Recordset::Kind kind = Recordset::Kind::Static);
    // The key the last INSERT gave its autonumber column on an SQLite file; invalid when
    // unknown, as always on a PostgreSQL server (read the row back by its own values there).
    QVariant lastInsertId();

    // One level of transaction, as Jet's BeginTrans/CommitTrans/Rollback. On SQLite the write
    // lock is taken at the start, so two programs never deadlock half-way; `Access::Read`
    // (statements that only read, seeing one state of the file) leaves it for the writers, so
    // a reader never waits for another program's save.
    enum class Access { Write, Read };
    void beginTransaction(Access access = Access::Write);
    void commitTransaction();
    void rollbackTransaction();
    bool inTransaction() const { return inTransaction_; }
    // SQLite ended the transaction begun here by itself (a conflict clause ROLLBACK, a full
    // disk): its changes are undone. Until rollbackTransaction, every statement raises
    // (instead of running outside the transaction and being committed at once), and
    // commitTransaction raises, ending the transaction.
    bool transactionEndedByDatabase() const;

    // The Qt connection behind this one (unique name, removed on close), for code that needs
    // Qt SQL directly (report data). Invalid when closed.
    QSqlDatabase database() const;
    const QString& qtConnectionName() const { return name_; }

private:
    void checkTransactionAlive() const;
    void openFile(const QString& dataSource, Mode mode);
    void openOdbc(const QString& odbcString, Mode mode, const QStringList& secrets);
    [[noreturn]] void fail(const QString& source, const QString& description) const;
    // SQLite's last error, with the database file named where it tells the cause.
    [[noreturn]] void failSqlite(const QString& source) const;
    QString driverMessage(const class QSqlError& error) const;
    class QSqlQuery prepared(const QString& sql, const Params& params, const QString& source);
    QVariant bound(const Param& param) const;
    const QString& translated(const QString& sql);
    class StatementUse;
    std::unique_ptr<StatementUse> sqliteStatement(const QString& sql, const Params& params,
                                                  const QString& source);
    qint64 sqliteExecute(const QString& sql, const Params& params);
    Recordset sqliteRecordset(const QString& sql, const Params& params, Recordset::Kind kind);
    void forgetStatements();

    void connectOdbc(const QString& odbc, Mode mode, const QStringList& secrets);
    void preparePostgres();
    bool probeLost();
    bool serverTransactionAlive(QString* state);
    void reconnectIfLost(const QString& source);
    // Raises for a failed ODBC call; `state` is its SQLSTATE (empty when unknown).
    [[noreturn]] void failOdbc(const QString& source, const class QSqlError& error,
                               const QString& state);

    Backend backend_ = Backend::None;
    SqlDialect dialect_ = SqlDialect::Sqlite;
    // The server connection was found gone: a transaction open then is lost, and the next
    // statement outside a transaction connects again.
    bool lost_ = false;
    bool readOnly_ = false;
    bool inTransaction_ = false;
    QString name_;
    QString filePath_;
    QStringList secrets_;
    sqlite3* sqlite_ = nullptr;
    QVariant lastInsertId_;
    // Statements compiled once and run again with new values; Jet texts translated once.
    struct Statements;
    std::unique_ptr<Statements> statements_;
};

// Rolls its transaction back when it goes out of scope without commit().
class Transaction {
public:
    explicit Transaction(Connection& connection,
                         Connection::Access access = Connection::Access::Write);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Connection& connection_;
    bool done_ = false;
};

}  // namespace db
