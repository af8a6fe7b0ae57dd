// The OM1993 form walked as a new user walks it on the installed suite: an empty data tree,
// the installation's components registered and the launcher's own start, then its row
// "Aduana" / "OM1993": a document created in the list, its header and body typed and saved
// with Esc, opened again with what was typed and printed to a real PDF; again after a launch
// that failed (the documents' folder unusable), once the folder is back. The only boxes are
// the name asked for, the print's notice and the failure told.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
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
#include "ui/DialogScript.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"

using pireldadriver::child;
using pireldadriver::key;
using pireldadriver::onShown;

// Window steps are handed to onShown before each launch, because launch() comes back only once the
// component's windows are closed. Checks inside such steps run only if the window shows, so the
// test sets a flag there and verifies it afterwards.
class TestRoadHalvorne : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env_;
    std::unique_ptr<InstalledSuite> suite_;

    void launcherStart() { road::startLauncher(); }
    // "Aduana", Enter, "OM1993", Enter: returns when the component is closed.
    void launch() {
        Form1& w = ui::defaultInstance<Form1>();
        // The launcher must be the active window again after an earlier form closed, or the keys
        // would not reach its lists.
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        road::chooseLauncherRow(w, QStringLiteral("Aduana"), QStringLiteral("OM1993"));
    }
    // In the list: the document `name` chosen with the keys.
    static void open(QWidget* list, const QString& name) {
        // The name must be in the list: the search starts at the top and stops only on a match.
        auto* l = child<QListWidget>(list, "lstFiles");
        l->setFocus();
        QTest::keyClick(l, Qt::Key_Home);
        while (l->currentItem()->text() != name)
            QTest::keyClick(l, Qt::Key_Down);
        QTest::keyClick(l, Qt::Key_Return);
    }
    // Types into whatever has the focus and presses Enter. In the header boxes Enter moves on, so
    // calls in a row fill one box after another; in the body it starts a new line.
    static void type(const QString& text) {
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

private Q_SLOTS:
    void init() {
        env_ = std::make_unique<TestEnv>(u',');
        suite_ = std::make_unique<InstalledSuite>();
        QVERIFY2(suite_->ok(), qPrintable(suite_->problem()));
    }
    void cleanup() {
        // Drops the launcher's shared window first, while the suite and the environment it ran on
        // still exist, so that the next test gets a new one.
        ui::unload<Form1>();
        suite_.reset();
        env_.reset();
    }

    // One long walk of four launches over the same document: created, opened again and printed,
    // refused while the folder is blocked, then extended. Each step needs what the one before left
    // on disk.
    void documentFromTheLauncher() {
        launcherStart();
        ui::DialogScript script;
        // Queued before the launch, since the box asking for the name comes up while launch() is
        // still running.
        script.type(QStringLiteral("Despacho 1"));
        bool opened = false;
        onShown("frmFiles", [&](QWidget* list) {
            // The form's steps are set up before the keys that open it, so they are already
            // waiting when it shows.
            onShown("frmMain", [&](QWidget* w) {
                opened = true;
                auto* subReg = child<QLineEdit>(w, "txtSubReg");
                subReg->setFocus();
                type(QStringLiteral("IC04"));
                type(QStringLiteral("001"));
                type(QStringLiteral("12/03/2026"));
                type(QStringLiteral("26 001 IC04 001234 K"));
                type(QStringLiteral("1"));
                auto* body = child<ui::MultiLineBox>(w, "txtTexto");
                // Five values were typed, each with Enter; the last Enter must have led from the
                // header into the body.
                QCOMPARE(QApplication::focusWidget(), body);
                // Selects whatever the body holds, so the first typed line replaces it.
                QTest::keyClick(body, Qt::Key_A, Qt::ControlModifier);
                type(QStringLiteral("ITEM 1 - TABLAS DE PINO, 1200 UNIDADES"));
                // Typed without Enter, so the saved text has no line break at its end.
                QTest::keyClicks(body, QStringLiteral("ITEM 2 - LISTONES, 300 UNIDADES"));
                key(w, Qt::Key_Escape);
            });
            key(list, Qt::Key_Insert);
            open(list, QStringLiteral("Despacho 1"));
        });
        launch();
        QVERIFY(opened);
        // The one box is the request for the name: saving with Esc asked nothing.
        QCOMPARE(script.shown().size(), 1);

        bool reopened = false;
        script.answer(ui::vbOK);
        onShown("frmFiles", [&](QWidget* list) {
            onShown("frmMain", [&](QWidget* w) {
                reopened = true;
                // This name was never typed in the first launch; the form supplies it.
                QCOMPARE(child<QLabel>(w, "lbAduana")->text(), QStringLiteral("BUENOS AIRES"));
                QCOMPARE(child<ui::MultiLineBox>(w, "txtTexto")->Text(),
                         QStringLiteral("ITEM 1 - TABLAS DE PINO, 1200 UNIDADES\r\n"
                                        "ITEM 2 - LISTONES, 300 UNIDADES"));
                key(w, Qt::Key_F11);
                key(w, Qt::Key_Escape);
            });
            open(list, QStringLiteral("Despacho 1"));
        });
        launch();
        QVERIFY(reopened);
        // The same script counts on: the name request from the first launch and the print notice
        // make two.
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(script.last().prompt, QStringLiteral("Formulario enviado a la impresora!!"));
        const QStringList pdfs = pdfprobe::files(env_->pdfDir());
        // One PDF in all, so leaving the form with Esc in the first launch printed nothing.
        QCOMPARE(pdfs.size(), 1);
        QStringList words;
        for (const pdfprobe::Word& word : pdfprobe::words(pdfs.first()))
            words << word.text;
        // Words are compared whole and a comma belongs to the word before it, hence "PINO," and
        // not "PINO".
        for (const char* w : {"IMPORTACION", "BUENOS", "PINO,", "LISTONES,"})
            QVERIFY2(words.contains(QLatin1String(w)), qPrintable(words.join(u' ')));
        // The picture is made only on request, for people to look at; no check depends on it.
        if (!qEnvironmentVariableIsEmpty("COMEX_SCREENSHOTS")) {
            QDir().mkpath(QStringLiteral(COMEX_TEST_SCREENSHOT_DIR));
            pdfprobe::run(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                           QStringLiteral("-singlefile"), pdfs.first(),
                           QStringLiteral(COMEX_TEST_SCREENSHOT_DIR "/road-halvorne")});
        }

        // A file where the documents' folder belongs: the list cannot make it, says so, and
        // the clerk leaves; once the folder is back its documents open as before.
        const QString folder =
            paths::resolve(paths::join(paths::launcherFolder(), QStringLiteral("out")));
        const QString aside = folder + QStringLiteral(".aside");
        // Moved aside, not deleted, because the last launch needs the saved document.
        QVERIFY(QDir().rename(folder, aside));
        {
            // Opening for writing creates the empty file, and the end of the block closes it, so
            // it is on disk under the folder's name before the launch.
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        {
            ui::DialogScript failing;
            // Two answers are queued but only the first box is checked, so a second box would not
            // upset the test.
            failing.answerWith([](const ui::ShownDialog&) { return QVariant(ui::vbOK); })
                .answerWith([](const ui::ShownDialog&) { return QVariant(ui::vbOK); });
            // The "?" is a marker that only the list window's steps clear. An empty list at the
            // end therefore proves both that the window opened and that it showed no documents.
            QStringList listed{QStringLiteral("?")};
            onShown("frmFiles", [&listed](QWidget* list) {
                listed.clear();
                auto* l = child<QListWidget>(list, "lstFiles");
                for (int i = 0; i < l->count(); ++i)
                    listed << l->item(i)->text();
                key(list, Qt::Key_Escape);
            });
            launch();
            QVERIFY(!failing.shown().isEmpty());
            QCOMPARE(failing.shown().first().icon, int(ui::vbCritical));
            QCOMPARE(listed, QStringList());
        }
        // The blocking file has to go first, because a rename onto an existing name fails.
        QVERIFY(QFile::remove(folder));
        QVERIFY(QDir().rename(aside, folder));
        // No answers are queued, as this launch must show no box at all.
        ui::DialogScript again;
        bool reached = false;
        onShown("frmFiles", [&](QWidget* list) {
            onShown("frmMain", [&](QWidget* w) {
                reached = true;
                QCOMPARE(child<QLineEdit>(w, "txtFojas")->text(), QStringLiteral("1"));
                auto* body = child<ui::MultiLineBox>(w, "txtTexto");
                body->setFocus();
                // Goes to the very end of the text, so that Enter and "ITEM 3" add a third line
                // after the saved two.
                QTest::keyClick(body, Qt::Key_End, Qt::ControlModifier);
                QTest::keyClick(body, Qt::Key_Return);
                QTest::keyClicks(body, QStringLiteral("ITEM 3"));
                key(w, Qt::Key_Escape);
            });
            open(list, QStringLiteral("Despacho 1"));
        });
        launch();
        QVERIFY(reached);
        QCOMPARE(again.shown().size(), 0);
        // The file holds the body alone, three lines joined by CR LF. The header value checked
        // above is not in it, so the header is kept elsewhere.
        QCOMPARE(TestEnv::readFile(folder + QStringLiteral("/Despacho 1.fom")),
                 QByteArray("ITEM 1 - TABLAS DE PINO, 1200 UNIDADES\r\n"
                            "ITEM 2 - LISTONES, 300 UNIDADES\r\nITEM 3"));
    }
};

// The walk needs the application object this macro creates, since it drives widgets with key
// events.
QTEST_MAIN(TestRoadHalvorne)
#include "tst_RoadHalvorne.moc"
