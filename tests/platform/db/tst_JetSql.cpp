/*
 * Checks the rewriting of Jet SQL into SQLite and PostgreSQL text, and the Val and Mid functions
 * that SQLite statements can call. The translation tests compare text only and run nothing. The
 * others send statements through a Connection on a fresh SQLite file, so translation, function and
 * result are tested together. init() and cleanup() make and drop that file around each row.
 */
#include <QtTest/QTest>
#include "vb/Conversions.h"

#include "TestEnv.h"
#include "db/Connection.h"
#include "db/JetSql.h"
#include "db/SqliteFunctions.h"

// The Jet habits of statement text and the SQL functions, run through a real SQLite file.
class TestJetSql : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void translate_data();
    void translate();
    void translateForPostgres_data();
    void translateForPostgres();
    void valFunction_data();
    void valFunction();
    void valOfNumbersAndNull();
    void orderByValOfGroupedNumbers();
    void midFunction();
    void dateLiteralMatchesStoredDate();

private:
    std::unique_ptr<TestEnv> env_;
    std::unique_ptr<db::Connection> con_;
};

void TestJetSql::init() {
    env_ = std::make_unique<TestEnv>();
    const QString file = env_->path("jet.db");
    // An empty file is a valid new database to SQLite, and open() wants the file to exist.
    TestEnv::writeFile(file, {});
    con_ = std::make_unique<db::Connection>();
    con_->open("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file);
}

void TestJetSql::cleanup() {
    // Closed before its environment goes, as the file belongs to it.
    con_.reset();
    env_.reset();
}

void TestJetSql::translate_data() {
    QTest::addColumn<QString>("jet");
    QTest::addColumn<QString>("sqlite");
    QTest::newRow("delete star") << "DELETE * FROM AUX_CERTIFICADOS"
                                 << "DELETE FROM AUX_CERTIFICADOS";
    // The star goes together with the blanks around it and the keyword comes out in capitals; the
    // rest keeps the case it was written in.
    QTest::newRow("delete star lower, where") << "delete  *  from T where A = ?"
                                              << "DELETE from T where A = ?";
    QTest::newRow("plain delete untouched") << "DELETE FROM T"
                                            << "DELETE FROM T";
    QTest::newRow("select star untouched") << "SELECT * FROM T"
                                           << "SELECT * FROM T";
    // Jet reads a date literal month first. The result is ISO text, the form in which dates are
    // stored, so it can be compared with a column directly.
    QTest::newRow("us date") << "SELECT * FROM T WHERE F = #12/25/2008#"
                             << "SELECT * FROM T WHERE F = '2008-12-25'";
    // 25 cannot be a month, so the first two numbers change places.
    QTest::newRow("day first when month impossible") << "#25/12/2008#"
                                                     << "'2008-12-25'";
    QTest::newRow("iso date and time") << "#2008-12-25 13:05:09#"
                                       << "'2008-12-25 13:05:09'";
    // Month 1, day 2: the usual order holds whenever it gives a real date. 1:30 PM becomes
    // 13:30:00, and the year 29 becomes 2029, the last one put in this century, as the next row
    // shows.
    QTest::newRow("two-digit year, pm") << "#1/2/29 1:30 PM#"
                                        << "'2029-01-02 13:30:00'";
    QTest::newRow("two-digit year 30 is 1930") << "#1/2/30#"
                                               << "'1930-01-02'";
    // The first # is inside a text and the pair around abc holds no date, so neither is changed.
    QTest::newRow("not a date left alone") << "SELECT '#' || x, #abc# FROM T"
                                           << "SELECT '#' || x, #abc# FROM T";
    QTest::newRow("inside quotes left alone")
        << "SELECT 'DELETE * FROM #1/2/2000#', [a #1/2/2000#] FROM T"
        << "SELECT 'DELETE * FROM #1/2/2000#', [a #1/2/2000#] FROM T";
    // The doubled quote does not end the text. If it did, the first date would be taken for a
    // literal and rewritten, and the second might not be.
    QTest::newRow("doubled quote inside text") << "SELECT 'it''s #1/2/2000#', #1/2/2000#"
                                               << "SELECT 'it''s #1/2/2000#', '2000-01-02'";
    // DELETE counts only as a whole word; here the star is a multiplication.
    QTest::newRow("column named like delete") << "SELECT UNDELETE * 2 FROM T"
                                              << "SELECT UNDELETE * 2 FROM T";
    // LIMIT belongs at the end of the statement but before its closing semicolon.
    QTest::newRow("top") << "SELECT TOP 3 A FROM T ORDER BY A;"
                         << "SELECT A FROM T ORDER BY A LIMIT 3;";
    QTest::newRow("distinct top") << "select distinct top 10 a from t"
                                  << "select distinct a from t LIMIT 10";
    // Without a number after it, TOP is an ordinary column name.
    QTest::newRow("top as a name stays") << "SELECT TOP FROM T"
                                         << "SELECT TOP FROM T";
    // Only a TOP of the whole statement becomes its LIMIT; the forms LIMIT cannot say are left
    // as written, for the database to refuse rather than to answer something else.
    QTest::newRow("top with a subquery after it")
        << "SELECT TOP 1 A FROM T WHERE B IN (SELECT B FROM U) ORDER BY A"
        << "SELECT A FROM T WHERE B IN (SELECT B FROM U) ORDER BY A LIMIT 1";
    QTest::newRow("top inside a subquery stays")
        << "SELECT A FROM T WHERE B = (SELECT TOP 1 B FROM U ORDER BY C) ORDER BY A"
        << "SELECT A FROM T WHERE B = (SELECT TOP 1 B FROM U ORDER BY C) ORDER BY A";
    // A LIMIT at the end would cut the whole union to 2 rows, where TOP 2 cuts only the first
    // SELECT.
    QTest::newRow("top of a union stays") << "SELECT TOP 2 A FROM T UNION SELECT A FROM U"
                                          << "SELECT TOP 2 A FROM T UNION SELECT A FROM U";
    QTest::newRow("top inside a union's subquery")
        << "SELECT A FROM (SELECT TOP 2 A FROM T UNION ALL SELECT A FROM U) ORDER BY A"
        << "SELECT A FROM (SELECT TOP 2 A FROM T UNION ALL SELECT A FROM U) ORDER BY A";
    QTest::newRow("union inside a subquery, top outside")
        << "SELECT TOP 5 A FROM (SELECT A FROM T UNION SELECT A FROM U) ORDER BY A"
        << "SELECT A FROM (SELECT A FROM T UNION SELECT A FROM U) ORDER BY A LIMIT 5";
    QTest::newRow("top percent stays") << "SELECT TOP 10 PERCENT A FROM T"
                                       << "SELECT TOP 10 PERCENT A FROM T";
    // The word is inside a text, so the statement is no union and its TOP can be moved.
    QTest::newRow("union named in quotes") << "SELECT TOP 3 A FROM T WHERE B = ' UNION '"
                                           << "SELECT A FROM T WHERE B = ' UNION ' LIMIT 3";
    QTest::newRow("ampersand joins") << "SELECT A & ' & ' & B FROM T"
                                     << "SELECT A || ' & ' || B FROM T";
}

void TestJetSql::translateForPostgres_data() {
    QTest::addColumn<QString>("jet");
    QTest::addColumn<QString>("postgres");
    // PostgreSQL folds unquoted names to lower case, so a bracketed name is quoted in lower case
    // to meet a column created without quotes. Val becomes a function in the session's temporary
    // schema. VALOR stays, as it merely begins with the same letters.
    QTest::newRow("val") << "ORDER BY Val([NRO_ORDEN]), VALOR"
                         << "ORDER BY pg_temp.comex_val(\"nro_orden\"), VALOR";
    QTest::newRow("mid") << "SELECT MID(A, 2, 3), mid (B, 1) FROM T"
                         << "SELECT substr(A, 2, 3), substr (B, 1) FROM T";
    // Without a bracket after it, VAL is a column and not a call.
    QTest::newRow("a column named val") << "SELECT VAL FROM T"
                                        << "SELECT VAL FROM T";
    QTest::newRow("bracketed name with blank") << "SELECT [Nro Orden] FROM [T]"
                                               << "SELECT \"nro orden\" FROM \"t\"";
    QTest::newRow("inside quotes left alone") << "SELECT 'Val(x) [a]' FROM T"
                                              << "SELECT 'Val(x) [a]' FROM T";
    QTest::newRow("date and delete") << "DELETE * FROM T WHERE F < #12/25/2008#"
                                     << "DELETE FROM T WHERE F < '2008-12-25'";
}

void TestJetSql::translateForPostgres() {
    QFETCH(QString, jet);
    QFETCH(QString, postgres);
    QCOMPARE(db::translateJetSql(jet, db::SqlDialect::PostgreSql), postgres);
}

void TestJetSql::translate() {
    QFETCH(QString, jet);
    QFETCH(QString, sqlite);
    // Called without a dialect, the translation is the one for SQLite.
    QCOMPARE(db::translateJetSql(jet), sqlite);
}

void TestJetSql::valFunction_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("plain") << "125" << 125.0;
    // Reading stops at the first character that cannot belong to a number, so "2/3" gives 2 and
    // not a fraction.
    QTest::newRow("grouped number") << "2/3" << 2.0;
    // Blanks are skipped even between digits, so " 1 2" is 12.
    QTest::newRow("blanks anywhere") << " 1 2" << 12.0;
    QTest::newRow("tabs and line feeds") << "\t1\n2 3" << 123.0;
    QTest::newRow("point decimal") << "1.5" << 1.5;
    QTest::newRow("comma stops") << "1,5" << 1.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("negative") << "-3.25abc" << -3.25;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("exponent") << "1e3x" << 1000.0;
    QTest::newRow("d exponent") << "2D2" << 200.0;
    // An exponent mark with no digits after it is ignored, which leaves 4.
    QTest::newRow("exponent without digits") << "4e" << 4.0;
    QTest::newRow("hex") << "&HFF" << 255.0;
    // Four hex digits are read as a signed 16-bit number, so FFFF is -1, while FF stays 255.
    QTest::newRow("hex integer wraps") << "&HFFFF" << -1.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc12" << 0.0;
    QTest::newRow("sign only") << "-" << 0.0;
}

void TestJetSql::valFunction() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    db::Recordset rs = con_->openRecordset("SELECT VAL(?) AS v", {text});
    QCOMPARE(rs.value("v").toDouble(), expected);
    // The same text goes through vb::Val, so that the SQL function and the one used in code cannot
    // drift apart.
    QCOMPARE(vb::Val(text), expected);
}

void TestJetSql::valOfNumbersAndNull() {
    // Numbers keep their value, and a null gives null rather than 0.
    db::Recordset rs = con_->openRecordset("SELECT VAL(?), VAL(?), Val(NULL)", {42, 2.5});
    QCOMPARE(rs.value(0).toLongLong(), 42);
    QCOMPARE(rs.value(1).toDouble(), 2.5);
    QVERIFY(rs.isNull(2));
}

void TestJetSql::orderByValOfGroupedNumbers() {
    con_->execute(
        "CREATE TABLE DETALLE_NORMAS (INGRESO INTEGER PRIMARY KEY AUTOINCREMENT, "
        "NRO_ORDEN TEXT)");
    // The rows go in out of order on purpose. By value they read 10, 2, 1, 4, and sorting them as
    // text would put "10" before "2/3", so only a working Val gives the order expected below.
    for (const char* n : {"10", "2/3", "1", "4"})
        con_->execute("INSERT INTO DETALLE_NORMAS (NRO_ORDEN) VALUES (?)", {n});
    db::Recordset rs =
        con_->openRecordset("SELECT NRO_ORDEN FROM DETALLE_NORMAS ORDER BY Val([NRO_ORDEN])");
    QStringList order;
    for (; !rs.eof(); rs.moveNext())
        order << rs.value(0).toString();
    QCOMPARE(order, QStringList({"1", "2/3", "4", "10"}));
}

void TestJetSql::midFunction() {
    // Mid counts characters from 1, not bytes: three from position 2 of "añoxyz" are "ñox",
    // although ñ takes more than one byte in UTF-8. Without a length it runs to the end of the
    // text.
    db::Recordset rs = con_->openRecordset("SELECT MID(?, 2, 3), MID(?, 3), MID(NULL, 1)",
                                           {QString("añoxyz"), QString("abcdef")});
    QCOMPARE(rs.value(0).toString(), QString("ñox"));
    QCOMPARE(rs.value(1).toString(), QString("cdef"));
    QVERIFY(rs.isNull(2));
    // SQLite's own substr accepts a start of 0; Mid has to raise an error for it.
    QVERIFY_THROWS_EXCEPTION(vb::Error, con_->openRecordset("SELECT MID('abc', 0, 1)"));
}

void TestJetSql::dateLiteralMatchesStoredDate() {
    con_->execute("CREATE TABLE C (N TEXT, FECHA DATETIME)");
    con_->execute("INSERT INTO C VALUES (?, ?)", {"a", QDate(2008, 12, 25)});
    con_->execute("INSERT INTO C VALUES (?, ?)",
                  {"b", QDateTime(QDate(2008, 12, 25), QTime(9, 30))});
    // Only "a" equals the literal. The value in "b" begins with the same day but goes on with a
    // time, so it is a different, longer text.
    db::Recordset rs = con_->openRecordset("SELECT N FROM C WHERE FECHA = #12/25/2008#");
    QCOMPARE(rs.recordCount(), 1);
    QCOMPARE(rs.value("n").toString(), QString("a"));
    // To find what happened during a day, a range is needed. "a" equals the lower bound and is
    // left out by the strict comparison; "b" at 9:30 sorts after it and before the next day.
    rs = con_->openRecordset("SELECT N FROM C WHERE FECHA > #12/25/2008# AND FECHA < #12/26/2008#");
    QCOMPARE(rs.recordCount(), 1);
    QCOMPARE(rs.value("n").toString(), QString("b"));
}

// As these tests need no window, they run on a QCoreApplication.
QTEST_GUILESS_MAIN(TestJetSql)
#include "tst_JetSql.moc"
