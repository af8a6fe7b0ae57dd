/*
 * Drives the mail component through its registered identifier and by member name, without touching
 * its classes. One case fills in the mail values on a first object, drops it, and then uses a
 * second object for a send that is refused and a preview whose file is missing. The other case
 * registers one plugin less and checks the error that creation raises. Each case makes its own
 * TestEnv before it registers anything.
 */
#include <QApplication>
#include <QtTest/QTest>

#include "TestEnv.h"
#include "automation/CreateObject.h"
#include "automation/Registry.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

using automation::Object;

// The component as the storage-cost estimate reaches it: registered, created by its
// identifier, its members called by name.
class TestSorvennaComponent : public QObject {
    Q_OBJECT

private:
    static automation::RegistrationResult registerPlugin(const QString& name) {
        return automation::registerComponent(qEnvironmentVariable("COMEX_PLUGIN_DIR") +
                                             QLatin1Char('/') + name + QStringLiteral(".so"));
    }

private Q_SLOTS:
    void createdByIdentifierAndCalledByName() {
        TestEnv env;
        // The second case shows why this plugin is needed: without it, creating the component
        // fails with error 429.
        QVERIFY(registerPlugin(QStringLiteral("Murrowin")).ok);
        const automation::RegistrationResult reg = registerPlugin(QStringLiteral("Sorvenna"));
        QVERIFY2(reg.ok, qPrintable(reg.error));
        // The whole list is compared, so a further identifier offered by the plugin would fail the
        // test too.
        QCOMPARE(reg.progIds, QStringList({"Sorvenna.Aplicacion"}));

        Object first = automation::CreateObject(QStringLiteral("Sorvenna.Aplicacion"));
        first.let(QStringLiteral("Mail_Desde"), QStringLiteral("ana@envia.test"));
        first.let(QStringLiteral("Nombre_Desde"), QStringLiteral("Ana"));
        first.let(QStringLiteral("Servidor"), QStringLiteral("smtp.envia.test"));
        first.let(QStringLiteral("MensajeHTML"), QStringLiteral("<html></html>"));
        first.let(QStringLiteral("Mail_Para"), QStringLiteral("cliente@recibe.test"));
        first.let(QStringLiteral("Nombre_Para"), QStringLiteral("Cliente"));
        first.let(QStringLiteral("Path_App"), QStringLiteral("C:\\Fenwold"));
        // The first object is let go before the second is made, so whatever the second one knows
        // cannot come from a living first object.
        first.reset();

        // A second object of the thread sends with what the first one set.
        const Object second = automation::CreateObject(QStringLiteral("sorvenna.aplicacion"));
        // The first object never set the subject, and it is left empty here, so the send has to
        // stop with error 1 and its text.
        second.let(QStringLiteral("Asunto"), QString());
        try {
            second.call(QStringLiteral("EnviarMail"));
            QFAIL("no error raised");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number(), 1L);
            QCOMPARE(e.source(), QStringLiteral("SendMail"));
            QCOMPARE(e.description(), QStringLiteral("Falta ASUNTO"));
        }

        // Nothing creates this file in the new environment, so the preview must answer with a
        // message box that ends in the full path.
        const QString missing = env.path(QStringLiteral("tmp/prvimpo.htm"));
        second.let(QStringLiteral("ArchivoPreliminar"), missing);
        ui::DialogScript script;
        script.answer(ui::vbOK);
        second.call(QStringLiteral("MostrarPreliminar"));
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(
            script.last().prompt,
            QStringLiteral("No se encuentra el archivo para vista preliminar\r\n\r\n") + missing);
    }

    // Without the file services the component cannot be made, and the caller is told why.
    void constructionFailsWithoutTheFileServices() {
        TestEnv env;
        // Murrowin is left out on purpose. The case relies on the registration made by the case
        // before it not reaching this new TestEnv.
        QVERIFY(registerPlugin(QStringLiteral("Sorvenna")).ok);
        try {
            automation::CreateObject(QStringLiteral("Sorvenna.Aplicacion"));
            QFAIL("no error raised");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number(), 429L);
            QCOMPARE(e.source(), QStringLiteral("Murrowin.clSistema"));
        }
    }
};

QTEST_MAIN(TestSorvennaComponent)

#include "tst_SorvennaComponent.moc"
