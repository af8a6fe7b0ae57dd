// The host console's built command walked as a new user walks it on the installed suite: an
// empty data tree, the installation's components registered and its first start run as the
// installed console runs them, then
// Enter on an operation: its certificate of origin saved with F11 and printed with F12 to a
// real PDF. Boxes that tell the clerk something are answered; none may report an error.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest/QTest>
#include <memory>

#include "InstalledSuite.h"
#include "PdfProbe.h"
#include "PireldaDriver.h"
#include "TestEnv.h"
#include "automation/Registry.h"
#include "first_run/FirstRun.h"
#include "host/ConsoleWindow.h"
#include "ui/DialogScript.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"

using pireldadriver::child;
using pireldadriver::key;
using pireldadriver::onShown;

// Runs the console's certificate command from start to end in two tests, once on a working
// installation and once again after a launch that failed. Each test gets its own data tree and
// suite from init, and cleanup runs even when a test stops early. Handlers for windows and boxes
// are set up before the key that opens them, because they act while the command is still running;
// what they gather is checked once it returns.
class TestRoadHost : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env_;
    std::unique_ptr<InstalledSuite> suite_;

private Q_SLOTS:
    void init() {
        env_ = std::make_unique<TestEnv>();
        suite_ = std::make_unique<InstalledSuite>();
        QVERIFY2(suite_->ok(), qPrintable(suite_->problem()));
    }
    // Takes things down in the reverse of the order they came up: the console window goes first,
    // while the suite and data tree it was started on still exist.
    void cleanup() {
        ui::unload<host::ConsoleWindow>();
        suite_.reset();
        env_.reset();
    }

    void certificateOfAnOperation() {
        QCOMPARE(automation::registerInstalledComponents(), QStringList());
        const first_run::Report report = first_run::prepare();
        QVERIFY2(report.ok(), qPrintable(report.problems.join(u'\n')));
        host::ConsoleWindow& console = ui::defaultInstance<host::ConsoleWindow>();
        console.Show();
        console.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&console));

        ui::DialogScript script;
        QStringList boxes;
        // Ten answers are an upper limit, since the test doesn't check how many are used. An input
        // box gets "1" and any other kind gets OK.
        for (int i = 0; i < 10; ++i)
            script.answerWith([&boxes](const ui::ShownDialog& box) {
                boxes << box.title + QStringLiteral(": ") + box.prompt;
                return QVariant(box.kind == ui::ShownDialog::Input ? QVariant(QStringLiteral("1"))
                                                                   : QVariant(ui::vbOK));
            });
        onShown("Frm_CargaDatos", [](QWidget* entry) {
            key(entry, Qt::Key_F11);
            // Registered before F12 is sent, so that the range window finds its handler. From 1 to
            // 1 asks for a single certificate.
            onShown("frmDsdHst", [](QWidget* range) {
                child<QLineEdit>(range, "txtDesde")->setText(QStringLiteral("1"));
                child<QLineEdit>(range, "txtHasta")->setText(QStringLiteral("1"));
                key(range, Qt::Key_Return);
            });
            key(entry, Qt::Key_F12);
            key(entry, Qt::Key_Escape);
        });
        console.lstOperaciones->setFocus();
        QTest::keyClick(console.lstOperaciones, Qt::Key_Return);
        // Whatever the component leaves open (its list) is closed with Esc.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String("Frm_CaldoriaLista"))
                key(w, Qt::Key_Escape);

        // Checked here and not in the answering lambda, because QVERIFY2 returns from the function
        // it stands in and the lambda must return an answer. The match is case-sensitive and
        // covers title and prompt.
        for (const QString& box : boxes)
            QVERIFY2(!box.contains(QStringLiteral("Error")), qPrintable(box));
        {
            // The inner block destroys the query and the connection handle before removeDatabase,
            // which otherwise warns that the connection is still in use. The file is opened as
            // SQLite despite its .mdb extension.
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("road"));
            db.setDatabaseName(env_->path(QStringLiteral("Corvane/DB/planillas.mdb")));
            QVERIFY(db.open());
            QSqlQuery saved(QStringLiteral("SELECT COUNT(*) FROM CeoMercosur"), db);
            QVERIFY(saved.next());
            // The tree began empty, so the F11 save must account for the one row and printing with
            // F12 must not add another.
            QCOMPARE(saved.value(0).toInt(), 1);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("road"));
        const QStringList pdfs = pdfprobe::files(env_->pdfDir());
        QCOMPARE(pdfs.size(), 1);
        QVERIFY(!pdfprobe::words(pdfs.first()).isEmpty());
        if (!qEnvironmentVariableIsEmpty("COMEX_SCREENSHOTS")) {
            QDir().mkpath(QStringLiteral(COMEX_TEST_SCREENSHOT_DIR));
            pdfprobe::run(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                           QStringLiteral("-singlefile"), pdfs.first(),
                           QStringLiteral(COMEX_TEST_SCREENSHOT_DIR "/road-host-certificate")});
        }
    }

    // The same command after a failed one (the forms' database unusable: a folder in its
    // place): the failure is told, and once the file is back the certificate opens without a
    // box.
    void certificateAfterAFailedLaunch() {
        QCOMPARE(automation::registerInstalledComponents(), QStringList());
        QVERIFY(first_run::prepare().ok());
        host::ConsoleWindow& console = ui::defaultInstance<host::ConsoleWindow>();
        console.Show();
        console.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&console));
        const QString database = env_->path(QStringLiteral("Corvane/DB/planillas.mdb"));
        // The file has to move away first, as mkpath can't create a folder where a file of that
        // name exists. A folder can't be opened as a database, whereas SQLite by default creates a
        // missing file.
        QVERIFY(QFile::rename(database, database + QStringLiteral(".aparte")));
        QVERIFY(QDir().mkpath(database));
        QStringList boxes;
        {
            ui::DialogScript script;
            for (int i = 0; i < 5; ++i)
                script.answerWith([&boxes](const ui::ShownDialog& box) {
                    boxes << box.prompt;
                    return QVariant(ui::vbOK);
                });
            console.lstOperaciones->setFocus();
            QTest::keyClick(console.lstOperaciones, Qt::Key_Return);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName() == QLatin1String("Frm_CaldoriaLista"))
                    key(w, Qt::Key_Escape);
        }
        QVERIFY2(!boxes.isEmpty(), "the failure was not told");
        // The folder must go before the file returns, because QFile::rename doesn't overwrite an
        // existing path.
        QVERIFY(QDir(database).removeRecursively());
        QVERIFY(QFile::rename(database + QStringLiteral(".aparte"), database));

        ui::DialogScript script;  // no box may show
        // Without this flag, a second launch that silently opened nothing would also show no box
        // and pass.
        bool opened = false;
        onShown("Frm_CargaDatos", [&opened](QWidget* entry) {
            opened = true;
            key(entry, Qt::Key_Escape);
        });
        console.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&console));
        console.lstOperaciones->setFocus();
        QTest::keyClick(console.lstOperaciones, Qt::Key_Return);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String("Frm_CaldoriaLista"))
                key(w, Qt::Key_Escape);
        QVERIFY(opened);
        QCOMPARE(script.shown().size(), 0);
    }
};

// Supplies main with the application object and runs the private slots; the .moc include below is
// needed because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TestRoadHost)
#include "tst_RoadHost.moc"
