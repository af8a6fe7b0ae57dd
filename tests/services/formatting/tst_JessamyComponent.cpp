#include <QObject>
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
        QCOMPARE(main.call(QStringLiteral("esnumero"), {QStringLiteral("1.234,5")}).toDouble(),
                 1234.5);
        QCOMPARE(main.call(QStringLiteral("EsNull"), {Arg::null()}).toString(), QString());
        QCOMPARE(main.call(QStringLiteral("EsNull"), {QStringLiteral(" ab "), true}).toString(),
                 QStringLiteral("ab"));

        QVariant value(QStringLiteral("12.5"));
        QCOMPARE(main.call(QStringLiteral("PonerSepDecimal"), {Arg::byRef(value)}).toString(),
                 QStringLiteral("12,5"));
        QCOMPARE(value.toString(), QStringLiteral("12,5"));

        QCOMPARE(main.call(QStringLiteral("CalcularPorcent"), {200, 0, true}).toDouble(), 0.0);

        try {
            main.call(QStringLiteral("EsNull"), {QVariant(QVariantList{1})});
            QFAIL("no error raised");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number(), 13L);
            QCOMPARE(e.source(), QStringLiteral("JessamyxDLL -JessamyxDLL"));
        }
    }
};

QTEST_GUILESS_MAIN(TestJessamyComponent)

#include "tst_JessamyComponent.moc"
