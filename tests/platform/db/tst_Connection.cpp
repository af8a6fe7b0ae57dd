/*
 * Exercises db::Connection and db::Recordset on real SQLite files that are named through Jet-style
 * connection strings. init() gives each test a fresh environment holding one empty database file
 * and opens con_ on it; cleanup() closes that connection before the environment goes. Tests that
 * need rows call makeTable() first. Where it matters what another user of the file sees, a test
 * looks through a second Connection, a plain QSqlDatabase or a child process. Refusals are
 * expected as vb::Error, whose number, description or source is checked where callers depend on
 * it.
 */
#include <QFileInfo>
#include <QtTest/QTest>

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TestEnv.h"
#include "db/Connection.h"
#include "db/DbErrors.h"

using db::Connection;
using db::Recordset;

namespace {
// The length comes from the array type and not from a search for the terminator, so zero bytes
// inside the literal are kept. N counts the closing zero, hence N - 1.
template <qsizetype N>
QByteArray bytes(const char (&text)[N]) {
    return QByteArray(text, N - 1);
}

// `extra` is pasted between the provider and the data source, so it has to end with its own
// semicolon, as "Jet OLEDB:Database Password=...;" does.
QString jet(const QString& file, const QString& extra = QString()) {
    return "Provider=Microsoft.Jet.OLEDB.4.0;" + extra + "Data Source=" + file;
}

// Whether another process finds SQLite's write lock on `file` (the byte after the pending
// byte at 1 GiB, as SQLite's file format lays down). Asked from a child process, as a process
// never sees its own locks.
bool writeLockedForOthers(const QString& file) {
    // The name is encoded before the fork, which leaves the child nothing but system calls to
    // make.
    const QByteArray name = QFile::encodeName(file);
    const pid_t child = ::fork();
    if (child == 0) {
        // Reading rights are enough, because F_GETLK only asks about a lock and takes none.
        const int fd = ::open(name.constData(), O_RDONLY);
        struct flock lock {};
        // Asking for a write lock conflicts with a lock of either kind on that byte. The kernel
        // answers in the same structure: l_type becomes F_UNLCK if nothing stands in the way,
        // otherwise it describes the lock that does.
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 0x40000001;
        lock.l_len = 1;
        // A file that cannot be opened or asked about counts as not held. The child leaves through
        // _exit, so it neither runs the parent's exit handlers nor flushes its copies of the
        // parent's buffers.
        const bool held = fd >= 0 && ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
        ::_exit(held ? 0 : 1);
    }
    int status = 0;
    // False also covers a failed fork and a child that died, so only a true result proves
    // anything. The callers here only assert true, so a question that could not be asked fails the
    // test.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}
}  // namespace

// Connections to SQLite files through the Jet form of connection string.
class TestConnection : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each test function, and around each row of a
    // function with a _data partner, so no two rows share a database.
    void init();
    void cleanup();

    // Qt Test pairs a test with the slot of the same name plus "_data" and runs it once for each
    // row that slot adds. Renaming one means renaming the other.
    void openRefused_data();
    void openRefused();
    void windowsPathMatchedWithoutCase();
    void readOnlyModeRefusesWrites();
    void closeRemovesTheQtConnection();
    void nullKeptApartFromEmptyText();
    void valuesKeepTheirKinds();
    void navigationEdges();
    void forwardOnlyRecordset();
    void fieldsByNameAndPosition();
    void executeRowsAffected_data();
    void executeRowsAffected();
    void statementErrorRaises();
    void parameterCountMustMatch();
    void transactionRollsBack();
    void transactionGuard();
    void textComparedWithoutCaseOnNocaseColumns();
    void autonumberRisesInEntryOrder();
    void waitsForAnotherWriter();
    void keptStatementFollowsSchemaChanges_data();
    void keptStatementFollowsSchemaChanges();
    void readLeavesNoLockBehind();
    void openingAgainKeepsATransactionsLock();

private:
    void makeTable();
    // Declared before con_, so that even without cleanup() the connection would be destroyed
    // first, as members go in reverse order.
    std::unique_ptr<TestEnv> env_;
    // Full path of the file con_ has open; tests use it to open the same database a second time.
    QString file_;
    std::unique_ptr<Connection> con_;
};

void TestConnection::init() {
    env_ = std::make_unique<TestEnv>();
    file_ = env_->path("Base/Cert.db");
    // The file must exist before open(), which refuses a missing one, as openRefused() checks.
    // SQLite takes a file of zero bytes for an empty database.
    TestEnv::writeFile(file_, {});
    con_ = std::make_unique<Connection>();
    con_->open(jet(file_));
}

void TestConnection::cleanup() {
    // The connection goes first, so that the file is closed while the environment it belongs to
    // still exists.
    con_.reset();
    env_.reset();
}

// Fills T with five rows whose numbers the tests count on. Row i gets ID i from the autonumber,
// CODE "c" and NAME "n" followed by i, QTY i and PRICE 1.5 times i, so row 2 is (2, "c2", "n2", 2,
// 3.0). FECHA stays null. CODE compares without case, NAME does not.
void TestConnection::makeTable() {
    con_->execute(
        "CREATE TABLE T (ID INTEGER PRIMARY KEY AUTOINCREMENT, CODE TEXT COLLATE NOCASE, "
        "NAME TEXT, QTY INTEGER, PRICE DOUBLE, FECHA DATETIME)");
    for (int i = 1; i <= 5; ++i)
        con_->execute("INSERT INTO T (CODE, NAME, QTY, PRICE) VALUES (?, ?, ?, ?)",
                      {QString("c%1").arg(i), QString("n%1").arg(i), i, i * 1.5});
}

void TestConnection::openRefused_data() {
    QTest::addColumn<QByteArray>("content");  // empty: no file at all
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << QByteArray() << "Could not find file";
    // The content starts with a zero byte, so a QByteArray made from it as a plain C string would
    // be empty and the row would silently become another missing file. bytes() prevents that.
    QTest::newRow("jet file") << bytes("\0\x01\0\0Standard Jet DB\0\x01\0\0\0junk")
                              << "is an Access database";
    QTest::newRow("ace file") << bytes("\0\x01\0\0Standard ACE DB\0\x02\0\0\0junk")
                              << "is an Access database";
    QTest::newRow("other file") << QByteArray("just some text, not a database") << "Unrecognized";
}

// Tries each unusable file with a password in the connection string. The error has to name the
// file and the reason, yet repeat neither the password nor the rest of the string.
void TestConnection::openRefused() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QString file = env_->path("other/Old Base.mdb");
    if (!content.isEmpty())
        TestEnv::writeFile(file, content);
    const QString cs = jet(file, "Jet OLEDB:Database Password=Sw0rdfish;");
    Connection c;
    try {
        c.open(cs);
        // Reached only if open() did not throw; without it a file wrongly accepted would get past
        // the checks in the handler.
        QFAIL("opened");
    } catch (const vb::Error& e) {
        QCOMPARE(e.number(), long(db::kProviderError));
        QVERIFY2(e.description().contains(message), qPrintable(e.description()));
        QVERIFY2(e.description().contains(file), qPrintable(e.description()));
        QVERIFY(!e.description().contains("Sw0rdfish"));
        QVERIFY(!e.description().contains("Provider"));
        // what() is a second way for the text to reach a log, so it is checked apart from
        // description().
        QVERIFY(!QString::fromUtf8(e.what()).contains("Sw0rdfish"));
        QCOMPARE(e.source(), QString("db.Connection.Open"));
    }
    // A failed open leaves the object closed, not half open.
    QVERIFY(!c.isOpen());
    QCOMPARE(QFile::exists(file), !content.isEmpty());  // a missing file is not created
}

void TestConnection::windowsPathMatchedWithoutCase() {
    Connection c;
    // The file was made as Base/Cert.db; here it is asked for with backslashes and other capitals,
    // and with the keys in lower case and reverse order. filePath() must then give the name as it
    // is on disk, not as it was typed.
    QString windows = env_->home() + "\\BASE\\cert.DB";
    c.open("data source=" + windows + ";provider=Microsoft.Jet.OLEDB.4.0");
    QCOMPARE(c.filePath(), file_);
    QCOMPARE(c.backend(), Connection::Backend::Sqlite);
}

void TestConnection::readOnlyModeRefusesWrites() {
    makeTable();
    Connection ro;
    // Only this second connection is read-only. con_ stays writable on the same file and serves as
    // the witness at the end.
    ro.open(jet(file_), db::Mode::Read);
    QVERIFY(ro.isReadOnly());
    QCOMPARE(ro.openRecordset("SELECT * FROM T").recordCount(), 5);
    try {
        ro.execute("DELETE FROM T");
        QFAIL("a read-only database took a write");
    } catch (const vb::Error& e) {
        // The clerk reads why, in Spanish, before the engine's own words.
        QVERIFY2(e.description().startsWith(QStringLiteral("La base de datos es de solo lectura")),
                 qPrintable(e.description()));
    }
    // Counted through con_, so the five rows are known to be still in the database, whatever the
    // refused connection reports.
    QCOMPARE(con_->openRecordset("SELECT * FROM T").recordCount(), 5);
}

void TestConnection::closeRemovesTheQtConnection() {
    Connection a, b;
    a.open(jet(file_));
    b.open(jet(file_));
    // Qt keeps its connections in one register for the whole program, and adding one under a name
    // already in use replaces the earlier one. Two connections to the same file therefore need
    // different names.
    QVERIFY(a.qtConnectionName() != b.qtConnectionName());
    const QString name = a.qtConnectionName();
    QVERIFY(QSqlDatabase::connectionNames().contains(name));
    a.close();
    QVERIFY(!QSqlDatabase::connectionNames().contains(name));
    QVERIFY(!a.isOpen());
    try {
        a.execute("SELECT 1");
        QFAIL("ran on a closed connection");
    } catch (const vb::Error& e) {
        QCOMPARE(e.number(), long(db::kConnectionClosed));
    }
    // Closing `a` must leave `b` working, although both had the same file open.
    QCOMPARE(b.openRecordset("SELECT 1").value(0).toInt(), 1);
}

void TestConnection::nullKeptApartFromEmptyText() {
    con_->execute("CREATE TABLE N (K INTEGER, V TEXT)");
    con_->execute("INSERT INTO N VALUES (1, ?)", {db::Null});
    con_->execute("INSERT INTO N VALUES (2, ?)", {QString("")});
    con_->execute("INSERT INTO N VALUES (3, ?)", {QString()});  // a null QString is ""
    // An invalid QVariant becomes a database null, unlike the null QString in the row before it,
    // which is stored as empty text.
    con_->execute("INSERT INTO N VALUES (4, ?)", {db::Param::fromVariant(QVariant())});
    Recordset rs = con_->openRecordset("SELECT K, V FROM N ORDER BY K");
    // One entry for each row in order of K: rows 1 and 4 are null, rows 2 and 3 hold empty text.
    const QList<bool> nulls{true, false, false, true};
    for (bool expectNull : nulls) {
        QCOMPARE(rs.isNull("V"), expectNull);
        if (!expectNull) {
            // Empty text must come back as a string and not as an invalid variant, which
            // toString() alone would not show, as both give "".
            QCOMPARE(rs.value("V").typeId(), QMetaType::QString);
            QCOMPARE(rs.value("V").toString(), QString(""));
        }
        rs.moveNext();
    }
    // Here SQLite itself counts the nulls, so the difference is known to be in the file and not
    // only in what Recordset reports.
    QCOMPARE(con_->openRecordset("SELECT COUNT(*) FROM N WHERE V IS NULL").value(0).toInt(), 2);
}

void TestConnection::valuesKeepTheirKinds() {
    con_->execute("CREATE TABLE K (I INTEGER, D DOUBLE, S TEXT, F DATE, M DATETIME)");
    const QDateTime moment(QDate(2024, 2, 29), QTime(17, 45, 3));
    // The values are picked to show a loss: 1 << 40 is 1099511627776, too large for 32 bits, and
    // the text holds both kinds of quote, which would break the statement if it were pasted in and
    // not bound.
    con_->execute("INSERT INTO K VALUES (?, ?, ?, ?, ?)",
                  {qint64(1) << 40, 0.1, QString("O'Brien \"x\""), QDate(2024, 2, 29), moment});
    Recordset rs = con_->openRecordset("SELECT * FROM K");
    QCOMPARE(rs.value("I").typeId(), QMetaType::LongLong);
    QCOMPARE(rs.value("I").toLongLong(), qint64(1) << 40);
    QCOMPARE(rs.value("D").toDouble(), 0.1);
    QCOMPARE(rs.value("S").toString(), QString("O'Brien \"x\""));
    QCOMPARE(rs.value("F").typeId(), QMetaType::QDate);  // a day without a time of day
    QCOMPARE(rs.value("F").toDate(), QDate(2024, 2, 29));
    // A day without a time reads as midnight when a date and time is asked for.
    QCOMPARE(rs.value("F").toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    QCOMPARE(rs.value("M").typeId(), QMetaType::QDateTime);
    QCOMPARE(rs.value("M").toDateTime(), moment);
    // Stored as ISO text, so the order of dates is the order of the texts.
    QCOMPARE(con_->openRecordset("SELECT M FROM K WHERE M > ?", {QDate(2024, 2, 29)}).recordCount(),
             1);
}

void TestConnection::navigationEdges() {
    makeTable();
    Recordset empty = con_->openRecordset("SELECT * FROM T WHERE ID < 0");
    // With no rows the recordset is at both ends at once, which is how callers recognise an empty
    // result. The columns are still known, so fieldCount() gives all six.
    QVERIFY(empty.bof());
    QVERIFY(empty.eof());
    QCOMPARE(empty.recordCount(), 0);
    QCOMPARE(empty.fieldCount(), 6);
    QVERIFY_THROWS_EXCEPTION(vb::Error, empty.moveFirst());
    QVERIFY_THROWS_EXCEPTION(vb::Error, empty.moveNext());
    QVERIFY_THROWS_EXCEPTION(vb::Error, empty.value("CODE"));

    Recordset rs = con_->openRecordset("SELECT CODE FROM T ORDER BY ID");
    QCOMPARE(rs.recordCount(), 5);
    QVERIFY(!rs.bof());
    QCOMPARE(rs.absolutePosition(), 1);
    // Stepping back from the first row is allowed once: it leads to the place before the first
    // row, where there is no value to read.
    rs.movePrevious();
    QVERIFY(rs.bof());
    QVERIFY(!rs.eof());
    QCOMPARE(rs.absolutePosition(), int(Recordset::PosBOF));
    try {
        rs.value(0);
        QFAIL("a value at BOF");
    } catch (const vb::Error& e) {
        QCOMPARE(e.number(), long(db::kNoCurrentRecord));
    }
    // Already before the first row, a further step back is an error. It does not disturb the
    // position, so the moveNext() that follows lands on the first row, "c1".
    QVERIFY_THROWS_EXCEPTION(vb::Error, rs.movePrevious());
    rs.moveNext();
    QCOMPARE(rs.value(0).toString(), QString("c1"));
    rs.moveLast();
    QCOMPARE(rs.value(0).toString(), QString("c5"));
    QCOMPARE(rs.absolutePosition(), 5);
    rs.moveNext();
    QVERIFY(rs.eof());
    QCOMPARE(rs.absolutePosition(), int(Recordset::PosEOF));
    // The far end works the same way: a move past it raises and changes nothing, and one step back
    // returns to the last row, "c5".
    QVERIFY_THROWS_EXCEPTION(vb::Error, rs.moveNext());
    rs.movePrevious();
    QCOMPARE(rs.value(0).toString(), QString("c5"));
    // Absolute positions count from 1, so 3 is the row with "c3". Field positions, as in value(0),
    // count from 0.
    rs.setAbsolutePosition(3);
    QCOMPARE(rs.value(0).toString(), QString("c3"));
    Recordset copy = rs;  // a copy shares the rows but keeps its own position
    copy.moveFirst();
    QCOMPARE(rs.value(0).toString(), QString("c3"));
    QCOMPARE(copy.value(0).toString(), QString("c1"));
}

void TestConnection::forwardOnlyRecordset() {
    makeTable();
    Recordset rs =
        con_->openRecordset("SELECT CODE FROM T ORDER BY ID", {}, Recordset::Kind::ForwardOnly);
    // A forward-only recordset does not know its number of rows and says -1, which callers must
    // not take for a count.
    QCOMPARE(rs.recordCount(), -1);
    QVERIFY(!rs.bof());
    rs.moveNext();
    QCOMPARE(rs.value(0).toString(), QString("c2"));
    try {
        rs.movePrevious();
        QFAIL("moved back");
    } catch (const vb::Error& e) {
        QCOMPARE(e.number(), long(db::kNotSupported));
    }
    // The cursor is on row 2 by now, so one row has been passed. Moves to rows 3, 4, 5 and then
    // the end add four, which makes 5. The total also shows that the refused movePrevious() did
    // not lose the place.
    int rows = 1;
    while (!rs.eof()) {
        rs.moveNext();
        ++rows;
    }
    QCOMPARE(rows, 5);
}

void TestConnection::fieldsByNameAndPosition() {
    makeTable();
    Recordset rs = con_->openRecordset("SELECT CODE, NAME AS Nombre, QTY FROM T WHERE ID = ?", {2});
    // Names are reported as the statement writes them, alias included, while the lookups below
    // ignore case.
    QCOMPARE(rs.fieldNames(), QStringList({"CODE", "Nombre", "QTY"}));
    QCOMPARE(rs.value("nombre").toString(), QString("n2"));
    QCOMPARE(rs.value("NOMBRE").toString(), QString("n2"));
    QCOMPARE(rs.value(2).toInt(), 2);
    QCOMPARE(rs.fieldIndex("qty"), 2);
    // fieldIndex() answers -1 for an unknown name, where value() raises. Use the first to ask
    // whether a field exists.
    QCOMPARE(rs.fieldIndex("missing"), -1);
    try {
        rs.value("missing");
        QFAIL("found a missing field");
    } catch (const vb::Error& e) {
        QCOMPARE(e.number(), long(db::kItemNotFound));
    }
    // Three fields have positions 0 to 2, so 3 is the first one out of range.
    QVERIFY_THROWS_EXCEPTION(vb::Error, rs.value(3));
}

void TestConnection::executeRowsAffected_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<db::Params>("params");
    QTest::addColumn<qint64>("rows");
    // The expected counts rest on makeTable(), where QTY and ID run from 1 to 5. QTY > 2 therefore
    // meets rows 3, 4 and 5.
    QTest::newRow("update some") << "UPDATE T SET QTY = QTY + 1 WHERE QTY > ?" << db::Params{2}
                                 << qint64(3);
    QTest::newRow("update none") << "UPDATE T SET QTY = 0 WHERE CODE = ?" << db::Params{"zz"}
                                 << qint64(0);
    // The star after DELETE is Jet's form, which SQLite would refuse as written, so this row also
    // shows that execute() translates its statement. IDs 1 and 2 go.
    QTest::newRow("jet delete star")
        << "DELETE * FROM T WHERE ID <= ?" << db::Params{2} << qint64(2);
    QTest::newRow("insert") << "INSERT INTO T (CODE) VALUES (?)" << db::Params{"x"} << qint64(1);
    // Neither this statement nor the SELECT below changes a row, so both must report 0.
    QTest::newRow("create table") << "CREATE TABLE U (A TEXT)" << db::Params{} << qint64(0);
    QTest::newRow("select") << "SELECT * FROM T" << db::Params{} << qint64(0);
}

void TestConnection::executeRowsAffected() {
    QFETCH(QString, sql);
    QFETCH(db::Params, params);
    QFETCH(qint64, rows);
    makeTable();
    // SQLite's change counter keeps its value through statements that change no rows. With 5 left
    // in it, a CREATE TABLE or SELECT that handed the counter on would report 5 and not 0.
    con_->execute("UPDATE T SET NAME = NAME");  // leaves a count of 5 behind
    QCOMPARE(con_->execute(sql, params), rows);
}

void TestConnection::statementErrorRaises() {
    try {
        con_->openRecordset("SELECT * FROM NO_SUCH_TABLE");
        QFAIL("no error");
    } catch (const vb::Error& e) {
        QCOMPARE(e.number(), long(db::kProviderError));
        QVERIFY2(e.description().contains("NO_SUCH_TABLE"), qPrintable(e.description()));
        // The database here is a zero-byte file: the clerk is told which one.
        QVERIFY2(e.description().contains(QFileInfo(file_).fileName()),
                 qPrintable(e.description()));
        // The source names the method that was called, so it differs from the "db.Connection.Open"
        // of a refused open.
        QCOMPARE(e.source(), QString("db.Connection.OpenRecordset"));
    }
    // An empty statement is an error, not a call that quietly does nothing.
    QVERIFY_THROWS_EXCEPTION(vb::Error, con_->execute(""));
}

void TestConnection::parameterCountMustMatch() {
    makeTable();
    // One value for two marks is refused before anything is changed, as is the lack of any value
    // in the next line.
    QVERIFY_THROWS_EXCEPTION(vb::Error, con_->execute("UPDATE T SET QTY = ? WHERE ID = ?", {1}));
    QVERIFY_THROWS_EXCEPTION(vb::Error, con_->openRecordset("SELECT * FROM T WHERE ID = ?"));
    // One call takes one statement; a second after the semicolon makes the whole call fail.
    QVERIFY_THROWS_EXCEPTION(vb::Error, con_->openRecordset("SELECT 1; DELETE FROM T"));
    // The one row with QTY 1 is makeTable()'s own. A count of 0 would mean that the DELETE above
    // had run.
    QCOMPARE(con_->openRecordset("SELECT COUNT(*) FROM T WHERE QTY = 1").value(0).toInt(), 1);
}

void TestConnection::transactionRollsBack() {
    makeTable();
    con_->beginTransaction();
    QVERIFY(con_->inTransaction());
    // Transactions do not nest. The refused second begin leaves the first one open, so the DELETE
    // below can still be rolled back.
    QVERIFY_THROWS_EXCEPTION(vb::Error, con_->beginTransaction());
    con_->execute("DELETE FROM T");
    // The connection sees its own uncommitted delete, hence 0 here and 5 again after the rollback.
    QCOMPARE(con_->openRecordset("SELECT * FROM T").recordCount(), 0);
    con_->rollbackTransaction();
    QCOMPARE(con_->openRecordset("SELECT * FROM T").recordCount(), 5);
    // The rollback ended the transaction, so there is nothing left to commit.
    QVERIFY_THROWS_EXCEPTION(vb::Error, con_->commitTransaction());

    con_->beginTransaction();
    con_->execute("DELETE FROM T WHERE ID = 1");
    con_->commitTransaction();
    // A separate connection sees only what was committed. It finds 4 of the 5 rows, so the delete
    // has reached the file.
    Connection other;
    other.open(jet(file_));
    QCOMPARE(other.openRecordset("SELECT * FROM T").recordCount(), 4);
}

void TestConnection::transactionGuard() {
    makeTable();
    try {
        // The guard begins a transaction when it is made. If it is destroyed before commit() was
        // called, it rolls back; here the exception unwinds it before the handler runs, and the
        // first DELETE is undone.
        db::Transaction t(*con_);
        con_->execute("DELETE FROM T");
        con_->execute("INSERT INTO NOWHERE VALUES (1)");  // fails half-way
        t.commit();
    } catch (const vb::Error&) {
    }
    QVERIFY(!con_->inTransaction());
    QCOMPARE(con_->openRecordset("SELECT * FROM T").recordCount(), 5);
    {
        // After commit() the guard's end must undo nothing: rows 4 and 5 stay deleted and three
        // are left.
        db::Transaction t(*con_);
        con_->execute("DELETE FROM T WHERE ID > 3");
        t.commit();
    }
    QCOMPARE(con_->openRecordset("SELECT * FROM T").recordCount(), 3);
}

void TestConnection::textComparedWithoutCaseOnNocaseColumns() {
    makeTable();
    // The match comes from the NOCASE collation of the CODE column and not from the statement. It
    // holds for = as well as for the IN list below.
    QCOMPARE(con_->openRecordset("SELECT * FROM T WHERE CODE = ?", {"C3"}).recordCount(), 1);
    QCOMPARE(con_->openRecordset("SELECT * FROM T WHERE CODE IN ('C1', 'c2')").recordCount(), 2);
    // LIKE ignores case of ASCII letters too, as Jet's does.
    QCOMPARE(con_->openRecordset("SELECT * FROM T WHERE NAME LIKE ?", {"N%"}).recordCount(), 5);
}

void TestConnection::autonumberRisesInEntryOrder() {
    makeTable();
    // AUTOINCREMENT makes SQLite remember the highest key ever given. A plain INTEGER PRIMARY KEY
    // would look at the highest key present, 4, and hand out 5 again, which would break any order
    // that relies on keys rising.
    con_->execute("DELETE FROM T WHERE ID = 5");
    con_->execute("INSERT INTO T (CODE) VALUES (?)", {"new"});
    const qint64 id = con_->lastInsertId().toLongLong();
    QCOMPARE(id, 6);  // never reuses the deleted highest key
    Recordset rs = con_->openRecordset("SELECT ID FROM T ORDER BY ID");
    rs.moveLast();
    QCOMPARE(rs.value(0).toLongLong(), id);
}

void TestConnection::waitsForAnotherWriter() {
    makeTable();
    // con_ holds the write lock from here until the commit, while a second connection in another
    // thread tries to update the same row.
    con_->beginTransaction();
    con_->execute("UPDATE T SET QTY = 100 WHERE ID = 1");

    // One clock for both threads: the second writer's UPDATE must end after the commit.
    QElapsedTimer clock;
    clock.start();
    // Both threads touch these while the other thread runs, so they are atomic; -1 means "not
    // reached yet". `error` is a plain string and is read only after join().
    std::atomic<bool> ok{false};
    std::atomic<qint64> startedAt{-1};
    std::atomic<qint64> doneAt{-1};
    QString error;
    std::thread other([&] {
        try {
            // Qt allows a database connection to be used only in the thread that created it, so
            // this one is opened inside the thread.
            Connection second;
            second.open(jet(file_));
            // Taken after the open and just before the UPDATE, so the time measured is spent
            // waiting on the lock and not on opening the file.
            startedAt = clock.elapsed();
            second.execute("UPDATE T SET QTY = QTY + 1 WHERE ID = 1");
            doneAt = clock.elapsed();
            ok = true;
        } catch (const vb::Error& e) {
            error = e.description();
            // Set on failure too, so that a writer that gave up early is not mistaken for one
            // still waiting.
            doneAt = clock.elapsed();
        }
    });
    // The transaction stays open while the other writer has been at its UPDATE a while.
    QTRY_VERIFY_WITH_TIMEOUT(startedAt >= 0 && clock.elapsed() - startedAt >= 300, 60000);
    QCOMPARE(doneAt.load(), -1);  // still waiting, not failed
    // Read before the commit starts. Read afterwards, it could be later than the end of a writer
    // that was let in properly while the commit was returning.
    const qint64 committedAt = clock.elapsed();
    con_->commitTransaction();
    other.join();
    QVERIFY2(ok, qPrintable(error));
    QVERIFY2(doneAt >= committedAt, qPrintable(QStringLiteral("done at %1 ms, committed at %2 ms")
                                                   .arg(doneAt.load())
                                                   .arg(committedAt)));
    // 100 from the transaction plus 1 from the writer that waited. Any other number would mean
    // that one of the updates was lost or worked from an old value.
    QCOMPARE(con_->openRecordset("SELECT QTY FROM T WHERE ID = 1").value(0).toInt(), 101);
}

void TestConnection::keptStatementFollowsSchemaChanges_data() {
    QTest::addColumn<bool>("fromOtherProgram");
    QTest::addColumn<QStringList>("change");
    QTest::addColumn<QString>("newColumn");
    QTest::addColumn<QVariant>("newValue");
    // The default fills the new column in rows that already exist, so row 1 reads 'añadida'
    // without an UPDATE.
    const QStringList addColumn{"ALTER TABLE T ADD COLUMN NOTE TEXT DEFAULT 'añadida'"};
    // T keeps its name but goes from six columns to three. ID and CODE stay because the statements
    // under test use them, and EXTRA holds 42 to prove that the new table is read.
    const QStringList rebuild{"DROP TABLE T",
                              "CREATE TABLE T (ID INTEGER PRIMARY KEY, CODE TEXT, EXTRA INTEGER)",
                              "INSERT INTO T (ID, CODE, EXTRA) VALUES (1, 'x', 42)"};
    QTest::newRow("column added here") << false << addColumn << "NOTE" << QVariant("añadida");
    QTest::newRow("column added by another program")
        << true << addColumn << "NOTE" << QVariant("añadida");
    QTest::newRow("table rebuilt here") << false << rebuild << "EXTRA" << QVariant(42);
    QTest::newRow("table rebuilt by another program") << true << rebuild << "EXTRA" << QVariant(42);
}

// A statement run before is kept compiled; after its table changes it must read the table as
// it now is, never through the columns it was compiled for.
void TestConnection::keptStatementFollowsSchemaChanges() {
    QFETCH(bool, fromOtherProgram);
    QFETCH(QStringList, change);
    QFETCH(QString, newColumn);
    QFETCH(QVariant, newValue);
    makeTable();
    // Both texts are run once before and once after the change, letter for letter the same, so
    // that the second run can meet the statement kept from the first.
    const QString select = "SELECT * FROM T WHERE ID = ?";
    const QString update = "UPDATE T SET CODE = ? WHERE ID = ?";
    QCOMPARE(con_->openRecordset(select, {1}).fieldNames().contains(newColumn), false);
    QCOMPARE(con_->execute(update, {"antes", 1}), 1);

    Connection other;
    // In the other rows `other` is never opened and the change goes through con_ itself, the
    // connection that keeps the statements.
    if (fromOtherProgram)
        other.open(jet(file_));
    for (const QString& statement : change)
        (fromOtherProgram ? other : *con_).execute(statement);

    Recordset rs = con_->openRecordset(select, {1});
    QVERIFY2(rs.fieldNames().contains(newColumn), qPrintable(rs.fieldNames().join(',')));
    // Compared as text, so one check serves both the text default and the number 42.
    QCOMPARE(rs.value(newColumn).toString(), newValue.toString());
    QCOMPARE(con_->execute(update, {"después", 1}), 1);
    QCOMPARE(con_->openRecordset("SELECT CODE FROM T WHERE ID = 1").value(0).toString(),
             QString("después"));
}

// Kept statements are reset after each use: neither a read nor a write may keep holding the
// file against another program that wants to write it.
void TestConnection::readLeavesNoLockBehind() {
    makeTable();
    // Only the start of the result is looked at; nobody walks to its end, and that must not leave
    // the read open.
    QVERIFY(!con_->openRecordset("SELECT * FROM T ORDER BY ID").eof());
    con_->execute("UPDATE T SET QTY = QTY WHERE ID = 1");
    {
        QSqlDatabase writer = QSqlDatabase::addDatabase("QSQLITE", "writer");
        writer.setDatabaseName(file_);
        // With no waiting time a lock left behind makes the next statement fail at once, where a
        // wait could hide it.
        writer.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
        QVERIFY(writer.open());
        QSqlQuery q(writer);
        // With a rollback journal, an exclusive transaction cannot start while another connection
        // holds even a read lock, so this one statement tests for leftovers of both the read and
        // the write.
        QVERIFY2(q.exec("BEGIN EXCLUSIVE"), qPrintable(q.lastError().text()));
        QVERIFY(q.exec("COMMIT"));
    }
    // Qt wants no QSqlDatabase or QSqlQuery object alive on a connection that is removed. The
    // block above exists to destroy both first.
    QSqlDatabase::removeDatabase("writer");
}

// Opening the file again in the same program, while a transaction is in progress on it, leaves
// that transaction's lock in place: another program starting then would take its journal for
// a crashed one's and roll it back, and the commit here would fail.
void TestConnection::openingAgainKeepsATransactionsLock() {
    makeTable();
    con_->beginTransaction();
    con_->execute("UPDATE T SET QTY = 7 WHERE ID = 1");
    // Checked before the second open as well: it shows that the lock is there and that the child
    // process can see it, without which the later check would prove little.
    QVERIFY(writeLockedForOthers(file_));
    {
        // Locks made with fcntl belong to the process, and closing any descriptor of a file drops
        // every lock the process has on it. A careless open and close of the same file would thus
        // free the transaction's lock. The end of this block closes `again`, so closing is covered
        // too.
        Connection again;
        again.open(jet(file_));
    }
    QVERIFY(writeLockedForOthers(file_));
    con_->commitTransaction();
    QCOMPARE(con_->openRecordset("SELECT QTY FROM T WHERE ID = 1").value(0).toInt(), 7);
}

// Runs the tests on a QCoreApplication, so no display is needed. The .moc file is included because
// the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestConnection)
#include "tst_Connection.moc"
