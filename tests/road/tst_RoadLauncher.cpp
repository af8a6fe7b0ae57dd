// The launcher's built rows walked as a new user walks them on the installed suite: an empty
// data tree, the installation's components registered and its first start run as the installed
// launcher runs them, then the row chosen with the keys, a record saved and printed to a real
// PDF, with no error box. A second launch of the row after a failed one works as the first.
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <memory>

#include "InstalledSuite.h"
#include "PdfProbe.h"
#include "PireldaDriver.h"
#include "TestEnv.h"
#include "automation/Registry.h"
#include "formularios/Form1.h"
#include "formularios/Formularios.h"
#include "formularios/Instalacion.h"
#include "ui/DialogScript.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"

using pireldadriver::child;
using pireldadriver::key;
using pireldadriver::onShown;

class TestRoadLauncher : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> env_;
    std::unique_ptr<InstalledSuite> suite_;

    Form1& window() { return ui::defaultInstance<Form1>(); }

    // The program's own start: its components registered, the suite's first start, the
    // window on screen. Every component it can create is the installation's.
    void firstStart() {
        QCOMPARE(automation::registerInstalledComponents(), QStringList());
        const QStringList ids = automation::registeredProgIds();
        QVERIFY(!ids.isEmpty());
        for (const QString& id : ids)
            QVERIFY2(automation::pluginForProgId(id).startsWith(suite_->pluginFolder() + u'/'),
                     qPrintable(id + QStringLiteral(": ") + automation::pluginForProgId(id)));
        QString problem;
        QVERIFY2(launcher::PrepararInstalacion(&problem), qPrintable(problem));
        window().Show(ui::vbModeless);
        QTRY_VERIFY_WITH_TIMEOUT(window().isVisible(), 10000);
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
    }

    static int rowOf(ui::FlexGrid* grid, const QString& text) {
        for (int r = 0; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 1) == text)
                return r;
        return -1;
    }

    // The category, Enter, the form's row, Enter: returns when the row's component is done.
    void launch(const QString& category, const QString& row) {
        Form1& w = window();
        w.Grid1->setFocus();
        const int c = rowOf(w.Grid1, category);
        QVERIFY2(c >= 0, qPrintable(category));
        w.Grid1->setRow(c);
        QTest::keyClick(w.Grid1, Qt::Key_Return);
        const int r = rowOf(w.Grid2, row);
        QVERIFY2(r >= 0, qPrintable(row));
        w.Grid2->setRow(r);
        QTest::keyClick(w.Grid2, Qt::Key_Return);
    }

private Q_SLOTS:
    void init() {
        env_ = std::make_unique<TestEnv>();
        suite_ = std::make_unique<InstalledSuite>();
        QVERIFY2(suite_->ok(), qPrintable(suite_->problem()));
    }
    void cleanup() {
        ui::unload<Form1>();
        QTRY_VERIFY(!ui::isLoaded<Form1>());
        Formularios::Reiniciar();
        suite_.reset();
        env_.reset();
    }

    // The multi-purpose note: a note created, saved with F11 and printed with F12 on the
    // print dialog as it opens (Enter), to one PDF that holds what was typed.
    void noteRow() {
        firstStart();
        ui::DialogScript script;
        script.answer(ui::vbOK);           // "La Información ha sido guardada con exito"
        script.answer(ui::vbNo);           // no save before printing: it was saved
        script.type(QStringLiteral("1"));  // copies
        QString status;
        onShown("Frm_PireldaLista", [&](QWidget* list) {
            onShown("Frm_GuardaDatos", [&](QWidget* create) {
                auto* name = child<QLineEdit>(create, "Txt_Descripcion");
                name->setFocus();
                QTest::keyClicks(name, QStringLiteral("Primera nota"));
                onShown("Frm_CargaDatos", [&](QWidget* entry) {
                    auto* cuit = child<QLineEdit>(entry, "Txt_PresCuit");
                    cuit->setFocus();
                    QTest::keyClicks(cuit, QStringLiteral("20-11111111-2"));
                    key(entry, Qt::Key_F11);
                    onShown("Frm_Preview", [&](QWidget* preview) {
                        onShown("Frm_PrintConfig", [](QWidget* dialog) {
                            QTest::keyClick(
                                QApplication::focusWidget() ? QApplication::focusWidget() : dialog,
                                Qt::Key_Return);
                        });
                        auto* close = child<QPushButton>(preview, "Cmd_Close");
                        QTRY_VERIFY_WITH_TIMEOUT(close->isEnabled(), 60000);
                        status = child<QPlainTextEdit>(preview, "txt_Status")->toPlainText();
                        close->click();
                    });
                    key(entry, Qt::Key_F12);
                    key(entry, Qt::Key_Escape);
                });
                key(create, Qt::Key_Return);
            });
            key(list, Qt::Key_Insert);
            key(list, Qt::Key_Escape);
        });
        launch(QStringLiteral("Varios"), QStringLiteral("Pirelda"));

        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().size(), 3);
        QVERIFY2(status.contains(QStringLiteral("Trabajo enviado a impresora.")),
                 qPrintable(status));
        const QStringList pdfs = pdfprobe::files(env_->pdfDir());
        QCOMPARE(pdfs.size(), 1);
        QCOMPARE(pdfprobe::pageSizes(pdfs.first()).size(), 1);
        bool cuitPrinted = false;
        for (const pdfprobe::Word& w : pdfprobe::words(pdfs.first()))
            cuitPrinted = cuitPrinted || w.text.contains(QStringLiteral("20-11111111-2"));
        QVERIFY(cuitPrinted);
        const QString shots = qEnvironmentVariable("COMEX_SCREENSHOTS");
        if (!shots.isEmpty()) {
            QDir().mkpath(QStringLiteral(COMEX_TEST_SCREENSHOT_DIR));
            pdfprobe::run(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                           QStringLiteral("-singlefile"), pdfs.first(),
                           QStringLiteral(COMEX_TEST_SCREENSHOT_DIR "/road-note")});
        }
    }

    // The note row failing (its database gone), then the same row again with the database
    // back: the second launch opens the note list without a box.
    void noteRowAfterAFailedLaunch() {
        firstStart();
        const QString database = env_->path(QStringLiteral("Corvane/DB/planillas.mdb"));
        QVERIFY(QFile::rename(database, database + QStringLiteral(".aparte")));
        {
            ui::DialogScript script;
            script.answer(ui::vbOK);
            launch(QStringLiteral("Varios"), QStringLiteral("Pirelda"));
            QCOMPARE(script.shown().size(), 1);
            QVERIFY2(script.last().prompt.contains(QStringLiteral("mnuPirelda")),
                     qPrintable(script.last().prompt));
        }
        QVERIFY(QFile::rename(database + QStringLiteral(".aparte"), database));
        ui::DialogScript script;
        bool listShown = false;
        onShown("Frm_PireldaLista", [&](QWidget* list) {
            listShown = true;
            key(list, Qt::Key_Escape);
        });
        launch(QStringLiteral("Varios"), QStringLiteral("Pirelda"));
        QVERIFY(listShown);
        QCOMPARE(script.shown().size(), 0);
    }
};

QTEST_MAIN(TestRoadLauncher)
#include "tst_RoadLauncher.moc"
