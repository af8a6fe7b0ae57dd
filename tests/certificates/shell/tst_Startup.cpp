// Start-up of the certificates program on a data tree: first run, settings, the data source,
// the connection, the main window and its menu.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QtTest/QTest>
#include "TestHelpers.h"

#include "ShellFixture.h"
#include "db/OdbcInstaller.h"
#include "ini/Ini.h"
#include "shell/ConsultaFormularios.h"
#include "shell/DatabaseSession.h"
#include "shell/FirstRun.h"
#include "shell/Gestion.h"
#include "shell/MDI.h"
#include "shell/ModIni.h"
#include "shell/Startup.h"
#include "ui/DialogScript.h"
#include "ui/FlexGrid.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/StatusBar.h"
#include "ui/Twips.h"

// Starts the whole program on a data tree of its own for each test and checks what is left behind:
// files, settings, the open connection, windows and messages. Most tests prepare the installation
// first, change one setting or table, then call start(false) so that the change is what the
// program meets. Dialog answers are queued in a DialogScript before the start, since the boxes
// appear while it runs. The connection and the settings read are globals of ModIni, and the
// windows are default instances, so checks go through those after each start.
class TestStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void freshTreeStartsWithMenu();
    void existingDatabaseIsKept();
    void databaseMarkedWhileTheProgramRuns();
    void missingConfigEndsTheProgram();
    void dataSourceWrittenBackOnlyOnSuccess();
    void otherOdbcValueRegistersNothing();
    void longValuesAreCut();
    void startsFromAnotherWorkingFolder();
    void missingDatabaseStopsStartUp();
    void emptyMenuShowsTheErrorBox();
    void resizeKeepsTheFrameSize();
    void screenshot();
};

void TestStartup::freshTreeStartsWithMenu() {
    ShellFixture f;
    // The tree must begin without a settings file, or the checks after the start would not show
    // that the first run created it.
    QVERIFY(!QFile::exists(f.configFile()));
    QVERIFY(f.start());
    QVERIFY(QFile::exists(f.configFile()));
    QVERIFY(QFile::exists(f.databaseFile()));
    QVERIFY(ModIni::gConexion.isOpen());
    QCOMPARE(ModIni::gTipo, 0);

    MDI& mdi = f.mdi();
    QVERIFY(mdi.isVisible());
    QCOMPARE(mdi.caption(), QStringLiteral("Certificados de Origen"));
    QVERIFY(mdi.StatusBar1->panelText(1).startsWith(QStringLiteral("Version 1.0.26 - ")));
    QVERIFY(mdi.StatusBar1->panelText(2).startsWith(QStringLiteral("[SUPR] - Eliminar")));

    Gestion& menu = ui::defaultInstance<Gestion>();
    QVERIFY(menu.isVisible());
    // Each grid has one row more than its captions, an empty one at the end: 2 + 1 = 3, 8 + 1 = 9
    // and 4 + 1 = 5.
    QCOMPARE(menu.gridCamaras->Rows(), 3);
    QCOMPARE(menu.gridExportadores->Rows(), 9);
    QCOMPARE(menu.gridComercio->Rows(), 5);
    QCOMPARE(menu.gridCamaras->TextMatrix(0, 1), QStringLiteral("Cámara de Comercio"));
    QCOMPARE(menu.gridCamaras->TextMatrix(1, 1), QStringLiteral("Cámara de Exportadores"));
    QCOMPARE(menu.gridCamaras->TextMatrix(2, 1), QString());
    QCOMPARE(menu.gridExportadores->TextMatrix(3, 1), QStringLiteral("SGP (Formulario 'A')"));
    QCOMPARE(menu.gridComercio->TextMatrix(3, 1), QStringLiteral("ALADI"));
    // A difference below 15 twips, one pixel at 96 dpi, is let through, as a width held in whole
    // pixels cannot give 3500 back exactly.
    QVERIFY(qAbs(menu.gridCamaras->ColWidth(1) - 3500) < 15);
}

void TestStartup::existingDatabaseIsKept() {
    ShellFixture f;
    QVERIFY(shell::PrepararInstalacion());
    // The counter is moved off its starting 0 so that a database created afresh would show: 41 has
    // to outlive a direct creation attempt, a second preparation and a start.
    f.exec("UPDATE TIPO_CERTIFICADOS SET ULTIMO_NRO_EMITIDO = 41 WHERE COD_TIPO = 3");
    QVERIFY(!shell::CrearBaseDeDatos(f.databaseFile()));
    QVERIFY(shell::PrepararInstalacion());
    QVERIFY(f.start(false));
    QCOMPARE(
        f.scalar("SELECT ULTIMO_NRO_EMITIDO FROM TIPO_CERTIFICADOS WHERE COD_TIPO = 3").toInt(),
        41);
}

void TestStartup::databaseMarkedWhileTheProgramRuns() {
    if (ShellFixture::onServer()) {
        QSKIP("a database on a server has no file to mark");
    }
    ShellFixture f;
    QVERIFY(f.start());
    const QFileInfo file(f.databaseFile());
    // Counts the hidden files beside the database named after it with .sesion- added; the folder
    // is listed anew on each call, so the count follows sessions as they open and close.
    const auto marks = [&file] {
        return file.absoluteDir()
            .entryList(QDir::Files | QDir::Hidden)
            .filter(QLatin1Char('.') + file.fileName() + QStringLiteral(".sesion-"))
            .size();
    };
    QCOMPARE(marks(), 1);
    // A second clerk's program starting meanwhile takes the first for running, not crashed.
    shell::DatabaseSession second(f.databaseFile());
    QVERIFY(!second.needsCheck());
    QCOMPARE(marks(), 2);
    // Stopping the program takes away its own mark and leaves that of the second session, which
    // lives until the end of the test.
    f.stop();
    QCOMPARE(marks(), 1);
}

void TestStartup::missingConfigEndsTheProgram() {
    ShellFixture f;
    QVERIFY(shell::PrepararInstalacion());
    QVERIFY(QFile::remove(f.configFile()));
    ui::DialogScript script;
    script.answer(ui::vbOK);
    // With false the settings file just removed stays missing; a plain start would prepare the
    // installation and the message would not come.
    QVERIFY(!f.start(false));
    QCOMPARE(script.shown().size(), 1);
    QCOMPARE(script.last().prompt, QStringLiteral("No se encuentra el archivo de inicialización"));
    QCOMPARE(script.last().title, QStringLiteral("Certificados"));
    QVERIFY(!ModIni::gConexion.isOpen());
    QVERIFY(!ui::isLoaded<MDI>());
}

void TestStartup::dataSourceWrittenBackOnlyOnSuccess() {
    {
        // No SQLite driver known to the ODBC set-up: registration fails, the key stays empty,
        // the program starts all the same.
        ShellFixture f(false);
        QVERIFY(f.start());
        QCOMPARE(ini::readString(f.configFile(), "Opciones", "ODBC"), QString());
        // Either outcome will do: no data source file at all, or one that does not mention the
        // program's source.
        QVERIFY(!QFile::exists(f.odbcSysIni()) ||
                !TestEnv::readFile(f.odbcSysIni()).contains("CERTIFICADOS"));
        QVERIFY(ModIni::gConexion.isOpen());
    }
    ShellFixture f;
    if (!db::odbc::isDriverInstalled(db::odbc::kSqliteDriver)) {
        QSKIP("the SQLite ODBC driver is not installed");
    }
    QVERIFY(shell::PrepararInstalacion());
    // A value of DSN= with no name is the case in which the program registers its own source and
    // completes the key.
    QVERIFY(ini::writeString(f.configFile(), "Opciones", "ODBC", "DSN="));
    QVERIFY(f.start(false));
    QCOMPARE(ini::readString(f.configFile(), "Opciones", "ODBC"),
             QStringLiteral("DSN=CERTIFICADOS"));
    QCOMPARE(ModIni::gDSN, QStringLiteral("DSN=CERTIFICADOS"));
    QCOMPARE(QDir::cleanPath(db::odbc::dataSourceAttribute("CERTIFICADOS", "Database")),
             QDir::cleanPath(f.databaseFile()));
    // The next start finds it registered and leaves it alone.
    f.stop();
    // The source may have been registered for the user or for the system, so both are tried and
    // one removal is enough. With the source gone but the key still filled, the next start must
    // not register it again, which the empty attribute below proves.
    QVERIFY(db::odbc::removeDataSource("CERTIFICADOS", db::odbc::kSqliteDriver, true) ||
            db::odbc::removeDataSource("CERTIFICADOS", db::odbc::kSqliteDriver, false));
    QVERIFY(f.start(false));
    QVERIFY(db::odbc::dataSourceAttribute("CERTIFICADOS", "Database").isEmpty());
}

void TestStartup::otherOdbcValueRegistersNothing() {
    ShellFixture f;
    QVERIFY(shell::PrepararInstalacion());
    QVERIFY(ini::writeString(f.configFile(), "Opciones", "ODBC", "DSN=OTRA"));
    QVERIFY(f.start(false));
    QCOMPARE(ModIni::gDSN, QStringLiteral("DSN=OTRA"));
    QVERIFY(db::odbc::dataSourceAttribute("CERTIFICADOS", "Database").isEmpty());
    // The connection does not depend on the named source: OTRA is not registered here and the
    // database still opens.
    QVERIFY(ModIni::gConexion.isOpen());
}

void TestStartup::longValuesAreCut() {
    ShellFixture f;
    QVERIFY(shell::PrepararInstalacion());
    QVERIFY(ini::writeString(f.configFile(), "Opciones", "ODBC", QString(300, u'x')));
    QVERIFY(f.start(false));
    // Of the 300 characters written, the first 254 are kept, without any error.
    QCOMPARE(ModIni::gDSN, QString(254, u'x'));
}

void TestStartup::startsFromAnotherWorkingFolder() {
    ShellFixture f;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(f.env().path("")));
    // The result is kept and checked later, because a failing QVERIFY returns at once and would
    // leave the later tests in the wrong working folder.
    const bool started = f.start();
    QDir::setCurrent(before);
    QVERIFY(started);
    QVERIFY(ModIni::gConexion.filePath().endsWith(QStringLiteral("Datos/Certificados.mdb")));
}

void TestStartup::missingDatabaseStopsStartUp() {
    ShellFixture f;
    QVERIFY(shell::PrepararInstalacion());
    // A folder written without its trailing backslash runs into the file name.
    QVERIFY(ini::writeString(f.configFile(), "Opciones", "RUTA_BASE", "Datos"));
    // The error leaves the start as an exception rather than as a message box, before the main
    // window is loaded.
    QVERIFY_THROWS_EXCEPTION(vb::Error, f.start(false));
    QVERIFY(!ui::isLoaded<MDI>());
}

void TestStartup::emptyMenuShowsTheErrorBox() {
    ShellFixture f;
    QVERIFY(shell::PrepararInstalacion());
    f.exec("DELETE FROM MENU");
    // A certificate waits in the inbox so that the count at the end can tell whether the import
    // ran: it would have emptied the table.
    f.inboxHeader(1, "no importado");
    ui::DialogScript script;
    script.answer(ui::vbOK);
    QVERIFY(f.start(false));
    QCOMPARE(script.shown().size(), 1);
    QVERIFY2(script.last().prompt.endsWith(
                 QStringLiteral("\r\nin procedure MDIForm_Load of Formulario MDI - 40")),
             qPrintable(script.last().prompt));
    QVERIFY(script.last().prompt.startsWith(QStringLiteral("Error 3021 (")));
    QCOMPARE(script.last().title, QStringLiteral("Certificados - v.1.0.26"));
    // The loading ended there: no menu shown, no import.
    QVERIFY(!ui::defaultInstance<Gestion>().isVisible());
    QCOMPARE(f.count("SELECT COUNT(*) FROM AUX_CERTIFICADOS"), 1);
}

void TestStartup::resizeKeepsTheFrameSize() {
    ShellFixture f;
    QVERIFY(f.start());
    MDI& mdi = f.mdi();
    mdi.setGeometryTwips(0, 0, 9000, 7000);
    // The size is put back through the event loop and not inside the call, hence the waiting
    // comparison.
    QTRY_COMPARE(mdi.width(), ui::twipsToPx(16000));
    QTRY_COMPARE(mdi.height(), ui::twipsToPx(10000));
}

void TestStartup::screenshot() {
    ShellFixture f;
    QVERIFY(f.start());
    Gestion& menu = ui::defaultInstance<Gestion>();
    menu.gridCamaras->setFocus();
    menu.gridCamaras->setRow(1);
    menu.gridCamaras->setCol(1);
    QTRY_VERIFY(menu.isVisible() && menu.gridExportadores->isVisible());
    testing::saveScreenshot(&f.mdi(), QStringLiteral("certificados-menu"));
    // And the list of a type with a saved certificate, as the menu opens it.
    f.exec(
        "INSERT INTO CERTIFICADOS (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, FECHA, CAMPO_1, "
        "CAMPO_2) VALUES ('1/1', 1, 'Embarque 1', '2026-03-01', 'Exportadora SA', "
        "'Importadora Ltda')");
    // Row 0 of the exporters' grid is Mercosur, type 1, the type of the certificate inserted
    // above; another row would open an empty list and the wait below would run out.
    menu.gridExportadores->setRow(0);
    menu.CargarformulariosExportadores();
    QTRY_VERIFY(ui::isLoaded<ConsultaFormularios>() &&
                ui::defaultInstance<ConsultaFormularios>().isVisible() &&
                ui::defaultInstance<ConsultaFormularios>().lvFormularios->itemCount() == 1);
    testing::saveScreenshot(&f.mdi(), QStringLiteral("certificados-lista"));
}

QTEST_MAIN(TestStartup)
#include "tst_Startup.moc"
