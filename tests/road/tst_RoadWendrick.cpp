// The SENASA declaration walked as a new user walks it on the installed suite: an empty data
// tree, the installation's components registered and the launcher's own start, then its row
// "Senasa" / "SENASA 19/02": a data set created in the picker, filled in and saved, opened
// again with what was typed and printed to a real PDF; again after a launch that failed (the
// data-set folder unusable), once the folder is back. The only boxes are the name asked for
// and the failure told.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest/QTest>
#include <memory>

#include "InstalledSuite.h"
#include "LauncherRows.h"
#include "PdfProbe.h"
#include "PireldaDriver.h"
#include "TestEnv.h"
#include "automation/Registry.h"
#include "formularios/Form1.h"
#include "formularios/Instalacion.h"
#include "paths/Paths.h"
#include "printing/Printers.h"
#include "ui/DialogScript.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"

using pireldadriver::child;
using pireldadriver::key;
using pireldadriver::onShown;

class TestRoadWendrick : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env_;
    std::unique_ptr<InstalledSuite> suite_;

    void launcherStart() { road::startLauncher(); }
    // "Senasa", Enter, "SENASA 19/02", Enter: returns when the component is closed.
    void launch() {
        Form1& w = ui::defaultInstance<Form1>();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        road::chooseLauncherRow(w, QStringLiteral("Senasa"), QStringLiteral("SENASA 19/02"));
    }
    // In the picker: the data set `name` opened with the keys.
    static void open(QWidget* picker, const QString& name) {
        auto* list = child<QListWidget>(picker, "List1");
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        while (list->currentItem()->text() != name)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    }

private Q_SLOTS:
    void init() {
        env_ = std::make_unique<TestEnv>(u',');
        suite_ = std::make_unique<InstalledSuite>();
        QVERIFY2(suite_->ok(), qPrintable(suite_->problem()));
    }
    void cleanup() {
        ui::unload<Form1>();
        suite_.reset();
        env_.reset();
    }

    void declarationFromTheLauncher() {
        launcherStart();
        ui::DialogScript script;
        script.type(QStringLiteral("Embarque 1"));
        bool opened = false;
        onShown("frmSEL", [&](QWidget* picker) {
            onShown("frmMain", [&](QWidget* w) {
                opened = true;
                auto* name = child<QLineEdit>(w, "IMPNombre");
                name->setFocus();
                QTest::keyClicks(name, QStringLiteral("MADERERA DEL SUR SA"));
                QTest::keyClick(name, Qt::Key_Return);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("RUTA 9 KM 12"));
                key(w, Qt::Key_F11);
                key(w, Qt::Key_Escape);
            });
            key(picker, Qt::Key_Insert);
            open(picker, QStringLiteral("Embarque 1"));
        });
        launch();
        QVERIFY(opened);
        QCOMPARE(script.shown().size(), 1);

        bool reopened = false;
        onShown("frmSEL", [&](QWidget* picker) {
            onShown("frmMain", [&](QWidget* w) {
                reopened = true;
                QCOMPARE(child<QLineEdit>(w, "IMPDireccion")->text(),
                         QStringLiteral("RUTA 9 KM 12"));
                auto* copies = child<QComboBox>(w, "cboCopias");
                copies->setCurrentIndex(copies->findText(QStringLiteral("1")));
                pireldadriver::acceptPrintDialog(printing::pdfPrinterName());
                key(w, Qt::Key_F12);
                key(w, Qt::Key_Escape);
            });
            open(picker, QStringLiteral("Embarque 1"));
        });
        launch();
        QVERIFY(reopened);
        QCOMPARE(script.shown().size(), 1);
        const QStringList pdfs = pdfprobe::files(env_->pdfDir());
        QCOMPARE(pdfs.size(), 1);
        QStringList words;
        for (const pdfprobe::Word& word : pdfprobe::words(pdfs.first()))
            words << word.text;
        QVERIFY2(words.contains(QStringLiteral("MADERERA")), qPrintable(words.join(u' ')));
        if (!qEnvironmentVariableIsEmpty("COMEX_SCREENSHOTS")) {
            QDir().mkpath(QStringLiteral(COMEX_TEST_SCREENSHOT_DIR));
            pdfprobe::run(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                           QStringLiteral("-singlefile"), pdfs.first(),
                           QStringLiteral(COMEX_TEST_SCREENSHOT_DIR "/road-wendrick")});
        }

        // A file where the data sets' folder belongs: the picker cannot list, says so, and
        // the clerk leaves; once the folder is back the data set opens as before.
        const QString folder =
            paths::resolve(paths::join(paths::launcherFolder(), QStringLiteral("out/out")));
        QVERIFY(QDir(folder).removeRecursively());
        {
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        {
            ui::DialogScript failing;
            failing.answerWith([](const ui::ShownDialog&) { return QVariant(ui::vbOK); })
                .answerWith([](const ui::ShownDialog&) { return QVariant(ui::vbOK); });
            onShown("frmSEL", [](QWidget* picker) { key(picker, Qt::Key_Escape); });
            launch();
            QVERIFY(!failing.shown().isEmpty());
        }
        QVERIFY(QFile::remove(folder));
        ui::DialogScript again;
        again.type(QStringLiteral("Embarque 2"));
        bool reached = false;
        onShown("frmSEL", [&](QWidget* picker) {
            onShown("frmMain", [&](QWidget* w) {
                reached = true;
                key(w, Qt::Key_F11);
                key(w, Qt::Key_Escape);
            });
            key(picker, Qt::Key_Insert);
            open(picker, QStringLiteral("Embarque 2"));
        });
        launch();
        QVERIFY(reached);
        QCOMPARE(again.shown().size(), 1);
        QVERIFY(QFile::exists(folder + QStringLiteral("/Embarque 2.dat")));
    }
};

QTEST_MAIN(TestRoadWendrick)
#include "tst_RoadWendrick.moc"
