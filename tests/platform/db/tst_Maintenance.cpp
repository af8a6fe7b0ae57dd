/*
 * Runs db::compactDatabase and db::linkTable on real SQLite files inside a folder tree that a
 * fresh TestEnv supplies to each test. A test builds its database through db::Connection with a
 * Jet-style connection string, calls the function on the path, then judges the outcome from
 * outside: file bytes, folder listing, or a new connection. The connection that builds a file goes
 * out of scope before that file is compacted or linked, because an open holder makes compacting
 * fail. Refusals are expected as vb::Error, in several tests with a text that names the file or
 * the cause.
 */
#include <QtTest/QTest>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "TestEnv.h"
#include "db/Connection.h"
#include "db/Maintenance.h"

namespace {
QString jet(const QString& file) {
    return "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file;
}

// A database of `rows` rows of which all but every tenth are deleted again: compacting frees
// most of its pages.
void makeDatabase(const QString& file, int rows) {
    // SQLite takes a zero-length file as an empty database, so the table below starts from
    // nothing.
    TestEnv::writeFile(file, {});
    db::Connection c;
    c.open(jet(file));
    c.execute("CREATE TABLE T (ID INTEGER PRIMARY KEY AUTOINCREMENT, TXT TEXT)");
    // One transaction spares a commit per row. With rows = 2000 the IDs run from 1 to 2000, and
    // the DELETE after the commit leaves 10, 20 ... 2000, which is 200 rows.
    db::Transaction t(c);
    const QString filler(400, QLatin1Char('x'));
    for (int i = 0; i < rows; ++i)
        c.execute("INSERT INTO T (TXT) VALUES (?)", {filler});
    t.commit();
    c.execute("DELETE FROM T WHERE ID % 10 <> 0");
}

// Hidden files are listed as well, so a leftover work file with a leading dot would show; sorting
// by name makes the list comparable.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
}  // namespace

class TestMaintenance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void compactKeepsDataAndShrinks();
    void compactRefusesAnOpenFileAndKeepsIt();
    void compactFailureLeavesOriginalAndNoWorkFile();
    void compactRefused_data();
    void compactRefused();
    void linkedTableIsReadThroughTheTarget();
    void linkRefusals();

private:
    // Rebuilt by init and dropped by cleanup, so files from one test do not reach the next.
    std::unique_ptr<TestEnv> env_;
};

void TestMaintenance::init() {
    env_ = std::make_unique<TestEnv>();
}
void TestMaintenance::cleanup() {
    env_.reset();
}

void TestMaintenance::compactKeepsDataAndShrinks() {
    const QString file = env_->path("Base/cert.db");
    makeDatabase(file, 2000);
    const qint64 before = QFileInfo(file).size();
    // Backslashes and another letter case on purpose: the path must still lead to Base/cert.db.
    db::compactDatabase(env_->home() + "\\BASE\\Cert.DB");
    // DELETE leaves the freed pages in the file, so `before` is still near the full size. A tenth
    // of the rows remains, and a quarter is a loose bound above that.
    QVERIFY2(QFileInfo(file).size() < before / 4,
             qPrintable(QString("%1 -> %2").arg(before).arg(QFileInfo(file).size())));
    // The one name left shows two things: the file kept its own spelling, not that of the call,
    // and no work file stayed beside it.
    QCOMPARE(filesIn(env_->path("Base")), QStringList{"cert.db"});
    db::Connection c;
    c.open(jet(file));
    QCOMPARE(c.openRecordset("SELECT * FROM T").recordCount(), 200);
    c.execute("INSERT INTO T (TXT) VALUES ('after')");  // autonumber continues after compacting
    // The highest ID ever given was 2000, so the AUTOINCREMENT counter has to survive compacting
    // for the next one to be 2001.
    QCOMPARE(c.lastInsertId().toLongLong(), 2001);
}

void TestMaintenance::compactRefusesAnOpenFileAndKeepsIt() {
    const QString file = env_->path("cert.db");
    makeDatabase(file, 50);
    const QByteArray bytes = TestEnv::readFile(file);
    db::Connection holder;
    holder.open(jet(file));
    try {
        db::compactDatabase(file);
        // The failure raised here is no vb::Error, so the catch below cannot swallow it.
        QFAIL("compacted an open file");
    } catch (const vb::Error& e) {
        QVERIFY2(e.description().contains("is open"), qPrintable(e.description()));
        QVERIFY(e.description().contains(file));
    }
    QCOMPARE(TestEnv::readFile(file), bytes);
    QCOMPARE(filesIn(env_->home()), QStringList{"cert.db"});
    // With the holder closed the same call must go through, which ties the refusal to the open
    // connection. An exception here would fail the test.
    holder.close();
    db::compactDatabase(file);
}

void TestMaintenance::compactFailureLeavesOriginalAndNoWorkFile() {
    // A page of the file damaged: VACUUM INTO fails half-way; nothing may be lost or left over.
    const QString file = env_->path("broken.db");
    makeDatabase(file, 300);
    QByteArray bytes = TestEnv::readFile(file);
    // With 4096-byte pages this overwrites the third one, offsets 8192 to 12287. The header in the
    // first page stays whole, so the file still looks like SQLite when opened.
    for (qsizetype i = 4096 * 2; i < 4096 * 3 && i < bytes.size(); ++i)
        bytes[i] = char(0xA5);
    TestEnv::writeFile(file, bytes);
    QVERIFY_THROWS_EXCEPTION(vb::Error, db::compactDatabase(file));
    QCOMPARE(TestEnv::readFile(file), bytes);
    QCOMPARE(filesIn(env_->home()), QStringList{"broken.db"});
}

// Empty content means that compactRefused creates no file at all, which gives the "missing" case.
void TestMaintenance::compactRefused_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray() << "Could not find file";
    // The length has to be given because the content starts with a NUL: 4 bytes, 15 of text and a
    // last NUL make 20.
    QTest::newRow("access file") << QByteArray("\0\x01\0\0Standard Jet DB\0", 20)
                                 << "not an SQLite database";
}

void TestMaintenance::compactRefused() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QString file = env_->path("x.mdb");
    if (!content.isEmpty())
        TestEnv::writeFile(file, content);
    try {
        db::compactDatabase(file);
        QFAIL("compacted");
    } catch (const vb::Error& e) {
        QVERIFY2(e.description().contains(message), qPrintable(e.description()));
        QVERIFY(e.description().contains(file));
    }
    if (!content.isEmpty())
        QCOMPARE(TestEnv::readFile(file), content);
}

void TestMaintenance::linkedTableIsReadThroughTheTarget() {
    const QString source = env_->path("host/personal.db");
    const QString target = env_->path("forms/planillas.db");
    TestEnv::writeFile(source, {});
    TestEnv::writeFile(target, {});
    {
        db::Connection s;
        s.open(jet(source));
        s.execute("CREATE TABLE clientes (ID INTEGER, NOMBRE TEXT COLLATE NOCASE)");
        s.execute("INSERT INTO clientes VALUES (1, 'Acme'), (2, 'Zeta')");
    }
    db::linkTable(target, env_->home() + "\\HOST\\Personal.db", "clientes");

    db::Connection t;
    t.open(jet(target));
    // "ACME" finds 'Acme' only if the NOCASE collation of the source column also holds through the
    // link.
    db::Recordset rs = t.openRecordset("SELECT NOMBRE FROM CLIENTES WHERE NOMBRE = ?", {"ACME"});
    QCOMPARE(rs.recordCount(), 1);
    QCOMPARE(rs.value(0).toString(), QString("Acme"));
    QVERIFY_THROWS_EXCEPTION(vb::Error, t.execute("DELETE FROM clientes"));  // read-only link
    t.close();

    // The source gone: the target still opens, the linked name is simply unknown.
    QVERIFY(QFile::remove(source));
    t.open(jet(target));
    QVERIFY_THROWS_EXCEPTION(vb::Error, t.openRecordset("SELECT * FROM clientes"));
}

void TestMaintenance::linkRefusals() {
    const QString source = env_->path("s.db");
    const QString target = env_->path("t.db");
    TestEnv::writeFile(source, {});
    TestEnv::writeFile(target, {});
    {
        db::Connection c;
        c.open(jet(source));
        c.execute("CREATE TABLE A (X TEXT)");
        // The same object is opened on the second file, so each file gets its own table A, with
        // different columns.
        c.open(jet(target));
        c.execute("CREATE TABLE A (Y TEXT)");
    }
    try {
        db::linkTable(target, source, "missing");
        QFAIL("linked a missing table");
    } catch (const vb::Error& e) {
        QVERIFY2(e.description().contains("missing"), qPrintable(e.description()));
    }
    try {
        // Lower-case "a" must clash with the target's A, since table names are compared without
        // case.
        db::linkTable(target, source, "a");
        QFAIL("linked over an existing table");
    } catch (const vb::Error& e) {
        QVERIFY2(e.description().contains("already exists"), qPrintable(e.description()));
    }
    QVERIFY_THROWS_EXCEPTION(vb::Error, db::linkTable(target, env_->path("none.db"), "A"));
}

QTEST_GUILESS_MAIN(TestMaintenance)
#include "tst_Maintenance.moc"
