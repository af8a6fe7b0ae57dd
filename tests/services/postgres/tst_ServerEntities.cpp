// Entities served from a PostgreSQL server: the connection INI names the server's database,
// the manager lends the database access object connected to it, statements run with their
// parameters, and compaction says it does not apply.
#include <QtTest/QTest>

#include "PgServer.h"
#include "TestEnv.h"
#include "TestHelpers.h"
#include "automation/CreateObject.h"
#include "automation/Registry.h"
#include "db/Connection.h"

using automation::Arg;
using automation::Object;
using automation::Value;

namespace {

// Reads one column of the current record through the automation interface, as a script would:
// Fields(name) gives an object and its Value gives the content. The tests hand it the record set
// that CrearRs left in `rs`.
QVariant field(const QVariant& rs, const QString& name) {
    QVariant v = Value(rs)
                     .toObject()
                     .call(QStringLiteral("Fields"), {name})
                     .toObject()
                     .get(QStringLiteral("Value"))
                     .variant();
    while (v.typeId() == QMetaType::QVariant) {
        // The copy is needed because constData() points into v's own storage: assigning to v
        // straight from there would release the source while it is being read.
        const QVariant inner = *static_cast<const QVariant*>(v.constData());
        v = inner;
    }
    return v;
}

}  // namespace

// QtTest runs the slots in the order declared, with initTestCase() once before both tests. The
// tests share the one database made there, and the second also queries the table `boletas`.
class TestServerEntities : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void entitiesOnTheServer();
    void compactionDoesNotApplyToAServer();

private:
    std::unique_ptr<TestEnv> env_;
    PgServer* server_ = nullptr;
    QString cs_;
};

void TestServerEntities::initTestCase() {
    COMEX_NEED_POSTGRES(server);
    server_ = server;
    env_ = std::make_unique<TestEnv>(QLatin1Char(','));
    const QString plugins = qEnvironmentVariable("COMEX_PLUGIN_DIR");
    // The classes created by name later, Grendwall.GVMMain and Plimsoy.clManejo, have to be
    // registered first. A component that fails to register ends the setup with its error, and
    // QtTest then skips the tests.
    for (const char* name : {"Grendwall", "Plimsoy", "Murrowin", "Kettrin"}) {
        const auto r = automation::registerComponent(plugins + QLatin1Char('/') +
                                                     QLatin1String(name) + QStringLiteral(".so"));
        QVERIFY2(r.ok, qPrintable(r.error));
    }
    cs_ = server_->createDatabase(QStringLiteral("entities"));
    db::Connection c;
    c.open(cs_);
    // The extension comes before the table because two columns have the type CITEXT, which the
    // server does not know until then.
    c.execute("CREATE EXTENSION IF NOT EXISTS citext");
    // CITEXT makes the key compare without regard to case while keeping the text as written, so
    // '081225-a' can be found as '081225-A'. TIMESTAMP(0) stores whole seconds.
    c.execute(
        "CREATE TABLE boletas (id CITEXT PRIMARY KEY, importe DOUBLE PRECISION, fecha "
        "TIMESTAMP(0), aduana CITEXT)");
}

void TestServerEntities::cleanupTestCase() {
    env_.reset();
}

void TestServerEntities::entitiesOnTheServer() {
    const QString ini = env_->path(QStringLiteral("Formularios/Entidades.ini"));
    // Entity1 lists two names for the one connection, in different case and with a blank after the
    // comma; the lookups below depend on both being found. The only %1 in the text takes the
    // connection string.
    TestEnv::writeFile(ini, QStringLiteral("[dataconfig]\r\nConnectionCount=1\r\n"
                                           "ConnectionString1=%1\r\nEntity1=BOLDEP, planillas\r\n"
                                           "DateFormat1='<<fecha>>'|yyyy-mm-dd\r\n"
                                           "NumberFormat1=<<numero>>|0|.\r\n"
                                           "MidFormat1=SUBSTR(<<campo>>, <<inicio>>, <<len>>)\r\n"
                                           "TagDB1=POSTGRES\r\n")
                                .arg(cs_)
                                .toUtf8());
    const Object m = automation::CreateObject(QStringLiteral("Grendwall.GVMMain"));
    // The path has to be set before LoadParameters, which takes no argument of its own.
    m.let(QStringLiteral("setParametersPath"), ini);
    QVERIFY(m.call(QStringLiteral("LoadParameters")).toBool());
    const Object boldep =
        m.call(QStringLiteral("getDataConnectionByEntity"), {"BOLDEP"}).toObject();
    QVERIFY(boldep.get(QStringLiteral("EstadoConexion")).toBool());
    // PLANILLAS stands in the INI in small letters after a blank. The comparison is between
    // objects: both entity names must lead to the same connection object, not to two alike.
    QVERIFY(m.call(QStringLiteral("getDataConnectionByEntity"), {"PLANILLAS"}).toObject() ==
            boldep);
    QCOMPARE(m.call(QStringLiteral("getDataConnectionTAG"), {"BOLDEP"}).toString(),
             QStringLiteral("POSTGRES"));

    boldep.let(QStringLiteral("SQL"), QStringLiteral("INSERT INTO boletas (id, importe, fecha, "
                                                     "aduana) VALUES (?, ?, ?, ?)"));
    // The values are added in the order of the question marks: id, importe, fecha, aduana.
    boldep.call(QStringLiteral("AgregarParametro"), {QStringLiteral("081225-a")});
    boldep.call(QStringLiteral("AgregarParametro"), {1234.5});
    boldep.call(QStringLiteral("AgregarParametro"), {QDate(2008, 12, 25)});
    // Pasted into the SQL text, the apostrophe would end the literal and the two dashes would
    // begin a comment. As a parameter the value has to come back unchanged, which the check on
    // ADUANA confirms.
    boldep.call(QStringLiteral("AgregarParametro"), {QStringLiteral("Ezeiza'--")});
    QCOMPARE(boldep.call(QStringLiteral("Ejecutar")).toLong(), 1);

    // The key compares without regard to case, as on the suite's files; the date expression
    // the manager writes for this connection is one the server reads.
    const QString date =
        m.call(QStringLiteral("getDateFormatbyEntity"), {"BOLDEP", "25/12/2008"}).toString();
    // The date expression goes in without quotes around it because the DateFormat1 pattern carries
    // its own. Only the id is a parameter here, so the four values of the INSERT must not carry
    // over to this statement.
    boldep.let(QStringLiteral("SQL"),
               QStringLiteral("SELECT * FROM boletas WHERE id = ? AND fecha = %1").arg(date));
    boldep.call(QStringLiteral("AgregarParametro"), {QStringLiteral("081225-A")});
    QVariant rs;
    QVERIFY(boldep.call(QStringLiteral("CrearRs"), {Arg::byRef(rs)}).toBool());
    QCOMPARE(Value(rs).toObject().get(QStringLiteral("RecordCount")).toLong(), 1);
    // The name is in capitals though the column was created as `aduana`, so the lookup of fields
    // must ignore case too.
    QCOMPARE(field(rs, QStringLiteral("ADUANA")).toString(), QStringLiteral("Ezeiza'--"));
    QCOMPARE(field(rs, QStringLiteral("importe")).toDouble(), 1234.5);
    QCOMPARE(field(rs, QStringLiteral("fecha")).toDate(), QDate(2008, 12, 25));

    // A statement the server refuses raises with the object's source, and shows no password.
    boldep.let(QStringLiteral("SQL"), QStringLiteral("SELECT * FROM nowhere"));
    const vb::Error e =
        testing::raised([&] { boldep.call(QStringLiteral("CrearRs"), {Arg::byRef(rs)}); });
    // The comparison is exact, so the blank at the start of the source is part of what is
    // expected.
    QCOMPARE(e.source(), QStringLiteral(" PlimsoyxDLL.CrearRs"));
    QVERIFY(!e.description().contains(QStringLiteral("Pwd"), Qt::CaseInsensitive));
}

// Connects an object directly from the connection string, without the manager or the INI. It
// relies on the table made in initTestCase(), not on the row the other test inserts.
void TestServerEntities::compactionDoesNotApplyToAServer() {
    const Object manejo = automation::CreateObject(QStringLiteral("Plimsoy.clManejo"));
    manejo.let(QStringLiteral("CadenaConexion"), cs_);
    manejo.call(QStringLiteral("Conectar"));
    QVERIFY(manejo.get(QStringLiteral("EstadoConexion")).toBool());
    // The refusal has to come as a False result: an error raised here would fail the test.
    QVERIFY(!manejo.call(QStringLiteral("CompactDB"), {cs_, true}).toBool());
    // The server's database is untouched and the object goes on working.
    manejo.let(QStringLiteral("SQL"), QStringLiteral("SELECT COUNT(*) FROM boletas"));
    QVariant rs;
    // Success alone is checked, not the count. It takes both an open connection and a table that
    // is still there.
    QVERIFY(manejo.call(QStringLiteral("CrearRs"), {Arg::byRef(rs)}).toBool());
}

QTEST_MAIN(TestServerEntities)
#include "tst_ServerEntities.moc"
