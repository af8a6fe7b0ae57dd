// The deposit slip walked as a new user walks it on the installed suite: an empty data tree,
// the installation's components registered and the launcher's own start, then its row
// "Aduana" / "Boleta de Deposito": a slip created and saved, reopened with what was typed and
// printed to a real PDF, its three parts on two pages; again after a launch that failed (the
// slips' database unusable), once the database is back. No error box shows on the way.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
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
#include "ui/MsgBox.h"

using pireldadriver::child;
using pireldadriver::key;
using pireldadriver::onShown;

namespace {

// Sends real key events after selecting the old contents, so the text typed replaces what the box
// held instead of being added to it, and the form sees the typing as it would a clerk's.
void escribir(QWidget* entry, const char* box, const QString& text) {
    auto* edit = child<QLineEdit>(entry, box);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

}  // namespace

// The windows open inside one another, so each handler given to onShown is set before the key or
// launch that opens its window. A handler that never ran would leave its checks unmade without
// failing, so opened and reopened are verified after launch() has returned.
class TestRoadOstrabe : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env_;
    // Declared after env_, so it is also destroyed first if cleanup() did not reset it; the suite
    // is built inside the environment's lifetime and must not outlive it.
    std::unique_ptr<InstalledSuite> suite_;

    void launcherStart() { road::startLauncher(); }
    // "Aduana", Enter, "Boleta de Deposito", Enter: returns when the component is closed.
    void launch() {
        Form1& w = ui::defaultInstance<Form1>();
        QApplication::setActiveWindow(&w);
        // A QVERIFY that fails here leaves only this helper, not the test that called it. The row
        // is then not chosen, and the caller's own check on its flag fails as well.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        road::chooseLauncherRow(w, QStringLiteral("Aduana"), QStringLiteral("Boleta de Deposito"));
    }
    QString database() const {
        return paths::resolve(
            paths::join(paths::launcherFolder(), QStringLiteral("db/boldep.mdb")));
    }

private Q_SLOTS:
    void init() {
        env_ = std::make_unique<TestEnv>(u',');
        suite_ = std::make_unique<InstalledSuite>();
        QVERIFY2(suite_->ok(), qPrintable(suite_->problem()));
    }
    void cleanup() {
        // The launcher's window goes first, while the suite and the data tree it was started on
        // still exist.
        ui::unload<Form1>();
        suite_.reset();
        env_.reset();
    }

    void slipFromTheLauncher() {
        launcherStart();
        QStringList boxes;
        ui::DialogScript script;
        // Two answers serve both launches of this test: one box after the save, one more while the
        // reopened slip is printed and left. A yes/no box gets No, any other gets OK.
        for (int i = 0; i < 2; ++i)
            script.answerWith([&boxes](const ui::ShownDialog& box) {
                boxes << box.prompt;
                return QVariant(box.buttons == ui::vbYesNo ? ui::vbNo : ui::vbOK);
            });
        bool opened = false;
        onShown("Frm_NotaCreditoListado", [&](QWidget* list) {
            onShown("Frm_NotaCreditoGuardar", [&](QWidget* create) {
                QTest::keyClicks(child<QLineEdit>(create, "txt_NombDescr"),
                                 QStringLiteral("Deposito de garantia"));
                onShown("Frm_NotaCredito", [&](QWidget* entry) {
                    opened = true;
                    escribir(entry, "txt_CuentaNro", QStringLiteral("2950/13"));
                    escribir(entry, "txt_Codigo", QStringLiteral("073"));
                    key(entry, Qt::Key_Return);
                    escribir(entry, "txt_ApellidoYNombre", QStringLiteral("GOMEZ RAUL"));
                    escribir(entry, "txt_ImporteEfectivo", QStringLiteral("2500,75"));
                    key(entry, Qt::Key_Return);
                    escribir(entry, "Txt_Fecha", QStringLiteral("18/12/2026"));
                    key(entry, Qt::Key_F11);
                    key(entry, Qt::Key_Escape);
                });
                key(create, Qt::Key_Return);
            });
            key(list, Qt::Key_Insert);
            key(list, Qt::Key_Escape);
        });
        launch();
        QVERIFY(opened);
        // Comparing the whole list also proves that Esc after F11 asked nothing: a second box
        // would make the lists differ.
        QCOMPARE(boxes, QStringList{QStringLiteral("La Información ha sido guardada con exito")});

        bool reopened = false;
        onShown("Frm_NotaCreditoListado", [&](QWidget* list) {
            auto* grid = list->findChild<QTableWidget*>();
            QCOMPARE(grid->rowCount(), 2);
            grid->setFocus();
            // The slip just made is expected on row 1, the second of two. From no current row (-1)
            // Down is pressed until 1 is reached; from row 0 one press is enough.
            while (grid->currentRow() < 1)
                QTest::keyClick(grid, Qt::Key_Down);
            onShown("Frm_NotaCredito", [&](QWidget* entry) {
                reopened = true;
                QCOMPARE(child<QLineEdit>(entry, "txt_ImporteEfectivo")->text(),
                         QStringLiteral("2500,75"));
                // Nothing in this test picks an entry of this combo. Only the code 073 was typed,
                // followed by Return, and the reopened slip has to show EZEIZA.
                QCOMPARE(child<QComboBox>(entry, "cbx_Aduanade")->currentText(),
                         QStringLiteral("EZEIZA"));
                onShown("Frm_Config", [](QWidget* config) {
                    QTest::keyClicks(child<QLineEdit>(config, "Txt_Copias"), QStringLiteral("1"));
                    onShown("Frm_Preview", [](QWidget* preview) {
                        auto* cerrar = child<QPushButton>(preview, "Cmd_Close");
                        // qWaitFor keeps the event loop turning, so the preview can go on working
                        // for up to 60 seconds. Space would not press the button while it is
                        // disabled.
                        QVERIFY(QTest::qWaitFor([cerrar] { return cerrar->isEnabled(); }, 60000));
                        cerrar->setFocus();
                        QTest::keyClick(cerrar, Qt::Key_Space);
                    });
                    key(config, Qt::Key_Return);
                });
                // Both this answer and the Frm_Config handler have to be in place before F12
                // starts the printing.
                pireldadriver::acceptPrintDialog(printing::pdfPrinterName());
                key(entry, Qt::Key_F12);
                key(entry, Qt::Key_Escape);
            });
            key(list, Qt::Key_Return);
            key(list, Qt::Key_Escape);
        });
        launch();
        QVERIFY(reopened);
        QCOMPARE(boxes.size(), 2);
        QVERIFY2(boxes.last().startsWith(QStringLiteral("Es necesario guardar")),
                 qPrintable(boxes.last()));
        const QStringList pdfs = pdfprobe::files(env_->pdfDir());
        QCOMPARE(pdfs.size(), 1);
        QCOMPARE(pdfprobe::pageSizes(pdfs.first()).size(), 2);
        QStringList words;
        for (const pdfprobe::Word& word : pdfprobe::words(pdfs.first()))
            words << word.text;
        // contains() matches whole list entries and the probe gives single words, so GOMEZ is
        // looked for and not the full GOMEZ RAUL that was typed.
        for (const char* expected : {"GOMEZ", "EZEIZA", "2500,75", "BANCO", "AFIP", "DEPOSITANTE"})
            QVERIFY2(words.contains(QString::fromLatin1(expected)), qPrintable(words.join(u' ')));
        if (!qEnvironmentVariableIsEmpty("COMEX_SCREENSHOTS")) {
            QDir().mkpath(QStringLiteral(COMEX_TEST_SCREENSHOT_DIR));
            // Without -singlefile pdftoppm writes one PNG for each page and adds the page number
            // to the given prefix, so this slip gives two images.
            pdfprobe::run(
                QStringLiteral("pdftoppm"),
                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdfs.first(),
                 QStringLiteral(COMEX_TEST_SCREENSHOT_DIR "/road-ostrabe")});
        }
    }

    // A folder where the slips' database belongs: the launch fails and says so; once the file
    // is back the list opens without a box.
    void slipAfterAFailedLaunch() {
        launcherStart();
        const QString file = database();
        // No launch has been made yet: the launcher's start alone must have put the database
        // there, or there would be nothing to set aside.
        QVERIFY(QFile::exists(file));
        QVERIFY(QFile::rename(file, file + QStringLiteral(".aparte")));
        // The rename has to come first, since the folder takes the very name of the file.
        QVERIFY(QDir().mkpath(file));
        QStringList boxes;
        {
            ui::DialogScript failing;
            // Six is only an upper limit; the test asks for at least one box, not for a fixed
            // number.
            for (int i = 0; i < 6; ++i)
                failing.answerWith([&boxes](const ui::ShownDialog& box) {
                    boxes << box.prompt;
                    return QVariant(box.buttons == ui::vbYesNo ? ui::vbNo : ui::vbOK);
                });
            // The connection cannot be lent: the launcher tells it and never shows the list.
            launch();
        }
        QVERIFY2(!boxes.isEmpty(), "the failure was not told");
        // The folder must go before the file returns, because QFile::rename does not replace an
        // existing target.
        QVERIFY(QDir(file).removeRecursively());
        QVERIFY(QFile::rename(file + QStringLiteral(".aparte"), file));

        ui::DialogScript script;  // no box may show
        bool opened = false;
        onShown("Frm_NotaCreditoListado", [&opened](QWidget* list) {
            opened = true;
            key(list, Qt::Key_Escape);
        });
        // The launcher is not started again, so this also shows that the failed launch left it
        // able to run the same row.
        launch();
        QVERIFY(opened);
        QCOMPARE(script.shown().size(), 0);
    }
};

// Runs init() and cleanup() around each test slot, so neither test sees the slips or printed files
// of the other.
QTEST_MAIN(TestRoadOstrabe)
#include "tst_RoadOstrabe.moc"
