/*
 * Loads the Jessamy component as a plug-in and drives it as a client would, by a registered
 * identifier and by member names given as strings. One test covers registration, calls in another
 * letter case, a by-reference argument and an error coming back. The other seeds a small SQLite
 * file, opens it through the Plimsoy component and hands the recordset's fields to Jessamy. In
 * both, the test environment is set up first, the plug-ins are registered next and the objects are
 * created last.
 */
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest/QTest>

#include "TestEnv.h"
#include "automation/CreateObject.h"
#include "automation/Registry.h"
#include "vb/VbError.h"

using automation::Arg;
using automation::Object;

class TestJessamyComponent : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void createdByIdentifierAndCalledByName() {
        TestEnv env(QChar(','));
        const QString plugin =
            qEnvironmentVariable("COMEX_PLUGIN_DIR", QStringLiteral(COMEX_TEST_PLUGIN_DIR)) +
            QStringLiteral("/Jessamy.so");
        const automation::RegistrationResult reg = automation::registerComponent(plugin);
        QVERIFY2(reg.ok, qPrintable(reg.error));
        QCOMPARE(reg.progIds, QStringList({"Jessamy.MAIN"}));

        // Callers spell it "Jessamy.Main" too, and their member names in any case.
        const Object main = automation::CreateObject(QStringLiteral("Jessamy.Main"));
        QVERIFY(!main.isNothing());
        QCOMPARE(main.get(QStringLiteral("GV_SEPDEC")).toString(), QStringLiteral(","));
        // With a comma as decimal separator the point only groups digits, so 1.234,5 reads as
        // 1234.5.
        QCOMPARE(main.call(QStringLiteral("esnumero"), {QStringLiteral("1.234,5")}).toDouble(),
                 1234.5);
        QCOMPARE(main.call(QStringLiteral("EsNull"), {Arg::null()}).toString(), QString());
        QCOMPARE(main.call(QStringLiteral("EsNull"), {QStringLiteral(" ab "), true}).toString(),
                 QStringLiteral("ab"));

        // The corrected text comes back twice, as the result and in the caller's variable, so both
        // are compared.
        QVariant value(QStringLiteral("12.5"));
        QCOMPARE(main.call(QStringLiteral("PonerSepDecimal"), {Arg::byRef(value)}).toString(),
                 QStringLiteral("12,5"));
        QCOMPARE(value.toString(), QStringLiteral("12,5"));

        // Zero percent gives 0 even when the rest is asked for, not the whole 200.
        QCOMPARE(main.call(QStringLiteral("CalcularPorcent"), {200, 0, true}).toDouble(), 0.0);

        // A list has no text form, so the call raises error 13. Number and source must survive the
        // trip through the by-name call.
        try {
            main.call(QStringLiteral("EsNull"), {QVariant(QVariantList{1})});
            QFAIL("no error raised");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number(), 13L);
            QCOMPARE(e.source(), QStringLiteral("JessamyxDLL -JessamyxDLL"));
        }
    }

    // A recordset field handed over from the database component counts by its value.
    void fieldsOfAnotherComponentCountByTheirValue() {
        // The body sits in a helper so that an error from any component call is reported with its
        // number, description and source.
        try {
            fieldsOfAnotherComponent();
        } catch (const vb::Error& e) {
            QFAIL(qPrintable(
                QStringLiteral("%1 %2 %3").arg(e.number()).arg(e.description(), e.source())));
        }
    }

private:
    void fieldsOfAnotherComponent() {
        TestEnv env(QChar(','));
        const QString plugins =
            qEnvironmentVariable("COMEX_PLUGIN_DIR", QStringLiteral(COMEX_TEST_PLUGIN_DIR));
        for (const char* name : {"Jessamy.so", "Plimsoy.so"})
            QVERIFY(automation::registerComponent(plugins + QLatin1Char('/') + name).ok);
        {
            // The inner block destroys the query and the connection handle before removeDatabase,
            // which Qt requires of a connection being removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "seed");
            db.setDatabaseName(env.path(QStringLiteral("datos.mdb")));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("CREATE TABLE T (IMPORTE TEXT, NADA TEXT)"));
            QVERIFY(q.exec("INSERT INTO T VALUES ('1.234,5', NULL)"));
        }
        QSqlDatabase::removeDatabase("seed");

        const Object manejo = automation::CreateObject(QStringLiteral("Plimsoy.clManejo"));
        manejo.let(QStringLiteral("CadenaConexion"),
                   QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") +
                       env.path(QStringLiteral("datos.mdb")));
        manejo.call(QStringLiteral("Conectar"));
        manejo.let(QStringLiteral("SQL"), QStringLiteral("SELECT IMPORTE, NADA FROM T"));
        QVariant rs;
        // The return value only tells success; the recordset itself arrives through the
        // by-reference argument.
        QVERIFY(manejo.call(QStringLiteral("CrearRs"), {Arg::byRef(rs)}).toBool());
        const Object recordset = automation::Value(rs).toObject();
        const Object importe =
            recordset.call(QStringLiteral("Fields"), {QStringLiteral("IMPORTE")}).toObject();
        const Object nada =
            recordset.call(QStringLiteral("Fields"), {QStringLiteral("NADA")}).toObject();

        const Object main = automation::CreateObject(QStringLiteral("Jessamy.MAIN"));
        // The fields go in as objects, not as values read beforehand. IMPORTE is a text column, so
        // EsNumero has to parse 1.234,5 while EsNull returns it with its group point; the NULL in
        // NADA becomes empty text.
        QCOMPARE(main.call(QStringLiteral("EsNumero"), {importe}).toDouble(), 1234.5);
        QCOMPARE(main.call(QStringLiteral("EsNull"), {nada}).toString(), QString());
        QCOMPARE(main.call(QStringLiteral("EsNull"), {importe}).toString(),
                 QStringLiteral("1.234,5"));
    }
};

QTEST_GUILESS_MAIN(TestJessamyComponent)

#include "tst_JessamyComponent.moc"
