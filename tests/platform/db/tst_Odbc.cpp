/*
 * Tests db::odbc, which registers data sources, and db::Connection when it works through such a
 * source or a driver string. initTestCase points ODBCINI at a temporary file and skips the whole
 * run when the SQLite driver is missing. init then builds a new SQLite file with an empty table T,
 * using the direct file road, and cleanup removes the CERTIFICADOS entry again. Tests that need
 * the entry call registerCertificados first, which ties the name to the current file_.
 */
#include <QtTest/QTest>

#include <QTemporaryDir>

#include "TestEnv.h"
#include "db/Connection.h"
#include "db/DbErrors.h"
#include "db/OdbcInstaller.h"

namespace odbc = db::odbc;

// The ODBC road: a data source registered with unixODBC's installer in a temporary user
// ODBC.INI, reached through the SQLite ODBC driver.
class TestOdbc : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void registersAndRemovesADataSource();
    void configDataSourceTakesTheInstallerForm();
    void unknownDriverIsReported();
    void connectionThroughTheDataSource();
    void connectionThroughADriverString();
    void readOnlyMode();
    void openFailureNamesOdbcOnly();

private:
    void registerCertificados();
    // Lives as long as the test object, unlike env_. An entry in its odbc.ini would therefore
    // outlast a test if cleanup did not remove it.
    QTemporaryDir iniDir_;
    std::unique_ptr<TestEnv> env_;
    // Path of the database inside env_; good from init until cleanup.
    QString file_;
};

void TestOdbc::initTestCase() {
    // A named local and not a temporary, so it is still alive during the isDriverInstalled call
    // below.
    TestEnv isolateBeforeTheFirstOdbcCall;
    QVERIFY(iniDir_.isValid());
    // unixODBC takes the user's data source file from this variable, which keeps the developer's
    // own list out of the tests.
    qputenv("ODBCINI", (iniDir_.path() + "/odbc.ini").toUtf8());
    // A skip in initTestCase makes QtTest pass over the remaining test functions too.
    if (!odbc::isDriverInstalled(odbc::kSqliteDriver))
        QSKIP("the SQLite ODBC driver (libsqliteodbc) is not installed");
}

void TestOdbc::init() {
    env_ = std::make_unique<TestEnv>();
    // Set after TestEnv is built, so this is the value in force whatever the environment held
    // before.
    qputenv("ODBCINI", (iniDir_.path() + "/odbc.ini").toUtf8());
    file_ = env_->path("Base/cert.db");
    TestEnv::writeFile(file_, {});
    db::Connection c;
    c.open("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file_);
    c.execute(
        "CREATE TABLE T (ID INTEGER PRIMARY KEY AUTOINCREMENT, CODE TEXT, QTY INTEGER, "
        "PRICE DOUBLE, FECHA DATE)");
}

void TestOdbc::cleanup() {
    // The result is ignored because several tests register nothing or have removed the entry
    // themselves, and removing an absent source returns false.
    odbc::removeDataSource("CERTIFICADOS", odbc::kSqliteDriver);
    env_.reset();
}

// A failing QVERIFY2 marks the test as failed but returns from this helper alone; the calling test
// goes on.
void TestOdbc::registerCertificados() {
    QString error;
    QVERIFY2(odbc::addDataSource("CERTIFICADOS", odbc::kSqliteDriver, {{"Database", file_}}, false,
                                 &error),
             qPrintable(error));
}

void TestOdbc::registersAndRemovesADataSource() {
    registerCertificados();
    QCOMPARE(odbc::dataSourceAttribute("CERTIFICADOS", "Database"), file_);
    QCOMPARE(odbc::dataSourceAttribute("CERTIFICADOS", "Driver"), odbc::kSqliteDriver);
    // Reading the file itself shows that the entry landed in the temporary odbc.ini and not in
    // some other list.
    QVERIFY(TestEnv::readFile(iniDir_.path() + "/odbc.ini").contains("[CERTIFICADOS]"));

    // Adding again replaces the entry.
    QString error;
    QVERIFY2(odbc::addDataSource("CERTIFICADOS", odbc::kSqliteDriver,
                                 {{"Database", file_ + ".other"}}, false, &error),
             qPrintable(error));
    QCOMPARE(odbc::dataSourceAttribute("CERTIFICADOS", "Database"), file_ + ".other");

    QVERIFY2(odbc::removeDataSource("CERTIFICADOS", odbc::kSqliteDriver, false, &error),
             qPrintable(error));
    QVERIFY(odbc::dataSourceAttribute("CERTIFICADOS", "Database").isEmpty());
    // A second removal must fail, and its message must name the source.
    QVERIFY(!odbc::removeDataSource("CERTIFICADOS", odbc::kSqliteDriver, false, &error));
    QVERIFY2(error.contains("CERTIFICADOS"), qPrintable(error));
}

void TestOdbc::configDataSourceTakesTheInstallerForm() {
    QString error;
    // The installer's form is a list of key=value pairs, each closed by a NUL. QChar(0) puts those
    // NULs into the string. The removal below passes a single pair without one, which must work as
    // well.
    const QString attributes =
        QString("DSN=CERTIFICADOS") + QChar(0) + "Database=" + file_ + QChar(0);
    QVERIFY2(odbc::configDataSource(odbc::Request::AddDsn, odbc::kSqliteDriver, attributes, &error),
             qPrintable(error));
    QCOMPARE(odbc::dataSourceAttribute("CERTIFICADOS", "Database"), file_);
    QVERIFY2(odbc::configDataSource(odbc::Request::RemoveDsn, odbc::kSqliteDriver,
                                    "DSN=CERTIFICADOS", &error),
             qPrintable(error));
    QVERIFY(odbc::dataSourceAttribute("CERTIFICADOS", "Database").isEmpty());
}

void TestOdbc::unknownDriverIsReported() {
    QString error;
    QVERIFY(!odbc::addDataSource("X", "Microsoft Access Driver (*.mdb)", {{"DBQ", file_}}, false,
                                 &error));
    QVERIFY2(error.contains("Microsoft Access Driver (*.mdb)"), qPrintable(error));
    // The refused registration must not leave a half-written entry.
    QVERIFY(odbc::dataSourceAttribute("X", "DBQ").isEmpty());
}

void TestOdbc::connectionThroughTheDataSource() {
    registerCertificados();
    db::Connection c;
    c.open("DSN=CERTIFICADOS");
    QCOMPARE(c.backend(), db::Connection::Backend::Odbc);
    QCOMPARE(c.execute("INSERT INTO T (CODE, QTY, PRICE, FECHA) VALUES (?, ?, ?, ?)",
                       {"a", 1, 1.5, QDate(2008, 12, 25)}),
             1);
    // This row holds an empty CODE and the next one a Null; the checks below want the two kept
    // apart.
    c.execute("INSERT INTO T (CODE, QTY, PRICE, FECHA) VALUES (?, ?, ?, ?)",
              {QString(""), 2, 2.5, db::Null});
    c.execute("INSERT INTO T (CODE, QTY, PRICE, FECHA) VALUES (?, ?, ?, ?)",
              {db::Null, 3, db::Null, db::Null});
    // QTY holds 1, 2 and 3, so two rows match and become 20 and 30.
    QCOMPARE(c.execute("UPDATE T SET QTY = QTY * 10 WHERE QTY >= ?", {2}), 2);
    // "DELETE *" is Jet's form, which SQLite itself does not accept, so it has to be translated on
    // the way to the driver.
    QCOMPARE(c.execute("DELETE * FROM T WHERE CODE = ?", {"nothing"}), 0);

    db::Recordset rs = c.openRecordset("SELECT CODE, QTY, PRICE, FECHA FROM T ORDER BY ID");
    QCOMPARE(rs.recordCount(), 3);
    // A new recordset stands on its first row, and column names are found without regard to case.
    QCOMPARE(rs.value("code").toString(), QString("a"));
    QCOMPARE(rs.value("FECHA").toDateTime().date(), QDate(2008, 12, 25));
    QCOMPARE(rs.value("PRICE").toDouble(), 1.5);
    rs.moveNext();
    QVERIFY(!rs.isNull("CODE"));
    QCOMPARE(rs.value("CODE").toString(), QString(""));
    QVERIFY(rs.isNull("FECHA"));
    QCOMPARE(rs.value("QTY").toLongLong(), 20);
    rs.moveNext();
    QVERIFY(rs.isNull("CODE"));
    QVERIFY(rs.isNull("PRICE"));
    rs.moveNext();
    QVERIFY(rs.eof());

    // Written through ODBC, read through the file: the same database.
    db::Connection direct;
    direct.open("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file_);
    // Jet date literals put the month first. One match means that the date bound through ODBC is
    // stored in the form the file road compares with.
    QCOMPARE(direct.openRecordset("SELECT * FROM T WHERE FECHA = #12/25/2008#").recordCount(), 1);

    c.beginTransaction();
    c.execute("DELETE FROM T");
    c.rollbackTransaction();
    QCOMPARE(c.openRecordset("SELECT * FROM T").recordCount(), 3);
}

void TestOdbc::connectionThroughADriverString() {
    db::Connection c;
    // No data source is registered here; the string alone names driver and file.
    c.open("Driver=" + odbc::kSqliteDriver + ";Database=" + file_);
    c.execute("INSERT INTO T (CODE) VALUES (?)", {"x"});
    QCOMPARE(c.openRecordset("SELECT CODE FROM T").value(0).toString(), QString("x"));
}

void TestOdbc::readOnlyMode() {
    registerCertificados();
    db::Connection c;
    c.open("DSN=CERTIFICADOS", db::Mode::Read);
    QVERIFY(c.isReadOnly());
    QCOMPARE(c.openRecordset("SELECT COUNT(*) FROM T").value(0).toInt(), 0);
}

void TestOdbc::openFailureNamesOdbcOnly() {
    const QString cs = "DSN=NO_SUCH_SOURCE;UID=clerk;PWD=Sw0rdfish";
    db::Connection c;
    try {
        c.open(cs);
        QFAIL("opened");
    } catch (const vb::Error& e) {
        QCOMPARE(e.number(), long(db::kProviderError));
        QVERIFY2(e.description().startsWith("ODBC"), qPrintable(e.description()));
        QVERIFY(!e.description().contains("Sw0rdfish"));
        // The source name may appear in the message, but not with the semicolon that follows it in
        // `cs`, since that would mean the connection string was copied.
        QVERIFY(!e.description().contains("NO_SUCH_SOURCE;"));
    }
    QVERIFY(!c.isOpen());
}

QTEST_GUILESS_MAIN(TestOdbc)
#include "tst_Odbc.moc"
