/*
 * Checks how ConnectionString::parse() sorts a connection string into a file, an ODBC source or
 * nothing, and which parts it hands on. Each row of the table gives a text with the kind, data
 * source and ODBC string expected of it. No database is opened. A last test covers the passwords
 * that secrets() reports.
 */
#include <QtTest/QTest>

#include "db/ConnectionString.h"

using db::ConnectionString;

class TestConnectionString : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void secretsAreTheGivenPasswords();
};

void TestConnectionString::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("dataSource");
    QTest::addColumn<QString>("odbc");

    // Kinds go through the table as plain numbers, which Qt Test can print when a comparison
    // fails.
    const int file = int(ConnectionString::Kind::File);
    const int odbc = int(ConnectionString::Kind::Odbc);
    const int empty = int(ConnectionString::Kind::Empty);
    QTest::newRow("jet") << "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Base\\cert.mdb"
                         << file << "C:\\Base\\cert.mdb"
                         << "";
    // Blanks around keys and values are dropped, and keys that play no part in the choice do no
    // harm.
    QTest::newRow("keys in any case and order, extra keys")
        << "data source = /x/y.mdb ; Persist Security Info=False;PROVIDER=microsoft.jet.oledb.4.0;"
           "Jet OLEDB:Database Password=pw;"
        << file << "/x/y.mdb"
        << "";
    QTest::newRow("ace provider") << "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=a.accdb" << file
                                  << "a.accdb"
                                  << "";
    // Inside quotes a semicolon belongs to the value and a doubled quote stands for one, so the
    // source reads /d/a;b "q".db.
    QTest::newRow("quoted value with semicolon")
        << "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=\"/d/a;b \"\"q\"\".db\"" << file
        << "/d/a;b \"q\".db"
        << "";
    QTest::newRow("single-quoted value")
        << "Provider=Microsoft.Jet.OLEDB.4.0;Data Source='/d/x.db'" << file << "/d/x.db"
        << "";
    // The provider alone decides the kind. The missing source is reported as empty text, not
    // refused at this stage.
    QTest::newRow("jet without data source") << "Provider=Microsoft.Jet.OLEDB.4.0" << file << ""
                                             << "";
    QTest::newRow("dsn") << "DSN=CERTIFICADOS" << odbc << ""
                         << "DSN=CERTIFICADOS";
    QTest::newRow("driver string") << "Driver=SQLite3;Database=/tmp/a.db" << odbc << ""
                                   << "Driver=SQLite3;Database=/tmp/a.db";
    // The semicolon inside the braces does not end the password, and the braces are passed on with
    // it.
    QTest::newRow("braced value kept whole")
        << "Driver={PostgreSQL Unicode};Server=h;PWD={a;b}" << odbc << ""
        << "Driver={PostgreSQL Unicode};Server=h;PWD={a;b}";
    // Only the provider part is taken out; the rest goes on in its order.
    QTest::newRow("ado odbc provider dropped") << "Provider=MSDASQL.1;DSN=X;UID=u" << odbc << ""
                                               << "DSN=X;UID=u";
    QTest::newRow("empty") << "" << empty << ""
                           << "";
    QTest::newRow("blanks") << "   " << empty << ""
                            << "";
}

void TestConnectionString::parse() {
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, dataSource);
    QFETCH(QString, odbc);
    const ConnectionString cs = ConnectionString::parse(text);
    QCOMPARE(int(cs.kind()), kind);
    QCOMPARE(cs.dataSource(), dataSource);
    QCOMPARE(cs.odbcString(), odbc);
}

void TestConnectionString::secretsAreTheGivenPasswords() {
    const auto cs =
        ConnectionString::parse("Driver=x;UID=clerk;PWD=s3cret;Jet OLEDB:Database Password=other");
    // Passwords are listed in the order of the string, under the ODBC key as well as the Jet one.
    // The user name is not among them.
    QCOMPARE(cs.secrets(), QStringList({"s3cret", "other"}));
    QCOMPARE(cs.value("uid"), QString("clerk"));
}

QTEST_GUILESS_MAIN(TestConnectionString)
#include "tst_ConnectionString.moc"
