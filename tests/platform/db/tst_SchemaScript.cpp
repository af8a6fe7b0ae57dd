// Schema scripts split once and run all or nothing on a real SQLite file.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "db/Connection.h"
#include "db/SchemaScript.h"
#include "vb/VbError.h"

// Tests the splitter db::scriptStatements by itself, and db::runScripts against one connection_ on
// a file that init makes anew before each test and data row. Tests that call rows() must have
// created a table t with the columns id and nombre.
class TestSchemaScript : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared after dir_ and so destroyed before it: the connection lets go of the file before
    // the folder is deleted.
    db::Connection connection_;

    // Gives the names in order of id, which is the order of insertion for the tables used here.
    QStringList rows() {
        QStringList out;
        for (db::Recordset rs =
                 connection_.openRecordset(QStringLiteral("SELECT nombre FROM t ORDER BY id"));
             !rs.eof(); rs.moveNext()) {
            out << rs.value(0).toString();
        }
        return out;
    }
    // COUNT(*) yields one row even when nothing matches, so value(0) needs no eof check.
    bool tableExists(const QString& name) {
        return connection_
                   .openRecordset(
                       QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = ?"), {name})
                   .value(0)
                   .toInt() > 0;
    }

private Q_SLOTS:
    void init() {
        const QString file = dir_.filePath(QStringLiteral("esquema.mdb"));
        // The old file goes and an empty one takes its place, which SQLite opens as an empty
        // database. The .mdb ending does not matter to that.
        QFile::remove(file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        connection_.open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + file);
    }
    void cleanup() { connection_.close(); }

    // The expected statements come without their closing ';', without blanks around them and
    // without comments.
    void splits_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("statements");
        QTest::newRow("one a line")
            << "CREATE TABLE a (x);\nINSERT INTO a VALUES (1);\n"
            << QStringList{"CREATE TABLE a (x)", "INSERT INTO a VALUES (1)"};
        QTest::newRow("two on a line")
            << "INSERT INTO a VALUES (1); INSERT INTO a VALUES (2);"
            << QStringList{"INSERT INTO a VALUES (1)", "INSERT INTO a VALUES (2)"};
        QTest::newRow("statement over lines")
            << "CREATE TABLE a (\n  x TEXT,\n  y TEXT\n);"
            << QStringList{"CREATE TABLE a (\n  x TEXT,\n  y TEXT\n)"};
        QTest::newRow("';' in a text") << "INSERT INTO a VALUES ('uno; dos');"
                                       << QStringList{"INSERT INTO a VALUES ('uno; dos')"};
        // The ';' stands at the end of a line but inside quotes, so a splitter that works line by
        // line would cut here.
        QTest::newRow("text ending a line with ';'")
            << "INSERT INTO a VALUES ('uno;\ndos');"
            << QStringList{"INSERT INTO a VALUES ('uno;\ndos')"};
        // The doubled quote does not end the text, so the ';' after it still belongs to the value.
        QTest::newRow("doubled quote") << "INSERT INTO a VALUES ('it''s; ok');"
                                       << QStringList{"INSERT INTO a VALUES ('it''s; ok')"};
        QTest::newRow("quoted names")
            << "CREATE TABLE \"a;b\" ([c;d]);" << QStringList{"CREATE TABLE \"a;b\" ([c;d])"};
        QTest::newRow("comment lines") << "-- tabla; de prueba\nCREATE TABLE a (x);\n-- fin\n"
                                       << QStringList{"CREATE TABLE a (x)"};
        // The apostrophe in the comment must not open a text, or the second CREATE would be
        // swallowed.
        QTest::newRow("comment after a statement")
            << "CREATE TABLE a (x); -- it's here\nCREATE TABLE b (y);"
            << QStringList{"CREATE TABLE a (x)", "CREATE TABLE b (y)"};
        // A block comment is replaced by one blank. With the blank on either side of it, three
        // stand between CREATE and TABLE.
        QTest::newRow("block comment")
            << "CREATE /* no; 'here */ TABLE a (x);" << QStringList{"CREATE   TABLE a (x)"};
        QTest::newRow("'--' in a text")
            << "INSERT INTO a VALUES ('a--b');" << QStringList{"INSERT INTO a VALUES ('a--b')"};
        QTest::newRow("empty statements")
            << ";;\n ; CREATE TABLE a (x);;" << QStringList{"CREATE TABLE a (x)"};
        QTest::newRow("last without ';'")
            << "CREATE TABLE a (x);\nCREATE TABLE b (y)\n"
            << QStringList{"CREATE TABLE a (x)", "CREATE TABLE b (y)"};
        QTest::newRow("windows line ends")
            << "CREATE TABLE a (x);\r\nINSERT INTO a VALUES (1);\r\n"
            << QStringList{"CREATE TABLE a (x)", "INSERT INTO a VALUES (1)"};
        // A script of comments gives an empty list, not a list with one empty statement.
        QTest::newRow("nothing") << "-- solo un comentario\n\n" << QStringList{};
    }
    void splits() {
        QFETCH(QString, script);
        QFETCH(QStringList, statements);
        QCOMPARE(db::scriptStatements(script), statements);
    }

    void runsTextsAsWritten() {
        db::runScripts(connection_,
                       {QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, nombre TEXT);\n"
                                       "-- a comment; with a 'quote\n"
                                       "INSERT INTO t (nombre) VALUES ('uno; dos');\n"),
                        QStringLiteral("INSERT INTO t (nombre) VALUES ('it''s');")});
        // The parentheses are needed because the macro would take the comma inside the braces as
        // the start of another argument.
        QCOMPARE(rows(), (QStringList{"uno; dos", "it's"}));
        QVERIFY(!connection_.inTransaction());
    }

    // A failing statement, in the first script or a later one, leaves nothing of either.
    void aFailingStatementUndoesEverything_data() {
        QTest::addColumn<QStringList>("scripts");
        // NOT NULL is what makes the NULL insert of the first row fail, after two statements that
        // worked.
        const QString schema = QStringLiteral(
            "CREATE TABLE t (id INTEGER PRIMARY KEY, nombre TEXT NOT NULL);\n"
            "INSERT INTO t (nombre) VALUES ('uno');\n");
        QTest::newRow("same script")
            << QStringList{schema + QStringLiteral("INSERT INTO t (nombre) VALUES (NULL);")};
        // The first script runs through and so does the insert of 'dos'; the missing table nadie
        // then has to undo both scripts.
        QTest::newRow("later script")
            << QStringList{schema, QStringLiteral("INSERT INTO t (nombre) VALUES ('dos');\n"
                                                  "INSERT INTO nadie VALUES (1);")};
    }
    void aFailingStatementUndoesEverything() {
        QFETCH(QStringList, scripts);
        QVERIFY_THROWS_EXCEPTION(vb::Error, db::runScripts(connection_, scripts));
        QVERIFY(!connection_.inTransaction());
        // SQLite rolls back CREATE TABLE like any other change, so t itself must be gone and not
        // merely empty.
        QVERIFY(!tableExists(QStringLiteral("t")));
    }

    // Inside the caller's transaction the statements join it: the caller's rollback undoes them.
    void joinsTheCallersTransaction() {
        // Created before the transaction begins, so t is still there to be queried after the
        // rollback.
        connection_.execute(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, nombre TEXT)"));
        {
            // `work` is never committed, so leaving the block rolls it back.
            db::Transaction work(connection_);
            db::runScripts(connection_, {QStringLiteral("INSERT INTO t (nombre) VALUES ('a');")});
            // runScripts must neither commit nor end a transaction that it did not start.
            QVERIFY(connection_.inTransaction());
            QCOMPARE(rows(), QStringList{"a"});
        }
        QCOMPARE(rows(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestSchemaScript)
#include "tst_SchemaScript.moc"
