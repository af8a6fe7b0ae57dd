// The host console as a clerk uses it: the operations and clients of the host databases
// listed, chosen with the keys, and each command calling its component as the host product
// does. A recording component registered under the components' identifiers proves each call
// contract; without it, each command says that its component is not installed.
#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>
#include <memory>

#include "TestEnv.h"
#include "TestHelpers.h"
#include "automation/CreateObject.h"
#include "automation/Registry.h"
#include "host/ConsoleWindow.h"
#include "host/HostCommands.h"
#include "host/HostSetup.h"
#include "host/SettingsWindow.h"
#include "ini/Ini.h"
#include "paths/Paths.h"
#include "settings/Settings.h"
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"

using automation::Object;

namespace {

QStringList recorded() {
    const Object log = automation::CreateObject(QStringLiteral("Registro.Llamadas"));
    const QString text = log.call(QStringLiteral("Texto")).toString();
    log.call(QStringLiteral("Vaciar"));
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

}  // namespace

class HostConsoleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env_;

    host::ConsoleWindow& console() {
        host::ConsoleWindow& c = ui::defaultInstance<host::ConsoleWindow>();
        if (!c.isVisible()) {
            c.Show();
        }
        return c;
    }

    // Chooses the second operation and the second client with the arrow keys.
    void chooseSecondRows() {
        host::ConsoleWindow& c = console();
        for (ui::ListView* list : {c.lstOperaciones, c.lstClientes}) {
            list->setFocus();
            QTRY_VERIFY_WITH_TIMEOUT(list->hasFocus(), 10000);
            QTest::keyClick(list, Qt::Key_Home);
            QTest::keyClick(list, Qt::Key_Down);
        }
    }

private Q_SLOTS:
    void initTestCase() {
        env_ = std::make_unique<TestEnv>(QLatin1Char(','));
        QVERIFY(paths::ensureDataTree());
        QVERIFY(host::prepare().ok());
        const QString plugins = qEnvironmentVariable("COMEX_PLUGIN_DIR");
        for (const char* name : {"Grendwall", "Plimsoy", "Murrowin", "Kettrin"}) {
            const auto r = automation::registerComponent(
                plugins + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".so"));
            QVERIFY2(r.ok, qPrintable(r.error));
        }
        QVERIFY(automation::registerComponent(QStringLiteral(RECORDER_PLUGIN)).ok);
    }
    void cleanupTestCase() {
        ui::unload<host::ConsoleWindow>();
        env_.reset();
    }

    // Both lists come from the host databases; the arrow keys and Tab move through them.
    void listsOperationsAndClients() {
        host::ConsoleWindow& c = console();
        QCOMPARE(c.lstOperaciones->itemCount(), 8);
        QCOMPARE(c.lstClientes->itemCount(), 12);
        const QTreeWidgetItem* first = c.lstOperaciones->listItem(1);
        QCOMPARE(first->text(0), QStringLiteral("10001"));
        QCOMPARE(first->text(1), QStringLiteral("METALURGICA DEL PLATA S.A."));
        QCOMPARE(first->text(2), QStringLiteral("ARGENTINA"));
        QCOMPARE(first->text(4), QStringLiteral("DOLAR"));
        QCOMPARE(first->text(5), QStringLiteral("18.450,00"));
        QCOMPARE(c.lstClientes->listItem(1)->text(1), QStringLiteral("AGROINSUMOS DEL NORTE S.A."));

        chooseSecondRows();
        QCOMPARE(c.lstOperaciones->selectedItem()->text(0), QStringLiteral("10002"));
        QCOMPARE(c.lstClientes->selectedItem()->text(1),
                 QStringLiteral("BODEGAS CUYANAS DEL SUR S.A."));
        c.lstOperaciones->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(c.lstOperaciones->hasFocus(), 10000);
        QTest::keyClick(c.lstOperaciones, Qt::Key_Tab);
        QTRY_VERIFY_WITH_TIMEOUT(c.lstClientes->hasFocus(), 10000);
    }

    // Each command: the key on its list, the component, its members in order with values.
    void callContracts_data() {
        QTest::addColumn<bool>("onClients");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("calls");
        const QString printer = host::commands::hostPrinter();
        const QStringList caldoria = {
            "Caldoria.Cls_Main DBCorvane=C:\\Corvane\\",
            "Caldoria.Cls_Main FRMDIR=C:\\Corvane\\forms\\",
            "Caldoria.Cls_Main PRGPRINTER=" + printer,
            "Caldoria.Cls_Main DBDIR=C:\\Corvane\\DB\\",
        };
        QTest::newRow("F2: list of certificates of origin")
            << false << int(Qt::Key_F2)
            << (caldoria + QStringList{"Caldoria.Cls_Main IniciaProyecto()"});
        QTest::newRow("Enter on an operation: its certificate of origin")
            << false << int(Qt::Key_Return)
            << (caldoria + QStringList{"Caldoria.Cls_Main CdoData=10002",
                                       "Caldoria.Cls_Main IniciaProyecto()"});
        for (int sheet : {0, 1}) {
            QTest::addRow("F%d: %s value declaration, linked", 3 + sheet,
                          sheet ? "export" : "import")
                << false << int(sheet ? Qt::Key_F4 : Qt::Key_F3)
                << QStringList{"Mendrix.clMain NROInte=10002",
                               "Mendrix.clMain INIPath=C:\\Corvane\\",
                               "Mendrix.clMain Impresora=" + printer,
                               "Mendrix.clMain TamFuente=8",
                               QStringLiteral("Mendrix.clMain TipoDespacho=%1").arg(sheet),
                               "Mendrix.clMain Vinculado=1",
                               "Mendrix.clMain Coneccion(PERSONAL, INTERNOS, SYSTABLAS)",
                               "Mendrix.clMain Mostrar()"};
        }
        const QStringList listado = {"TANDRELL.clListado OrigenCorvane=True",
                                     "TANDRELL.clListado SetDataConnection(manager PERSONAL)"};
        QTest::newRow("F5: client register")
            << false << int(Qt::Key_F5)
            << (listado + QStringList{"TANDRELL.clListado MostrarListadoEx()"});
        const QStringList modificar =
            listado + QStringList{"TANDRELL.clModificar CLICUIT=33390996034",
                                  "TANDRELL.clModificar BaseDatos=C:\\Corvane\\DB\\personal.mdb",
                                  "TANDRELL.clModificar Mostrar()"};
        QTest::newRow("F6: modify the chosen client") << false << int(Qt::Key_F6) << modificar;
        QTest::newRow("Enter on a client: modify it") << true << int(Qt::Key_Return) << modificar;
    }
    void callContracts() {
        QFETCH(bool, onClients);
        QFETCH(int, key);
        QFETCH(QStringList, calls);
        chooseSecondRows();
        recorded();
        host::ConsoleWindow& c = console();
        ui::ListView* list = onClients ? c.lstClientes : c.lstOperaciones;
        list->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(list->hasFocus(), 10000);
        QTest::keyClick(list, Qt::Key(key));
        QCOMPARE(recorded(), calls);
        QVERIFY(c.isLoaded());
    }

    // Without the components, each command says which one is missing and the console goes on.
    void missingComponentIsSaidAndTheConsoleGoesOn() {
        QVERIFY(automation::unregisterComponent(QStringLiteral(RECORDER_PLUGIN)).ok);
        const struct {
            Qt::Key key;
            const char* progId;
        } cases[] = {{Qt::Key_F2, "Caldoria.Cls_Main"},
                     {Qt::Key_F3, "Mendrix.clMain"},
                     {Qt::Key_F4, "Mendrix.clMain"},
                     {Qt::Key_F5, "TANDRELL.clListado"},
                     {Qt::Key_F6, "TANDRELL.clListado"}};
        host::ConsoleWindow& c = console();
        for (const auto& k : cases) {
            ui::DialogScript script;
            script.answer(ui::vbOK);
            c.lstOperaciones->setFocus();
            QTRY_VERIFY_WITH_TIMEOUT(c.lstOperaciones->hasFocus(), 10000);
            QTest::keyClick(c.lstOperaciones, k.key);
            QCOMPARE(script.shown().size(), 1);
            QVERIFY2(script.last().prompt.startsWith(
                         QStringLiteral("El componente %1 no está instalado.")
                             .arg(QLatin1String(k.progId))),
                     qPrintable(script.last().prompt));
            QVERIFY(c.isLoaded());
        }
        QVERIFY(automation::registerComponent(QStringLiteral(RECORDER_PLUGIN)).ok);
    }

    // A connection that fails shows why, never its connection string or password.
    void failedConnectionKeepsThePasswordSecret() {
        const QString ini = paths::join(paths::programsFolder(), "Veltrosa/GrendwallConfig.ini");
        const QString original = ini::readString(ini, "dataconfig", "ConnectionString3");
        QVERIFY(ini::writeString(ini, "dataconfig", "ConnectionString3",
                                 "DSN=CorvaneNoExiste;UID=despachante;PWD=Secreto123"));
        ui::DialogScript script;
        script.answer(ui::vbOK);
        host::commands::valueDeclaration(QStringLiteral("10002"), false);
        QVERIFY(ini::writeString(ini, "dataconfig", "ConnectionString3", original));
        QCOMPARE(script.shown().size(), 1);
        const QString prompt = script.last().prompt;
        QVERIFY2(prompt.startsWith(QStringLiteral("Error ")), qPrintable(prompt));
        QVERIFY2(!prompt.contains(QStringLiteral("Secreto123")), qPrintable(prompt));
        QVERIFY2(!prompt.contains(QStringLiteral("PWD"), Qt::CaseInsensitive), qPrintable(prompt));
        QCOMPARE(recorded(), QStringList());
    }

    // F9 opens the settings; F11 saves what was typed, the folder with its trailing "\".
    void settingsWindowSavesWithF11() {
        host::ConsoleWindow& c = console();
        testing::onNextModal([](QWidget* w) {
            auto* window = qobject_cast<host::SettingsWindow*>(w);
            QVERIFY(window);
            QCOMPARE(window->box("UBICACION")->text(), QStringLiteral("C:\\Corvane\\"));
            const auto type = [&](const char* key, const QString& text) {
                QLineEdit* box = window->box(QString::fromLatin1(key));
                box->setFocus();
                box->selectAll();
                QTest::keyClicks(box, text);
            };
            type("EMAIL", QStringLiteral("despachos@estudio.com.ar"));
            type("SERVER", QStringLiteral("smtp.estudio.com.ar:587"));
            type("UBICACION", QStringLiteral("C:\\Corvane"));
            // Stored with blanks the user never touched: they stay.
            QVERIFY(settings::SaveSetting("GENERAL", "DATOS", "NMEML", "  Estudio  "));
            window->box("EMAIL")->setFocus();
            QTest::keyClick(window->box("EMAIL"), Qt::Key_F11);
        });
        c.lstOperaciones->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(c.lstOperaciones->hasFocus(), 10000);
        QTest::keyClick(c.lstOperaciones, Qt::Key_F9);
        QTRY_VERIFY_WITH_TIMEOUT(!ui::isLoaded<host::SettingsWindow>(), 10000);
        QCOMPARE(settings::GetSetting("GENERAL", "DATOS", "EMAIL"),
                 QStringLiteral("despachos@estudio.com.ar"));
        QCOMPARE(settings::GetSetting("GENERAL", "DATOS", "SERVER"),
                 QStringLiteral("smtp.estudio.com.ar:587"));
        QCOMPARE(settings::GetSetting("CORVANE", "DEFAULT", "UBICACION"),
                 QStringLiteral("C:\\Corvane\\"));
        QCOMPARE(settings::GetSetting("GENERAL", "DATOS", "NMEML"), QStringLiteral("  Estudio  "));
        QCOMPARE(c.lstOperaciones->itemCount(), 8);
    }
};

QTEST_MAIN(HostConsoleTest)
#include "tst_HostConsole.moc"
