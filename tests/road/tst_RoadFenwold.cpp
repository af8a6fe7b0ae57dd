// The storage-cost estimate walked as a new user walks it on the installed suite: an empty data
// tree, the installation's components registered and its first start run as the installed
// launcher runs them, then the launcher's "Importacion Fenwold" row chosen with the keys, an
// estimate worked out on the sample tariff the first start wrote, shown in the preview and
// printed to a real PDF, with no error box. The export row, after a failed launch, works too.
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QtTest/QTest>
#include <memory>

#include "InstalledSuite.h"
#include "LauncherRows.h"
#include "PdfProbe.h"
#include "PireldaDriver.h"
#include "TestEnv.h"
#include "TestHelpers.h"
#include "automation/Registry.h"
#include "formularios/Form1.h"
#include "formularios/Instalacion.h"
#include "ui/DialogScript.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"

using pireldadriver::child;
using pireldadriver::key;
using pireldadriver::onShown;

namespace {

void typeInto(QWidget* window, const char* box, const QString& text) {
    auto* b = child<QLineEdit>(window, box);
    b->setFocus();
    b->selectAll();
    QTest::keyClick(b, Qt::Key_Backspace);
    QTest::keyClicks(b, text);
}

}  // namespace

class TestRoadFenwold : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env_;
    std::unique_ptr<InstalledSuite> suite_;

    Form1& window() { return ui::defaultInstance<Form1>(); }

    void firstStart() { road::startLauncher(); }

    void launch(const QString& row) {
        Form1& w = window();
        w.activateWindow();
        (void)QTest::qWaitForWindowActive(&w);
        road::chooseLauncherRow(w, QStringLiteral("Terminales"), row);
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

    void importEstimatePrinted() {
        firstStart();
        ui::DialogScript script;
        QStringList boxes;
        for (int i = 0; i < 6; ++i)
            script.answerWith([&boxes](const ui::ShownDialog& box) {
                boxes << box.prompt;
                return QVariant(ui::vbOK);
            });
        QString total;
        onShown("frmIMPO", [&](QWidget* w) {
            typeInto(w, "txtCliente", QStringLiteral("ACEITERA DEL PARANA S.A."));
            typeInto(w, "txtDesde", QStringLiteral("01/03/2024"));
            typeInto(w, "txtHasta", QStringLiteral("10/03/2024"));
            typeInto(w, "txtKgBrutos", QStringLiteral("500"));
            typeInto(w, "txtPASE", QStringLiteral("4"));
            key(w, Qt::Key_F11);
            total = child<QLabel>(w, "lbTOTALG")->text();
            onShown("frmPreview", [](QWidget* p) {
                // The print dialog, opened on the suite's PDF printer: Enter prints.
                testing::onNextModal([](QWidget* d) {
                    QVERIFY2(qobject_cast<QDialog*>(d), d->metaObject()->className());
                    QTest::keyClick(d, Qt::Key_Return);
                });
                auto* bar = child<QToolBar>(p, "TbMenu");
                for (QAction* a : bar->actions())
                    if (a->text() == QLatin1String("Imprimir"))
                        QTest::mouseClick(bar->widgetForAction(a), Qt::LeftButton);
                key(p, Qt::Key_Escape);
            });
            key(w, Qt::Key_F12);
            key(w, Qt::Key_Escape);
        });
        launch(QStringLiteral("Importacion Fenwold"));
        QVERIFY2(!total.isEmpty() && total != QStringLiteral("00.00"), qPrintable(total));
        for (const QString& box : boxes)
            QVERIFY2(
                !box.contains(QStringLiteral("rror")) && !box.contains(QStringLiteral("Sección")),
                qPrintable(box));
        const QStringList pdfs = pdfprobe::files(env_->pdfDir());
        QCOMPARE(pdfs.size(), 1);
        QString text;
        for (const pdfprobe::Word& w : pdfprobe::words(pdfs.first()))
            text += w.text + u' ';
        QVERIFY2(text.contains(QStringLiteral("ACEITERA")) && text.contains(total),
                 qPrintable(text));
        if (!qEnvironmentVariableIsEmpty("COMEX_SCREENSHOTS")) {
            QDir().mkpath(QStringLiteral(COMEX_TEST_SCREENSHOT_DIR));
            pdfprobe::run(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                           QStringLiteral("-singlefile"), pdfs.first(),
                           QStringLiteral(COMEX_TEST_SCREENSHOT_DIR "/road-fenwold-import")});
        }
    }

    // The export row with its tariff database unusable (a folder in its place): the failure is
    // told and the launcher goes on; with the file back the row works without a box.
    void exportAfterAFailedLaunch() {
        firstStart();
        const QString database = env_->path(QStringLiteral("Formularios/db/fenwold.mdb"));
        QVERIFY(QFile::rename(database, database + QStringLiteral(".aparte")));
        QVERIFY(QDir().mkpath(database));
        QStringList boxes;
        {
            ui::DialogScript script;
            for (int i = 0; i < 6; ++i)
                script.answerWith([&boxes](const ui::ShownDialog& box) {
                    boxes << box.prompt;
                    return QVariant(ui::vbOK);
                });
            // The window may not open at all: its watcher must not wait for the next launch's.
            const QPointer<QTimer> ifShown =
                onShown("frmEXPO", [](QWidget* w) { key(w, Qt::Key_Escape); });
            launch(QStringLiteral("Exportacion Fenwold"));
            delete ifShown;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName() == QLatin1String("frmEXPO"))
                    key(w, Qt::Key_Escape);
        }
        QVERIFY2(!boxes.isEmpty(), "the failure was not told");
        QVERIFY(QDir(database).removeRecursively());
        QVERIFY(QFile::rename(database + QStringLiteral(".aparte"), database));

        ui::DialogScript script;  // no box may show
        QString total;
        onShown("frmEXPO", [&](QWidget* w) {
            typeInto(w, "txtEntrada", QStringLiteral("01/03/2024"));
            typeInto(w, "txtSalida", QStringLiteral("05/03/2024"));
            typeInto(w, "txtKGBrutos", QStringLiteral("1000"));
            key(w, Qt::Key_F11);
            total = child<QLabel>(w, "lbTotalGeneral")->text();
            key(w, Qt::Key_Escape);
        });
        launch(QStringLiteral("Exportacion Fenwold"));
        QCOMPARE(script.shown().size(), 0);
        QVERIFY2(!total.isEmpty() && total != QStringLiteral("00.00"), qPrintable(total));
    }
};

QTEST_MAIN(TestRoadFenwold)
#include "tst_RoadFenwold.moc"
