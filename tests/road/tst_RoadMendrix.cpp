// The value declarations walked as a new user walks them on the installed suite: an empty data
// tree, the installation's components registered and its first start run as the installed
// programs run them, then the host console's F3 on an operation (the import sheet read from the
// host's databases, answers typed, the front printed to a real PDF, saved with Esc, opened again
// with the answers back and the back printed), its F4 (the linked export sheet) and the
// launcher's row "Exportacion" (the export sheet saved in the launcher's folder, reopened, both
// faces printed). Boxes that tell the clerk
// something are answered; none may report an error.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest/QTest>
#include <memory>

#include "InstalledSuite.h"
#include "LauncherRows.h"
#include "PdfProbe.h"
#include "PireldaDriver.h"
#include "TestEnv.h"
#include "automation/Registry.h"
#include "first_run/FirstRun.h"
#include "formularios/Form1.h"
#include "formularios/Instalacion.h"
#include "host/ConsoleWindow.h"
#include "host/HostSetup.h"
#include "paths/Paths.h"
#include "ui/DialogScript.h"
#include "ui/FlexGrid.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"

using pireldadriver::child;
using pireldadriver::key;
using pireldadriver::onShown;

namespace {

void typeInto(QWidget* window, const char* name, const QString& text) {
    auto* box = child<QLineEdit>(window, name);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

void choose(QWidget* window, const char* name, const QString& item) {
    auto* combo = child<QComboBox>(window, name);
    combo->setFocus();
    combo->setCurrentIndex(combo->findText(item));
}

}  // namespace

class TestRoadMendrix : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env_;
    std::unique_ptr<InstalledSuite> suite_;

    QString systablas() const {
        return QFileInfo(host::databasePath(host::databases().at(1))).absolutePath() +
               QStringLiteral("/systablas.mdb");
    }

    host::ConsoleWindow& console() {
        host::ConsoleWindow& c = ui::defaultInstance<host::ConsoleWindow>();
        c.Show();
        c.activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(&c)); }();
        return c;
    }
    // F3 on the first operation of the console's list.
    void pressF3(host::ConsoleWindow& c) {
        c.activateWindow();
        c.lstOperaciones->setFocus();
        c.lstOperaciones->setSelectedItem(c.lstOperaciones->listItem(1));
        QTest::keyClick(c.lstOperaciones, Qt::Key_F3);
    }

private Q_SLOTS:
    void init() {
        env_ = std::make_unique<TestEnv>(u',');
        suite_ = std::make_unique<InstalledSuite>();
        QVERIFY2(suite_->ok(), qPrintable(suite_->problem()));
    }
    void cleanup() {
        ui::unload<host::ConsoleWindow>();
        suite_.reset();
        env_.reset();
    }

    void importSheetOfAnOperation() {
        QCOMPARE(automation::registerInstalledComponents(), QStringList());
        const first_run::Report report = first_run::prepare();
        QVERIFY2(report.ok(), qPrintable(report.problems.join(u'\n')));
        host::ConsoleWindow& c = console();
        const QString interno = c.lstOperaciones->listItem(1)->text(0);

        ui::DialogScript script;  // no box may show
        bool opened = false;
        onShown("FrmHVal", [&](QWidget* w) {
            opened = true;
            QCOMPARE(child<QLineEdit>(w, "LbImportador")->text().isEmpty(), false);
            child<QRadioButton>(w, "OpMayorista")->click();
            typeInto(w, "TxtFactura", QStringLiteral("0001-00004567"));
            typeInto(w, "TxtFecha", QStringLiteral("02/03/2026"));
            choose(w, "ChDescuentos", QStringLiteral("N"));
            typeInto(w, "TxtLFecha", QStringLiteral("Buenos Aires, 04/03/2026"));
            choose(w, "CboCopias", QStringLiteral("1"));
            key(w, Qt::Key_F11);
            key(w, Qt::Key_Escape);
        });
        pressF3(c);
        QVERIFY(opened);

        bool reopened = false;
        onShown("FrmHVal", [&](QWidget* w) {
            reopened = true;
            QVERIFY(child<QRadioButton>(w, "OpMayorista")->isChecked());
            QCOMPARE(child<QLineEdit>(w, "TxtFactura")->text(), QStringLiteral("0001-00004567"));
            choose(w, "CboCopias", QStringLiteral("1"));
            key(w, Qt::Key_F12);
            key(w, Qt::Key_Escape);
        });
        pressF3(c);
        QVERIFY(reopened);
        QCOMPARE(script.shown().size(), 0);
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("road"));
            db.setDatabaseName(systablas());
            QVERIFY(db.open());
            QSqlQuery saved(db);
            saved.prepare(
                QStringLiteral("SELECT \"3factura\", \"1nivel\" FROM hval WHERE interno = ?"));
            saved.addBindValue(interno);
            QVERIFY(saved.exec() && saved.next());
            QCOMPARE(saved.value(0).toString(), QStringLiteral("0001-00004567"));
            QCOMPARE(saved.value(1).toString(), QStringLiteral("3"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("road"));
        const QStringList pdfs = pdfprobe::files(env_->pdfDir());
        QCOMPARE(pdfs.size(), 2);
        for (const QString& pdf : pdfs)
            QVERIFY(!pdfprobe::words(pdf).isEmpty());
        if (!qEnvironmentVariableIsEmpty("COMEX_SCREENSHOTS")) {
            QDir().mkpath(QStringLiteral(COMEX_TEST_SCREENSHOT_DIR));
            for (int i = 0; i < pdfs.size(); ++i)
                pdfprobe::run(
                    QStringLiteral("pdftoppm"),
                    {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                     QStringLiteral("-singlefile"), pdfs.at(i),
                     QStringLiteral(COMEX_TEST_SCREENSHOT_DIR "/road-mendrix-%1").arg(i)});
        }
    }

    // The same command after a failed one (the code-table database unusable: a folder in its
    // place): the failure is told, and once the file is back the sheet opens and saves without
    // a box.
    void importSheetAfterAFailedLaunch() {
        QCOMPARE(automation::registerInstalledComponents(), QStringList());
        QVERIFY(first_run::prepare().ok());
        host::ConsoleWindow& c = console();
        const QString database = systablas();
        QVERIFY(QFile::rename(database, database + QStringLiteral(".aparte")));
        QVERIFY(QDir().mkpath(database));
        QStringList boxes;
        {
            ui::DialogScript script;
            for (int i = 0; i < 4; ++i)
                script.answerWith([&boxes](const ui::ShownDialog& box) {
                    boxes << box.prompt;
                    return QVariant(box.buttons == ui::vbYesNo ? ui::vbYes : ui::vbOK);
                });
            // The host cannot lend its connection to the missing file: it says so and never
            // shows the sheet.
            pressF3(c);
        }
        QVERIFY2(!boxes.isEmpty(), "the failure was not told");
        QVERIFY2(boxes.first().contains(QStringLiteral("systablas.mdb")),
                 qPrintable(boxes.first()));
        QVERIFY(QDir(database).removeRecursively());
        QVERIFY(QFile::rename(database + QStringLiteral(".aparte"), database));

        ui::DialogScript script;  // no box may show
        bool opened = false;
        onShown("FrmHVal", [&opened](QWidget* w) {
            opened = true;
            key(w, Qt::Key_Escape);
        });
        pressF3(c);
        QVERIFY(opened);
        QCOMPARE(script.shown().size(), 0);
    }

private:
    // The launcher's own start on the installation, its window on screen.
    void launcherStart() { road::startLauncher(); }
    // "Aduana", Enter, "Exportacion", Enter: returns when the sheet is closed.
    void launchExport() {
        Form1& w = ui::defaultInstance<Form1>();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        road::chooseLauncherRow(w, QStringLiteral("Aduana"), QStringLiteral("Exportacion"));
    }

private Q_SLOTS:
    // The launcher's row "Exportacion": the export sheet saved in the launcher's folder,
    // opened again with what was typed, both faces printed to real PDFs; again after a failed
    // save (its store unusable) that the clerk leaves, once the store is back.
    void exportSheetFromTheLauncher() {
        launcherStart();
        ui::DialogScript script;  // no box may show
        bool opened = false;
        onShown("FrmHvalExpo", [&](QWidget* w) {
            opened = true;
            auto* name = child<QLineEdit>(w, "LbCliente_1");
            name->setFocus();
            QTest::keyClicks(name, QStringLiteral("EXPORTADORA DEL SUR S.A."));
            choose(w, "CboNivel_1", QStringLiteral("PRODUCTOR"));
            key(w, Qt::Key_F11);
            key(w, Qt::Key_Escape);
        });
        launchExport();
        QVERIFY(opened);
        bool reopened = false;
        onShown("FrmHvalExpo", [&](QWidget* w) {
            reopened = true;
            QCOMPARE(child<QLineEdit>(w, "LbCliente_1")->text(),
                     QStringLiteral("EXPORTADORA DEL SUR S.A."));
            QCOMPARE(child<QComboBox>(w, "CboNivel_1")->currentText(), QStringLiteral("PRODUCTOR"));
            key(w, Qt::Key_F12);
            key(w, Qt::Key_Escape);
        });
        launchExport();
        QVERIFY(reopened);
        QCOMPARE(script.shown().size(), 0);
        QCOMPARE(pdfprobe::files(env_->pdfDir()).size(), 2);

        const QString store =
            paths::resolve(paths::join(paths::launcherFolder(), QStringLiteral("datos.ini")));
        QVERIFY(QFile::rename(store, store + QStringLiteral(".aparte")));
        QVERIFY(QDir().mkpath(store));
        {
            ui::DialogScript failing;
            failing.answer(ui::vbOK).answer(ui::vbYes);
            onShown("FrmHvalExpo", [](QWidget* w) { key(w, Qt::Key_Escape); });
            launchExport();
            QCOMPARE(failing.shown().size(), 2);
            QCOMPARE(failing.last().prompt,
                     QStringLiteral("Los datos no fueron guardados, desea continuar"));
        }
        QVERIFY(QDir(store).removeRecursively());
        QVERIFY(QFile::rename(store + QStringLiteral(".aparte"), store));
        bool again = false;
        onShown("FrmHvalExpo", [&again](QWidget* w) {
            again = true;
            key(w, Qt::Key_Escape);
        });
        launchExport();
        QVERIFY(again);
        QCOMPARE(script.shown().size(), 0);
        ui::unload<Form1>();
    }

    // The console's F4: the export sheet of the operation, its row of HVALEXP made on first
    // use (the clerk is told), saved with Esc, reopened with the answers and printed.
    void exportSheetOfAnOperation() {
        QCOMPARE(automation::registerInstalledComponents(), QStringList());
        QVERIFY(first_run::prepare().ok());
        host::ConsoleWindow& c = console();
        const QString interno = c.lstOperaciones->listItem(1)->text(0);
        ui::DialogScript script;
        script.answer(ui::vbOK);  // the new row
        bool opened = false;
        onShown("FrmHvalExpo", [&](QWidget* w) {
            opened = true;
            QVERIFY(!child<QLineEdit>(w, "LbCliente_1")->text().isEmpty());
            choose(w, "CboNivel_1", QStringLiteral("FABRICANTE"));
            typeInto(w, "TxtLF", QStringLiteral("Buenos Aires, 07/03/2026"));
            key(w, Qt::Key_Escape);
        });
        c.activateWindow();
        c.lstOperaciones->setFocus();
        c.lstOperaciones->setSelectedItem(c.lstOperaciones->listItem(1));
        QTest::keyClick(c.lstOperaciones, Qt::Key_F4);
        QVERIFY(opened);
        QCOMPARE(script.shown().size(), 1);
        bool reopened = false;
        onShown("FrmHvalExpo", [&](QWidget* w) {
            reopened = true;
            QCOMPARE(child<QComboBox>(w, "CboNivel_1")->currentText(),
                     QStringLiteral("FABRICANTE"));
            key(w, Qt::Key_F11);
            key(w, Qt::Key_Escape);
        });
        c.activateWindow();
        c.lstOperaciones->setFocus();
        QTest::keyClick(c.lstOperaciones, Qt::Key_F4);
        QVERIFY(reopened);
        QCOMPARE(script.shown().size(), 1);
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("road4"));
            db.setDatabaseName(systablas());
            QVERIFY(db.open());
            QSqlQuery saved(db);
            saved.prepare(QStringLiteral("SELECT NIVEL01, LUGFEC FROM HVALEXP WHERE interno = ?"));
            saved.addBindValue(interno);
            QVERIFY(saved.exec() && saved.next());
            QCOMPARE(saved.value(0).toString(), QStringLiteral("F"));
            QCOMPARE(saved.value(1).toString(), QStringLiteral("Buenos Aires, 07/03/2026"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("road4"));
        QCOMPARE(pdfprobe::files(env_->pdfDir()).size(), 1);
    }
};

QTEST_MAIN(TestRoadMendrix)
#include "tst_RoadMendrix.moc"
