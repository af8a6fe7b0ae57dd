/*
 * Loads the component plugin once, then gives every test a freshly built SQLite file and an object
 * connected to it, and checks what comes back through late-bound property and method calls. The
 * usual path is to set SQL, add values with AgregarParametro in placeholder order, then call
 * CrearRs for rows or Ejecutar for a count of affected rows. SQL has to be set before the values,
 * because setting it drops those already added. Failures are caught with testing::raised and
 * compared by error number and source. Tests that need another connection string, mode or file
 * create their own object beside the shared one or after releasing it.
 */
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QtTest/QTest>
#include <memory>

#include "TestEnv.h"
#include "TestHelpers.h"
#include "automation/CreateObject.h"
#include "automation/Registry.h"
#include "db/Connection.h"
#include "vb/Null.h"
#include "vb/VbError.h"

using automation::Arg;
using automation::Object;
using automation::Value;

namespace {

// The file path is appended directly, so the text has to end at "Data Source="; further properties
// can follow the path after a semicolon.
const QString kJet = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=");

// An SQLite file with the clients table the tests read and write.
void makeDatabase(const QString& file) {
    // The folder may not exist on the first call; mkpath also succeeds when it is already there.
    QDir().mkpath(QFileInfo(file).absolutePath());
    // SQLite accepts a zero-byte file as an empty database, so the CREATE TABLE below can run on
    // it.
    TestEnv::writeFile(file, QByteArray());
    db::Connection c;
    c.open(kJet + file);
    // The primary key is used by transactionEndedByTheDatabase, which provokes a conflict by
    // inserting a cuit that is already present.
    c.execute(
        QStringLiteral("CREATE TABLE clientes (cuit TEXT COLLATE NOCASE PRIMARY KEY, "
                       "nombre TEXT, saldo REAL, alta DATE)"));
    // The three rows are chosen together: saldo 10.5, 200 and 3000 lets limits of 50 or 100 select
    // exactly two, nombre covers text, empty text and Null, and alta covers a date and Null.
    // Changing a row or adding one breaks the counts of 2 and 3 expected below.
    c.execute(QStringLiteral("INSERT INTO clientes VALUES (?, ?, ?, ?)"),
              {"20-1", "Ana", 10.5, QDate(2008, 12, 25)});
    c.execute(QStringLiteral("INSERT INTO clientes VALUES (?, ?, ?, ?)"),
              {"20-2", "", 200.0, db::Null});
    c.execute(QStringLiteral("INSERT INTO clientes VALUES (?, ?, ?, ?)"),
              {"20-3", db::Null, 3000.0, QDate(2010, 1, 2)});
}

// CrearRs as a caller writes it: the recordset variable passed by reference.
bool crearRs(const Object& manejo, QVariant& rs) {
    // The result says whether there are rows, not whether rs was set: an empty result gives false
    // and still stores a recordset in rs, while an object that never connected gives false and
    // leaves rs alone.
    return manejo.call(QStringLiteral("CrearRs"), {Arg::byRef(rs)}).toBool();
}

// A Variant result as the caller's variable holds it (late-bound calls hand a Variant member's
// result back wrapped in one more Variant).
QVariant plain(const Value& value) {
    QVariant v = value.variant();
    // Removes every layer of wrapping; a value that is not wrapped passes through unchanged.
    while (v.typeId() == QMetaType::QVariant) {
        // The inner value lives inside v's own storage, so it is copied out before v is
        // overwritten.
        const QVariant inner = *static_cast<const QVariant*>(v.constData());
        v = inner;
    }
    return v;
}

Object recordset(const QVariant& rs) {
    return Value(rs).toObject();
}

// The index is a column name or a position counted from 0, so field(r, 1) reads nombre. The value
// belongs to the row the recordset stands on at the time of the call.
QVariant field(const Object& rs, const QVariant& index) {
    return plain(
        rs.call(QStringLiteral("Fields"), {index}).toObject().get(QStringLiteral("Value")));
}

}  // namespace

// The database access object as its callers meet it: created by identifier, configured and
// run by member name, recordsets handed back by reference, on real SQLite files.
class TestPlimsoyComponent : public QObject {
    Q_OBJECT

private:
    // Held by pointer so that the environment is built in initTestCase and torn down in
    // cleanupTestCase, not with the test object itself.
    std::unique_ptr<TestEnv> env_;
    QString file_;
    // Connected to file_ by init and released by cleanup; tests that need the file free reset it
    // earlier themselves.
    Object db_;

    // No ModoConexion is set, so the object gets the default mode, which connectionModes shows to
    // be writable.
    Object connected(const QString& file) {
        Object o = automation::CreateObject(QStringLiteral("Plimsoy.clManejo"));
        o.let(QStringLiteral("CadenaConexion"), kJet + file);
        o.call(QStringLiteral("Conectar"));
        return o;
    }

private Q_SLOTS:
    void initTestCase() {
        env_ = std::make_unique<TestEnv>();
        // Registration has to come before the first CreateObject for this identifier. The plugin
        // folder comes from the COMEX_PLUGIN_DIR environment variable, and a failure here stops
        // the whole run, since Qt Test skips the tests when initTestCase fails.
        const auto r = automation::registerComponent(qEnvironmentVariable("COMEX_PLUGIN_DIR") +
                                                     QStringLiteral("/Plimsoy.so"));
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.progIds, QStringList{"Plimsoy.clManejo"});
    }
    void init() {
        // currentTestFunction gives the function name without the data row's tag, so all rows of a
        // data-driven test share one path. Removing the file first keeps one row's changes from
        // reaching the next.
        file_ = env_->path(QStringLiteral("db/%1.mdb").arg(QTest::currentTestFunction()));
        QFile::remove(file_);
        makeDatabase(file_);
        db_ = connected(file_);
    }
    // Qt Test also runs this after a failed test, so a connection does not stay open into the next
    // init, which may remove the same file.
    void cleanup() { db_.reset(); }
    void cleanupTestCase() { env_.reset(); }

    void withoutConnectionStringNothingRuns() {
        // The different spelling also checks that identifiers are found without regard to case.
        const Object o = automation::CreateObject(QStringLiteral("plimsoy.CLMANEJO"));
        // With no connection string set, Conectar does not raise; the only sign is that
        // EstadoConexion stays false.
        o.call(QStringLiteral("Conectar"));
        QVERIFY(!o.get(QStringLiteral("EstadoConexion")).toBool());
        o.let(QStringLiteral("SQL"), QStringLiteral("SELECT 1"));
        // A recognisable starting value shows whether CrearRs writes to the caller's variable; an
        // empty variant could not tell "untouched" from "cleared".
        QVariant rs = QStringLiteral("as it was");
        QVERIFY(!crearRs(o, rs));
        QCOMPARE(rs, QVariant(QStringLiteral("as it was")));
        o.let(QStringLiteral("SQL"), QStringLiteral("DELETE FROM clientes"));
        // Without a connection Ejecutar reports 0 rows instead of raising.
        QCOMPARE(o.call(QStringLiteral("Ejecutar")).toLong(), 0);
        QVERIFY(o.call(QStringLiteral("GetAssemblyConnection")).toObject().isNothing());
    }

    void connectionModes_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("writable");
        QTest::newRow("default 0") << 0 << true;
        QTest::newRow("read 1") << 1 << false;
        QTest::newRow("write 2") << 2 << true;
        QTest::newRow("read and write 3") << 3 << true;
        // A mode outside 0 to 3 is accepted and behaves like mode 0, so connecting succeeds and
        // writing is allowed.
        QTest::newRow("unknown 4 is the default") << 4 << true;
    }
    void connectionModes() {
        QFETCH(int, mode);
        QFETCH(bool, writable);
        const Object o = automation::CreateObject(QStringLiteral("Plimsoy.clManejo"));
        o.let(QStringLiteral("CadenaConexion"), kJet + file_);
        // Passed as a 16-bit value, the size of a VB Integer, and set before Conectar opens the
        // connection.
        o.let(QStringLiteral("ModoConexion"), qint16(mode));
        o.call(QStringLiteral("Conectar"));
        QVERIFY(o.get(QStringLiteral("EstadoConexion")).toBool());
        o.let(QStringLiteral("SQL"), QStringLiteral("UPDATE clientes SET saldo = 0"));
        if (writable) {
            // The UPDATE has no WHERE clause, so it counts all three rows.
            QCOMPARE(o.call(QStringLiteral("Ejecutar")).toLong(), 3);
        } else {
            // A read-only connection still opens and reports itself connected; the refusal comes
            // only when the writing statement runs.
            const vb::Error e = testing::raised([&] { o.call(QStringLiteral("Ejecutar")); });
            QVERIFY(e.number() != 0);
            // The comparison is exact, leading space included. Failures of Ejecutar and CompactDB
            // are expected under this same source.
            QCOMPARE(e.source(), QStringLiteral(" PlimsoyxDLL.CrearRs"));
        }
    }

    // A failed open reports the provider's reason under the fixed source, never the
    // connection string (which may carry a password).
    void failedConnectionKeepsTheStringSecret_data() {
        QTest::addColumn<QString>("connectionString");
        QTest::newRow("missing file") << kJet + QStringLiteral(
                                                    "falta.mdb;Jet OLEDB:Database "
                                                    "Password=Cl4veSecreta");
        QTest::newRow("ODBC without such source")
            << QStringLiteral("DSN=NoExiste;UID=ana;PWD=Cl4veSecreta");
    }
    void failedConnectionKeepsTheStringSecret() {
        QFETCH(QString, connectionString);
        const Object o = automation::CreateObject(QStringLiteral("Plimsoy.clManejo"));
        o.let(QStringLiteral("CadenaConexion"), connectionString);
        // A string that cannot be opened makes Conectar raise, unlike an absent string, which only
        // leaves the object not connected.
        const vb::Error e = testing::raised([&] { o.call(QStringLiteral("Conectar")); });
        QVERIFY(e.number() != 0);
        QCOMPARE(e.source(), QStringLiteral("PlimsoyxDLL.clManejo.Conectar"));
        // The password is looked for by itself, so a message that quotes only part of the
        // connection string is caught too.
        QVERIFY2(!e.description().contains(QStringLiteral("Cl4veSecreta")),
                 qPrintable(e.description()));
        QVERIFY(!e.description().contains(connectionString));
        QVERIFY(!o.get(QStringLiteral("EstadoConexion")).toBool());
    }

    void recordsetWithRows() {
        db_.let(QStringLiteral("SQL"),
                QStringLiteral("SELECT * FROM clientes WHERE saldo > ? ORDER BY cuit"));
        // The limit 50 leaves out 20-1 with 10.5 and keeps 20-2 with 200 and 20-3 with 3000, in
        // that order because of ORDER BY.
        db_.call(QStringLiteral("AgregarParametro"), {50});
        QVariant rs;
        QVERIFY(crearRs(db_, rs));
        QVERIFY(db_.get(QStringLiteral("RsEstado")).toBool());
        const Object r = recordset(rs);
        QCOMPARE(r.get(QStringLiteral("RecordCount")).toLong(), 2);
        QVERIFY(!r.get(QStringLiteral("BOF")).toBool());
        // Positions count from 1, and a recordset with rows opens on its first one.
        QCOMPARE(r.get(QStringLiteral("AbsolutePosition")).toLong(), 1);
        // By name in any case, by position, and through Collect.
        QCOMPARE(field(r, QStringLiteral("CUIT")).toString(), QStringLiteral("20-2"));
        QCOMPARE(field(r, 1).toString(), QString());
        // toString gives an empty string for Null as well, so this check is what proves that the
        // stored empty text did not turn into Null.
        QVERIFY(!vb::isNull(field(r, 1)));
        QCOMPARE(plain(r.get(QStringLiteral("Collect"), {QStringLiteral("saldo")})).toDouble(),
                 200.0);
        QVERIFY(vb::isNull(plain(r.get(QStringLiteral("Collect"), {QStringLiteral("alta")}))));
        // A field follows the recordset as it moves.
        const Object nombre =
            r.call(QStringLiteral("Fields"), {QStringLiteral("nombre")}).toObject();
        // The nombre object was taken on 20-2, whose name is empty text; after the move the same
        // object has to read the Null of 20-3.
        r.call(QStringLiteral("MoveNext"));
        QVERIFY(vb::isNull(plain(nombre.get(QStringLiteral("Value")))));
        QCOMPARE(field(r, QStringLiteral("alta")).toDate(), QDate(2010, 1, 2));
        // The second move leaves the last of the two rows, so the recordset is at EOF with no
        // current row.
        r.call(QStringLiteral("MoveNext"));
        QVERIFY(r.get(QStringLiteral("EOF")).toBool());
        // Without a current row, reading a field raises 3021 and does not give Null or the last
        // value seen.
        QCOMPARE(testing::raised([&] { nombre.get(QStringLiteral("Value")); }).number(), 3021L);
        // MoveFirst brings the recordset back from EOF to a usable row.
        r.call(QStringLiteral("MoveFirst"));
        // Called without an index, Fields gives the whole collection. It counts from 0, so item 3
        // is the last of the four columns.
        const Object fields = r.call(QStringLiteral("Fields")).toObject();
        QCOMPARE(fields.get(QStringLiteral("Count")).toLong(), 4);
        QCOMPARE(fields.call(QStringLiteral("Item"), {3})
                     .toObject()
                     .get(QStringLiteral("Name"))
                     .toString(),
                 QStringLiteral("alta"));
        QCOMPARE(testing::raised([&] { field(r, QStringLiteral("falta")); }).number(), 3265L);
        // After Close the object can still be asked for its State, but RecordCount raises 3704.
        r.call(QStringLiteral("Close"));
        QCOMPARE(r.get(QStringLiteral("State")).toLong(), 0);
        QCOMPARE(testing::raised([&] { r.get(QStringLiteral("RecordCount")); }).number(), 3704L);
    }

    void recordsetWithoutRows() {
        db_.let(QStringLiteral("SQL"), QStringLiteral("SELECT * FROM clientes WHERE cuit = ?"));
        db_.call(QStringLiteral("AgregarParametro"), {QStringLiteral("99")});
        QVariant rs;
        // False here means "no rows", not failure: the caller still receives an open recordset,
        // with BOF and EOF both true.
        QVERIFY(!crearRs(db_, rs));
        QVERIFY(!db_.get(QStringLiteral("RsEstado")).toBool());
        const Object r = recordset(rs);
        QVERIFY(!r.isNothing());
        QCOMPARE(r.get(QStringLiteral("RecordCount")).toLong(), 0);
        QVERIFY(r.get(QStringLiteral("BOF")).toBool());
        QVERIFY(r.get(QStringLiteral("EOF")).toBool());
    }

    void commandPathGivesForwardOnlyRecordset() {
        // With this flag set, CrearRs gives a recordset that cannot count its rows, so RecordCount
        // is -1, and that refuses to move backwards.
        db_.let(QStringLiteral("RsDesconectado"), true);
        db_.let(QStringLiteral("SQL"), QStringLiteral("SELECT cuit FROM clientes ORDER BY cuit"));
        QVariant rs;
        QVERIFY(crearRs(db_, rs));
        const Object r = recordset(rs);
        QCOMPARE(r.get(QStringLiteral("RecordCount")).toLong(), -1);
        r.call(QStringLiteral("MoveNext"));
        // The refused move does not change the position: the first MoveNext went from 20-1 to
        // 20-2, and 20-2 is still current afterwards.
        QCOMPARE(testing::raised([&] { r.call(QStringLiteral("MovePrevious")); }).number(), 3251L);
        QCOMPARE(field(r, 0).toString(), QStringLiteral("20-2"));
    }

    // Values travel as parameters: a quote in the text is data, not statement text.
    void parametersNeverBecomeStatementText() {
        db_.let(QStringLiteral("SQL"), QStringLiteral("SELECT * FROM clientes WHERE nombre = ?"));
        // Pasted into the statement, this text would make the condition true for all three rows
        // and CrearRs would return true; bound as a value it matches no name.
        db_.call(QStringLiteral("AgregarParametro"), {QStringLiteral("x' OR '1'='1")});
        QVariant rs;
        QVERIFY(!crearRs(db_, rs));
        db_.let(QStringLiteral("SQL"), QStringLiteral("INSERT INTO clientes (cuit, nombre) "
                                                      "VALUES (?, ?)"));
        db_.call(QStringLiteral("AgregarParametro"), {QStringLiteral("30-1")});
        db_.call(QStringLiteral("AgregarParametro"),
                 {QStringLiteral("O'Brien'); DROP TABLE x;--")});
        // One row inserted, and the same text read back below, show that the quote and the
        // semicolons were stored unchanged.
        QCOMPARE(db_.call(QStringLiteral("Ejecutar")).toLong(), 1);
        db_.let(QStringLiteral("SQL"),
                QStringLiteral("SELECT nombre FROM clientes WHERE cuit = ?"));
        db_.call(QStringLiteral("AgregarParametro"), {QStringLiteral("30-1")});
        QVERIFY(crearRs(db_, rs));
        QCOMPARE(field(recordset(rs), 0).toString(), QStringLiteral("O'Brien'); DROP TABLE x;--"));
    }

    void parameterKinds_data() {
        QTest::addColumn<QVariant>("value");
        // Holds the type name that SQLite's typeof reports for the bound value.
        QTest::addColumn<QString>("stored");
        // Text made of digits has to stay text and not be turned into a number on the way.
        QTest::newRow("text") << QVariant(QStringLiteral("12")) << "text";
        QTest::newRow("empty text is not Null") << QVariant(QString()) << "text";
        QTest::newRow("whole number") << QVariant(12) << "integer";
        QTest::newRow("number") << QVariant(12.5) << "real";
        QTest::newRow("date") << QVariant(QDate(2008, 12, 25)) << "text";
        QTest::newRow("True is -1") << QVariant(true) << "integer";
        QTest::newRow("Null") << vb::Null() << "null";
    }
    void parameterKinds() {
        QFETCH(QVariant, value);
        QFETCH(QString, stored);
        // The value is needed twice, once for its type and once for its content, so it is added
        // once for each placeholder.
        db_.let(QStringLiteral("SQL"), QStringLiteral("SELECT typeof(?) AS t, ? AS v"));
        db_.call(QStringLiteral("AgregarParametro"), {Arg(value)});
        db_.call(QStringLiteral("AgregarParametro"), {Arg(value)});
        QVariant rs;
        QVERIFY(crearRs(db_, rs));
        const Object r = recordset(rs);
        QCOMPARE(field(r, QStringLiteral("t")).toString(), stored);
        // VB represents True as -1, and that is the number the database has to receive.
        if (value.typeId() == QMetaType::Bool)
            QCOMPARE(field(r, QStringLiteral("v")).toLongLong(), -1LL);
        // A date travels as ISO text, so QDate(2008, 12, 25) arrives as "2008-12-25".
        if (value.typeId() == QMetaType::QDate)
            QCOMPARE(field(r, QStringLiteral("v")).toString(), QStringLiteral("2008-12-25"));
    }

    void fieldObjectAsParameterPassesItsValue() {
        db_.let(QStringLiteral("SQL"),
                QStringLiteral("SELECT cuit FROM clientes WHERE nombre = ?"));
        db_.call(QStringLiteral("AgregarParametro"), {QStringLiteral("Ana")});
        QVariant rs;
        QVERIFY(crearRs(db_, rs));
        // The field object stands on the row of Ana, so its current value is "20-1".
        const Object cuit = recordset(rs).call(QStringLiteral("Fields"), {0}).toObject();
        db_.let(QStringLiteral("SQL"),
                QStringLiteral("UPDATE clientes SET saldo = 1 WHERE cuit = ?"));
        // The object itself is passed, not its text; exactly one updated row shows that its value
        // was bound.
        db_.call(QStringLiteral("AgregarParametro"), {cuit});
        QCOMPARE(db_.call(QStringLiteral("Ejecutar")).toLong(), 1);
        // An object without a value cannot be bound.
        const vb::Error e =
            testing::raised([&] { db_.call(QStringLiteral("AgregarParametro"), {db_}); });
        // Refused while the value is being added, before any statement runs, so the source names
        // AgregarParametro.
        QCOMPARE(e.number(), 13L);
        QCOMPARE(e.source(), QStringLiteral("PlimsoyxDLL.clManejo.AgregarParametro"));
    }

    // A new statement starts without rows flag and without the previous statement's values.
    void sqlClearsRowsFlagAndParameters() {
        db_.let(QStringLiteral("SQL"), QStringLiteral("SELECT * FROM clientes WHERE cuit = ?"));
        db_.call(QStringLiteral("AgregarParametro"), {QStringLiteral("20-1")});
        QVariant rs;
        QVERIFY(crearRs(db_, rs));
        QVERIFY(crearRs(db_, rs));  // the values stay for the same statement
        // The text is the same as before; assigning it is enough to clear the rows flag and the
        // values.
        db_.let(QStringLiteral("SQL"), QStringLiteral("SELECT * FROM clientes WHERE cuit = ?"));
        QVERIFY(!db_.get(QStringLiteral("RsEstado")).toBool());
        // The placeholder now has no value, so running the statement raises and does not simply
        // find nothing.
        const vb::Error e = testing::raised([&] { crearRs(db_, rs); });
        QVERIFY(e.number() != 0);
        QCOMPARE(e.source(), QStringLiteral(" PlimsoyxDLL.CrearRs"));
        db_.call(QStringLiteral("AgregarParametro"), {QStringLiteral("20-1")});
        // Drops "20-1", so the statement's single placeholder receives "20-3"; the saldo of 3000
        // read below belongs to that row.
        db_.call(QStringLiteral("LimpiarParametros"));
        db_.call(QStringLiteral("AgregarParametro"), {QStringLiteral("20-3")});
        QVERIFY(crearRs(db_, rs));
        QCOMPARE(field(recordset(rs), QStringLiteral("saldo")).toDouble(), 3000.0);
    }

    void statementErrors_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("recordset");
        QTest::newRow("CrearRs, faulty") << "SELECT * FROM no_existe" << true;
        // An empty statement is an error for CrearRs, whereas Ejecutar skips it and returns 0.
        QTest::newRow("CrearRs, empty") << "" << true;
        QTest::newRow("Ejecutar, faulty") << "UPDATE no_existe SET a = 1" << false;
    }
    void statementErrors() {
        QFETCH(QString, sql);
        // Inside this function the name hides the recordset() helper, which therefore cannot be
        // called here.
        QFETCH(bool, recordset);
        QVariant rs;
        db_.let(QStringLiteral("SQL"), QStringLiteral("SELECT * FROM clientes"));
        // A successful run sets RsEstado first, so the false checked at the end is not just its
        // starting value.
        QVERIFY(crearRs(db_, rs));
        db_.let(QStringLiteral("SQL"), sql);
        const vb::Error e = testing::raised([&] {
            if (recordset)
                crearRs(db_, rs);
            else
                db_.call(QStringLiteral("Ejecutar"));
        });
        QVERIFY(e.number() != 0);
        QVERIFY(!e.description().isEmpty());
        QCOMPARE(e.source(), QStringLiteral(" PlimsoyxDLL.CrearRs"));
        QVERIFY(!db_.get(QStringLiteral("RsEstado")).toBool());
    }

    void ejecutarCountsRowsAndSkipsEmptyStatement() {
        db_.let(QStringLiteral("SQL"),
                QStringLiteral("UPDATE clientes SET saldo = ? WHERE saldo > ?"));
        db_.call(QStringLiteral("AgregarParametro"), {1.5});
        db_.call(QStringLiteral("AgregarParametro"), {100});
        // Values bind in the order they were added: 1.5 goes to SET and 100 to WHERE, which
        // matches 200 and 3000. In the opposite order the limit would be 1.5 and all three rows
        // would count.
        QCOMPARE(db_.call(QStringLiteral("Ejecutar")).toLong(), 2);
        db_.let(QStringLiteral("SQL"), QString());
        QCOMPARE(db_.call(QStringLiteral("Ejecutar")).toLong(), 0);
    }

    void reconnectReplacesConnection() {
        const QString other = env_->path(QStringLiteral("db/otra.mdb"));
        QFile::remove(other);
        makeDatabase(other);
        const Object first = db_.call(QStringLiteral("GetAssemblyConnection")).toObject();
        QCOMPARE(first.get(QStringLiteral("State")).toLong(), 1);
        // Asking again gives the same connection object, not a new one for each call.
        QVERIFY(db_.call(QStringLiteral("GetAssemblyConnection")).toObject() == first);

        db_.let(QStringLiteral("CadenaConexion"), kJet + other);
        // Calling Conectar on a connected object opens the new string and replaces the connection
        // it held.
        db_.call(QStringLiteral("Conectar"));
        db_.let(QStringLiteral("SQL"), QStringLiteral("DELETE FROM clientes"));
        // The other file has its own three rows, so this leaves the rows of file_ in place.
        QCOMPARE(db_.call(QStringLiteral("Ejecutar")).toLong(), 3);
        const Object second = db_.call(QStringLiteral("GetAssemblyConnection")).toObject();
        QVERIFY(!(second == first));
        // The first connection lives on with the caller holding it.
        QCOMPARE(first.get(QStringLiteral("State")).toLong(), 1);

        // Without a connection string: reports not connected, keeps the connection it held.
        db_.let(QStringLiteral("CadenaConexion"), QString());
        db_.call(QStringLiteral("Conectar"));
        // The flag reflects the latest Conectar, not the connection still held, so it can be false
        // while that connection is open.
        QVERIFY(!db_.get(QStringLiteral("EstadoConexion")).toBool());
        QVERIFY(db_.call(QStringLiteral("GetAssemblyConnection")).toObject() == second);
        QCOMPARE(second.get(QStringLiteral("State")).toLong(), 1);
    }

    void assemblyConnectionCarriesTransactions() {
        // This is the connection that db_ runs its statements on, so a transaction begun here
        // covers what Ejecutar does.
        const Object conn = db_.call(QStringLiteral("GetAssemblyConnection")).toObject();
        conn.call(QStringLiteral("BeginTrans"));
        db_.let(QStringLiteral("SQL"), QStringLiteral("DELETE FROM clientes"));
        QCOMPARE(db_.call(QStringLiteral("Ejecutar")).toLong(), 3);
        conn.call(QStringLiteral("RollbackTrans"));
        db_.let(QStringLiteral("SQL"), QStringLiteral("SELECT * FROM clientes"));
        QVariant rs;
        QVERIFY(crearRs(db_, rs));
        // All three deleted rows are back, so the DELETE did run inside the transaction.
        QCOMPARE(recordset(rs).get(QStringLiteral("RecordCount")).toLong(), 3);
    }

    // SQLite may end a transaction itself: a conflict clause that rolls back, a full disk.
    // The statements after it must not run outside it (each committed at once), and the
    // connection's Commit and Rollback say what happened.
    void transactionEndedByTheDatabase_data() {
        QTest::addColumn<bool>("commit");
        QTest::newRow("then committed") << true;
        QTest::newRow("then rolled back") << false;
    }
    void transactionEndedByTheDatabase() {
        QFETCH(bool, commit);
        const Object conn = db_.call(QStringLiteral("GetAssemblyConnection")).toObject();
        conn.call(QStringLiteral("BeginTrans"));
        // A change made before the transaction ends; the count of 3 further down shows that it was
        // undone too.
        db_.let(QStringLiteral("SQL"), QStringLiteral("DELETE FROM clientes WHERE cuit = '20-1'"));
        QCOMPARE(db_.call(QStringLiteral("Ejecutar")).toLong(), 1);
        db_.let(QStringLiteral("SQL"),
                QStringLiteral("INSERT OR ROLLBACK INTO clientes (cuit) VALUES ('20-2')"));
        // 20-2 already exists, so the insert fails, and OR ROLLBACK makes SQLite end the whole
        // transaction, bringing 20-1 back.
        QVERIFY(testing::raised([&] { db_.call(QStringLiteral("Ejecutar")); }).number() != 0);
        // Not run on its own and committed at once: it raises.
        db_.let(QStringLiteral("SQL"), QStringLiteral("DELETE FROM clientes WHERE cuit = '20-3'"));
        QCOMPARE(testing::raised([&] { db_.call(QStringLiteral("Ejecutar")); }).number(), 3034L);
        if (commit) {
            // Commit has to raise because the work it should keep is gone; Rollback is accepted,
            // since its outcome is what already happened.
            QCOMPARE(testing::raised([&] { conn.call(QStringLiteral("CommitTrans")); }).number(),
                     3034L);
        } else {
            conn.call(QStringLiteral("RollbackTrans"));
        }
        // Either way the transaction is over and nothing of it stayed.
        QCOMPARE(testing::raised([&] { conn.call(QStringLiteral("RollbackTrans")); }).number(),
                 3034L);
        db_.let(QStringLiteral("SQL"), QStringLiteral("SELECT * FROM clientes"));
        QVariant rs;
        QVERIFY(crearRs(db_, rs));
        QCOMPARE(recordset(rs).get(QStringLiteral("RecordCount")).toLong(), 3);
        // And the next transaction works.
        conn.call(QStringLiteral("BeginTrans"));
        db_.let(QStringLiteral("SQL"), QStringLiteral("DELETE FROM clientes WHERE cuit = '20-3'"));
        QCOMPARE(db_.call(QStringLiteral("Ejecutar")).toLong(), 1);
        conn.call(QStringLiteral("CommitTrans"));
        db_.let(QStringLiteral("SQL"), QStringLiteral("SELECT * FROM clientes"));
        QVERIFY(crearRs(db_, rs));
        // Three rows less the committed deletion of 20-3 leaves two.
        QCOMPARE(recordset(rs).get(QStringLiteral("RecordCount")).toLong(), 2);
    }

    // Any other connection string reaches its database through ODBC.
    void odbcConnectionRunsStatements() {
        const Object o = automation::CreateObject(QStringLiteral("Plimsoy.clManejo"));
        // This needs an ODBC driver registered under the name SQLite3 on the machine that runs the
        // tests.
        o.let(QStringLiteral("CadenaConexion"), QStringLiteral("Driver=SQLite3;Database=") + file_);
        o.call(QStringLiteral("Conectar"));
        QVERIFY(o.get(QStringLiteral("EstadoConexion")).toBool());
        o.let(QStringLiteral("SQL"),
              QStringLiteral("UPDATE clientes SET nombre = ? WHERE cuit = ?"));
        o.call(QStringLiteral("AgregarParametro"), {QStringLiteral("Beatriz")});
        o.call(QStringLiteral("AgregarParametro"), {QStringLiteral("20-2")});
        // Placeholders and row counts behave as on the other path: the first value goes to SET,
        // the second to WHERE.
        QCOMPARE(o.call(QStringLiteral("Ejecutar")).toLong(), 1);
        o.let(QStringLiteral("SQL"), QStringLiteral("SELECT nombre FROM clientes WHERE cuit = ?"));
        o.call(QStringLiteral("AgregarParametro"), {QStringLiteral("20-2")});
        QVariant rs;
        QVERIFY(crearRs(o, rs));
        QCOMPARE(recordset(rs).get(QStringLiteral("RecordCount")).toLong(), 1);
        QCOMPARE(field(recordset(rs), 0).toString(), QStringLiteral("Beatriz"));
    }

    // A relative Data Source names a file of the data tree, spelled in any case.
    void relativeDataSourceIsInTheDataTree() {
        const QString file = env_->path(QStringLiteral("Corvane/Personal.mdb"));
        QFile::remove(file);
        makeDatabase(file);
        const QString cwd = QDir::currentPath();
        // The working directory is moved away so that the relative name cannot be found from it by
        // chance, and is put back right after connecting.
        QDir::setCurrent(QDir::tempPath());
        // The name differs from the file on disk in letter case and uses a backslash, as a Windows
        // caller would write it.
        const Object o = connected(QStringLiteral("corvane\\PERSONAL.MDB"));
        QDir::setCurrent(cwd);
        QVERIFY(o.get(QStringLiteral("EstadoConexion")).toBool());
        o.let(QStringLiteral("SQL"), QStringLiteral("SELECT * FROM clientes"));
        QVariant rs;
        QVERIFY(crearRs(o, rs));
    }

    void compactKeepsTheDataAndTheOriginalSafe() {
        // The shared object holds file_ open, and CompactDB fails on a file in use, so it is
        // released first.
        db_.reset();
        {
            // The block closes this connection before the compaction starts.
            db::Connection c;
            c.open(kJet + file_);
            c.execute(QStringLiteral("CREATE TABLE relleno (x TEXT)"));
            // One transaction around the 200 inserts saves a commit to disk for each of them.
            db::Transaction t(c);
            for (int i = 0; i < 200; ++i)
                c.execute(QStringLiteral("INSERT INTO relleno VALUES (?)"), {QString(1000, 'x')});
            t.commit();
            // About 200,000 characters are deleted, but SQLite by default keeps the freed pages in
            // the file, so there is space for the compaction to give back.
            c.execute(QStringLiteral("DELETE FROM relleno"));
        }
        const qint64 before = QFileInfo(file_).size();
        // A work file left by an earlier compaction is no obstacle and is not touched.
        const QString leftover = QFileInfo(file_).absolutePath() + QStringLiteral("/chngMe.mdb");
        TestEnv::writeFile(leftover, "otro");
        const Object o = automation::CreateObject(QStringLiteral("Plimsoy.clManejo"));
        // The path is passed with backslashes, as a Windows caller would give it.
        QVERIFY(o.call(QStringLiteral("CompactDB"),
                       {QDir::toNativeSeparators(file_).replace('/', '\\'), true})
                    .toBool());
        QVERIFY(QFileInfo(file_).size() < before);
        QCOMPARE(TestEnv::readFile(leftover), QByteArray("otro"));
        // Reconnecting and counting the rows shows that the smaller file is still a working
        // database with its data.
        const Object again = connected(file_);
        again.let(QStringLiteral("SQL"), QStringLiteral("SELECT * FROM clientes"));
        QVariant rs;
        QVERIFY(crearRs(again, rs));
        QCOMPARE(recordset(rs).get(QStringLiteral("RecordCount")).toLong(), 3);
    }

    // Only a string that names a server (a driver, a data source or a server) is one; a file
    // path may hold "=" in its folder names.
    void compactionTellsServersFromFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("compacted");
        QTest::newRow("file in a folder named with =") << "db/a=b/base.mdb" << true;
        // The keyword is in lower case, so it has to be recognised whatever its case.
        QTest::newRow("data source") << "dsn=Oficina;Uid=clerk" << false;
        QTest::newRow("driver and server")
            << "DRIVER={PostgreSQL Unicode};SERVER=host;Database=x" << false;
    }
    void compactionTellsServersFromFiles() {
        QFETCH(QString, name);
        QFETCH(bool, compacted);
        QString target = name;
        // Only a row that expects compaction needs a real file; in the others target stays the
        // connection string itself, and the size taken below is not used.
        if (compacted) {
            target = env_->path(name);
            QDir().mkpath(QFileInfo(target).absolutePath());
            makeDatabase(target);
            db::Connection c;
            c.open(kJet + target);
            c.execute(QStringLiteral("CREATE TABLE relleno (x TEXT)"));
            for (int i = 0; i < 50; ++i)
                c.execute(QStringLiteral("INSERT INTO relleno VALUES (?)"), {QString(1000, 'x')});
            // Deleting the 50 long rows leaves unused pages behind, and the connection closes at
            // the end of this block, so the file is free when CompactDB runs.
            c.execute(QStringLiteral("DELETE FROM relleno"));
        }
        const qint64 before = QFileInfo(target).size();
        const Object o = automation::CreateObject(QStringLiteral("Plimsoy.clManejo"));
        // For a server string CompactDB returns false without raising, whereas a file that is
        // missing or in use raises.
        QCOMPARE(o.call(QStringLiteral("CompactDB"), {target, false}).toBool(), compacted);
        if (compacted)
            QVERIFY(QFileInfo(target).size() < before);
    }

    void compactFailuresLeaveTheFile_data() {
        QTest::addColumn<bool>("heldOpen");
        QTest::newRow("held open by this object") << true;
        QTest::newRow("missing file") << false;
    }
    void compactFailuresLeaveTheFile() {
        QFETCH(bool, heldOpen);
        // The bytes are read before the attempt, so the comparison below catches even a partial
        // rewrite.
        const QByteArray original = TestEnv::readFile(file_);
        // In the first case db_ itself has the file open, so the object is asked to compact the
        // database it is connected to.
        const QString target = heldOpen ? file_ : env_->path(QStringLiteral("db/falta.mdb"));
        const vb::Error e = testing::raised([&] {
            db_.call(QStringLiteral("CompactDB"), {target, false});
        });
        QVERIFY(e.number() != 0);
        QCOMPARE(e.source(), QStringLiteral(" PlimsoyxDLL.CrearRs"));
        QCOMPARE(TestEnv::readFile(file_), original);
        // Asking for a missing file must not leave a new one behind under that name.
        QVERIFY(!QFile::exists(env_->path(QStringLiteral("db/falta.mdb"))));
    }

    void linkedTableIsReadThroughTheTarget() {
        const QString source = env_->path(QStringLiteral("db/fuente.mdb"));
        QFile::remove(source);
        makeDatabase(source);
        {
            // The table is created only in the source file, so reading it later through file_ can
            // succeed only by way of the link. The block closes the connection before linking.
            db::Connection c;
            c.open(kJet + source);
            c.execute(QStringLiteral("CREATE TABLE aduanas (codigo TEXT, nombre TEXT)"));
            c.execute(QStringLiteral("INSERT INTO aduanas VALUES ('001', 'Buenos Aires')"));
        }
        // Releases the shared connection so that it does not hold file_ open while the link is
        // made.
        db_.reset();
        const Object o = automation::CreateObject(QStringLiteral("Plimsoy.clManejo"));
        // The order is the file that receives the link, the file that holds the table, then the
        // table name.
        QVERIFY(o.call(QStringLiteral("VincularTabla"), {file_, source, QStringLiteral("aduanas")})
                    .toBool());
        // A different object reads the table, so the link does not depend on the object that
        // created it.
        const Object linked = connected(file_);
        linked.let(QStringLiteral("SQL"), QStringLiteral("SELECT nombre FROM aduanas"));
        QVariant rs;
        QVERIFY(crearRs(linked, rs));
        QCOMPARE(field(recordset(rs), 0).toString(), QStringLiteral("Buenos Aires"));

        const vb::Error e = testing::raised([&] {
            o.call(QStringLiteral("VincularTabla"), {file_, source, QStringLiteral("no_existe")});
        });
        QVERIFY(e.number() != 0);
        // Only the beginning of the source is compared, so the text after "::" is left open.
        QVERIFY2(e.source().startsWith(QStringLiteral("PlimsoyxDLL.clManejo.VincularTabla::")),
                 qPrintable(e.source()));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestPlimsoyComponent)

#include "tst_PlimsoyComponent.moc"
