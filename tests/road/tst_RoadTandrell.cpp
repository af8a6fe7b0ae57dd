// The client register walked as a new user of the host product walks it on the installed
// suite: an empty data tree, the installation's components registered and its first start run
// as the installed console runs them, then F5 in the host console: a client added with Insert
// and F11, opened again with F6 and saved, the client list printed to a real PDF, and the
// client opened once more from the console's own list. Boxes that tell the clerk something
// are answered; none may report an error.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTreeWidget>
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

namespace {

const QString kCuit = QStringLiteral("30712345675");
const QString kName = QStringLiteral("ACEITERA DEL PARANA S.A.");

void typeInto(QWidget* window, const char* box, const QString& text) {
    auto* b = child<QLineEdit>(window, box);
    b->setFocus();
    b->selectAll();
    QTest::keyClick(b, Qt::Key_Backspace);
    QTest::keyClicks(b, text);
}

// Gives the control the focus, its window active again after a modal window over it closed.
void focusOn(QWidget* control) {
    QApplication::setActiveWindow(control->window());
    (void)QTest::qWaitForWindowActive(control->window());
    control->setFocus();
    QCoreApplication::processEvents();
}

}  // namespace

class TestRoadTandrell : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env_;
    std::unique_ptr<InstalledSuite> suite_;

    host::ConsoleWindow& startConsole() {
        host::ConsoleWindow& console = ui::defaultInstance<host::ConsoleWindow>();
        console.Show();
        console.activateWindow();
        (void)QTest::qWaitForWindowActive(&console);
        return console;
    }

    QVariant stored(const QString& sql) {
        QVariant v;
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("road"));
            db.setDatabaseName(env_->path(QStringLiteral("Corvane/DB/personal.mdb")));
            if (db.open()) {
                QSqlQuery q(db);
                q.prepare(sql);
                q.addBindValue(kCuit);
                if (q.exec() && q.next())
                    v = q.value(0);
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("road"));
        return v;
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

    void clientAddedModifiedAndPrinted() {
        QCOMPARE(automation::registerInstalledComponents(), QStringList());
        const first_run::Report report = first_run::prepare();
        QVERIFY2(report.ok(), qPrintable(report.problems.join(u'\n')));
        host::ConsoleWindow& console = startConsole();

        ui::DialogScript script;
        QStringList boxes;
        for (int i = 0; i < 10; ++i)
            script.answerWith([&boxes](const ui::ShownDialog& box) {
                boxes << box.title + QStringLiteral(": ") + box.prompt;
                return QVariant(ui::vbYes);
            });
        onShown("FrmABMClientes", [](QWidget* list) {
            auto* rows = child<QTreeWidget>(list, "Lst");
            onShown("FrmNewCliente", [](QWidget* w) {
                typeInto(w, "TxtCuit", kCuit);
                typeInto(w, "TxtNombre", kName);
                typeInto(w, "TxtDomicilio", QStringLiteral("Ruta 11 km 325"));
                typeInto(w, "TxtIniactiv", QStringLiteral("2/1/2010"));
                key(w, Qt::Key_F11);
            });
            focusOn(rows);
            key(list, Qt::Key_Insert);
            onShown("FrmModCliente", [](QWidget* w) {
                QCOMPARE(child<QLineEdit>(w, "TxtIniactiv")->text(), QStringLiteral("02/01/2010"));
                typeInto(w, "TxtEmail", QStringLiteral("comex@aceiteraparana.com.ar"));
                key(w, Qt::Key_F11);
            });
            focusOn(rows);
            key(list, Qt::Key_F6);
            onShown("Dr_ListadoClientes", [](QWidget* r) {
                QTest::mouseClick(child<QPushButton>(r, "cmdImprimir"), Qt::LeftButton);
                key(r, Qt::Key_Escape);
            });
            focusOn(rows);
            key(list, Qt::Key_F12);
            key(list, Qt::Key_Escape);
        });
        QTest::keyClick(console.lstOperaciones, Qt::Key_F5);

        // The console's own list now holds the client: Enter opens it in the modify window.
        bool reopened = false;
        onShown("FrmModCliente", [&reopened](QWidget* w) {
            reopened = child<QLineEdit>(w, "TxtNombre")->text() == kName;
            key(w, Qt::Key_Escape);
        });
        focusOn(console.lstClientes);
        QTreeWidgetItem* row = console.lstClientes->findItem(kCuit, 0);
        QVERIFY(row);
        console.lstClientes->setSelectedItem(row);
        console.lstClientes->setCurrentItem(row);
        QTest::keyClick(console.lstClientes, Qt::Key_Return);
        QVERIFY(reopened);

        for (const QString& box : boxes)
            QVERIFY2(
                !box.contains(QStringLiteral("Error")) && !box.contains(QStringLiteral("rror ")),
                qPrintable(box));
        QCOMPARE(stored(QStringLiteral("SELECT nombre FROM Clientes WHERE cuit = ?")).toString(),
                 kName);
        QCOMPARE(stored(QStringLiteral("SELECT email FROM Clientes WHERE cuit = ?")).toString(),
                 QStringLiteral("comex@aceiteraparana.com.ar"));
        const QStringList pdfs = pdfprobe::files(env_->pdfDir());
        QCOMPARE(pdfs.size(), 1);
        QString text;
        for (const pdfprobe::Word& w : pdfprobe::words(pdfs.first()))
            text += w.text + u' ';
        QVERIFY2(text.contains(QStringLiteral("ACEITERA")) && text.contains(kCuit),
                 qPrintable(text));
        if (!qEnvironmentVariableIsEmpty("COMEX_SCREENSHOTS")) {
            QDir().mkpath(QStringLiteral(COMEX_TEST_SCREENSHOT_DIR));
            pdfprobe::run(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                           QStringLiteral("-singlefile"), pdfs.first(),
                           QStringLiteral(COMEX_TEST_SCREENSHOT_DIR "/road-tandrell-list")});
        }
    }

    // F5 with the host's client database unusable (a folder in its place): the failure is told
    // and the console goes on; once the file is back the list opens without a box.
    void clientListAfterAFailedLaunch() {
        QCOMPARE(automation::registerInstalledComponents(), QStringList());
        QVERIFY(first_run::prepare().ok());
        host::ConsoleWindow& console = startConsole();
        const QString database = env_->path(QStringLiteral("Corvane/DB/personal.mdb"));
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
            focusOn(console.lstOperaciones);
            QTest::keyClick(console.lstOperaciones, Qt::Key_F5);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName() == QLatin1String("FrmABMClientes"))
                    key(w, Qt::Key_Escape);
        }
        QVERIFY2(!boxes.isEmpty(), "the failure was not told");
        QVERIFY(QDir(database).removeRecursively());
        QVERIFY(QFile::rename(database + QStringLiteral(".aparte"), database));

        ui::DialogScript script;  // no box may show
        bool opened = false;
        onShown("FrmABMClientes", [&opened](QWidget* list) {
            opened = child<QTreeWidget>(list, "Lst")->topLevelItemCount() > 0;
            key(list, Qt::Key_Escape);
        });
        focusOn(console.lstOperaciones);
        QTest::keyClick(console.lstOperaciones, Qt::Key_F5);
        QVERIFY(opened);
        QCOMPARE(script.shown().size(), 0);
    }
};

QTEST_MAIN(TestRoadTandrell)
#include "tst_RoadTandrell.moc"
