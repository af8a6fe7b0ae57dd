/*
 * Loads the Murrowin plugin as a component and works its two classes by text alone: the library is
 * registered by its path, objects are created by identifier, and members are called, set and read
 * by name. Neither class's header is included, so a misspelt member shows up when the test runs,
 * not when it is built. Registration has to come first, since it makes known the identifiers that
 * the objects are created from.
 */
#include <QObject>
#include <QtTest/QTest>

#include "TestEnv.h"
#include "automation/CreateObject.h"
#include "automation/Registry.h"
#include "vb/VbError.h"

using automation::Object;

class TestMurrowinComponent : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void createdByIdentifierAndCalledByName() {
        TestEnv env;
        const QString plugin =
            qEnvironmentVariable("COMEX_PLUGIN_DIR", QStringLiteral(COMEX_TEST_PLUGIN_DIR)) +
            QStringLiteral("/Murrowin.so");
        const automation::RegistrationResult reg = automation::registerComponent(plugin);
        QVERIFY2(reg.ok, qPrintable(reg.error));
        QCOMPARE(reg.progIds, QStringList({"Murrowin.clManejo", "Murrowin.clSistema"}));

        // Lower-case letters still find the class registered as Murrowin.clSistema, so identifiers
        // match without regard to case.
        const Object sistema = automation::CreateObject(QStringLiteral("murrowin.clsistema"));
        QCOMPARE(
            sistema.call(QStringLiteral("PonerBarra"), {QStringLiteral("C:\\datos")}).toString(),
            QStringLiteral("C:\\datos\\"));
        // The component's own version, from its metadata.
        QCOMPARE(sistema.call(QStringLiteral("GetFileVersion"), {plugin}).toString(),
                 QStringLiteral("1.00.0000"));

        const Object archivo = automation::CreateObject(QStringLiteral("Murrowin.clManejo"));
        const QString path = env.path(QStringLiteral("nota.txt"));
        archivo.let(QStringLiteral("Ubicacion_Archivo"), path);
        archivo.call(QStringLiteral("Crear_Archivo"));
        QVERIFY(archivo.get(QStringLiteral("archivo_estado")).toBool());
        archivo.call(QStringLiteral("EscribirCR"), {QStringLiteral("abc")});
        archivo.call(QStringLiteral("Cerrar_Archivo"));
        QCOMPARE(TestEnv::readFile(path), QByteArray("abc\r\n"));
        QVERIFY(sistema.call(QStringLiteral("ExisteArchivo"), {path}).toBool());

        try {
            // The file was never made, so even a forced delete raises 53; number and source must
            // come through the by-name call unchanged.
            sistema.call(QStringLiteral("EliminarArchivo"),
                         {env.path(QStringLiteral("falta.txt")), true});
            QFAIL("no error raised");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number(), 53L);
            QCOMPARE(e.source(), QStringLiteral("MurrowinxDLL"));
        }
    }
};

QTEST_GUILESS_MAIN(TestMurrowinComponent)

#include "tst_MurrowinComponent.moc"
