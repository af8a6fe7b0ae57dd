// The launcher's built rows walked as a new user walks them on the installed suite: an empty
// data tree, the installation's components registered and its first start run as the installed
// launcher runs them, then the row chosen with the keys, a record saved and printed to a real
// PDF, with no error box. A second launch of the row after a failed one works as the first. The
// Mercosur row starts the certificates program, which the launcher finds beside itself in the
// installation; the test runs that program's start in its own process, so the clerk's keys
// reach its windows.
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <cmath>
#include <memory>

#include "InstalledSuite.h"
#include "LauncherRows.h"
#include "PdfProbe.h"
#include "PireldaDriver.h"
#include "TestEnv.h"
#include "TestHelpers.h"
#include "aladi/RegistroEditores.h"
#include "automation/Registry.h"
#include "first_run/FirstRun.h"
#include "formularios/Form1.h"
#include "formularios/Formularios.h"
#include "formularios/Instalacion.h"
#include "mercosur/EditorMercosur.h"
#include "mercosur/RegistroEditores.h"
#include "sgp/RegistroEditores.h"
#include "shell/CertificateTypes.h"
#include "shell/ConsultaFormularios.h"
#include "shell/EditorRegistry.h"
#include "shell/FirstRun.h"
#include "shell/Gestion.h"
#include "shell/MDI.h"
#include "shell/ModIni.h"
#include "shell/Startup.h"
#include "shell/frmImpresora.h"
#include "shell/frmPeticionInterno.h"
#include "ui/DialogScript.h"
#include "ui/FlexGrid.h"
#include "ui/ImageCombo.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/TabStrip.h"
#include "ui/Timer.h"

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

    // The category, Enter, the form's row, Enter: returns when the row's component is done.
    void launch(const QString& category, const QString& row) {
        road::chooseLauncherRow(window(), category, row);
    }

    // The certificates program's own start, as its main runs it, in this process: the suite's
    // first start, the program's files, its components, the main window.
    static bool startCertificates() {
        mercosur::registrarEditores();
        aladi::registrarEditores();
        sgp::registrarEditores();
        const first_run::Report suite = first_run::prepare();
        if (!suite.ok()) {
            qWarning("%s", qPrintable(suite.problems.join(u'\n')));
            return false;
        }
        QString problem;
        if (!shell::PrepararInstalacion(&problem)) {
            qWarning("%s", qPrintable(problem));
            return false;
        }
        automation::registerInstalledComponents();
        return ModIni::Main();
    }

    static QString prompts(const ui::DialogScript& script) {
        QStringList said;
        for (const ui::ShownDialog& box : script.shown())
            said << box.prompt;
        return said.join(u'\n');
    }

    // A key where the focus is, then the main window's key poll, as its timer runs it.
    static void press(Qt::Key k) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, k);
        ui::defaultInstance<MDI>().Timer1_Timer();
    }

    // Keeps a picture of a printed PDF to look at, when screenshots are asked for.
    static void keepPdfPicture(const QString& pdf, const QString& name) {
        if (qEnvironmentVariableIsEmpty("COMEX_SCREENSHOTS"))
            return;
        QDir().mkpath(QStringLiteral(COMEX_TEST_SCREENSHOT_DIR));
        pdfprobe::run(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                       QStringLiteral("-singlefile"), pdf,
                       QStringLiteral(COMEX_TEST_SCREENSHOT_DIR "/") + name});
    }

    // A "Varios" row failing (its database, `database` in the data tree, moved away): one box
    // naming `procedure`; then the same row with the database back opens `listWindow` without
    // a box.
    void launchAfterAFailedLaunch(const QString& database, const QString& row,
                                  const QString& procedure, const char* listWindow) {
        firstStart();
        const QString file = env_->path(database);
        QVERIFY(QFile::rename(file, file + QStringLiteral(".aparte")));
        {
            ui::DialogScript script;
            script.answer(ui::vbOK);
            launch(QStringLiteral("Varios"), row);
            QCOMPARE(script.shown().size(), 1);
            QVERIFY2(script.last().prompt.contains(procedure), qPrintable(script.last().prompt));
        }
        QVERIFY(QFile::rename(file + QStringLiteral(".aparte"), file));
        ui::DialogScript script;
        bool listShown = false;
        onShown(listWindow, [&](QWidget* list) {
            listShown = true;
            key(list, Qt::Key_Escape);
        });
        launch(QStringLiteral("Varios"), row);
        QVERIFY(listShown);
        QCOMPARE(script.shown().size(), 0);
    }

private Q_SLOTS:
    void init() {
        env_ = std::make_unique<TestEnv>();
        suite_ = std::make_unique<InstalledSuite>();
        QVERIFY2(suite_->ok(), qPrintable(suite_->problem()));
    }
    void cleanup() {
        Formularios::setIniciador({});
        if (ui::isLoaded<MDI>()) {
            ModIni::CerrarPrograma();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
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
        keepPdfPicture(pdfs.first(), QStringLiteral("road-note"));
    }

    // The note row failing (its database gone), then the same row again with the database
    // back: the second launch opens the note list without a box.
    void noteRowAfterAFailedLaunch() {
        launchAfterAFailedLaunch(QStringLiteral("Corvane/DB/planillas.mdb"),
                                 QStringLiteral("Pirelda"), QStringLiteral("mnuPirelda"),
                                 "Frm_PireldaLista");
    }

    // The private request: a request typed and saved with Ctrl+S, opened again from the list,
    // then printed from the list with Ctrl+P to a PDF that holds what was typed (no printer is
    // called "PDFCreator" here, so the suite's PDF printer writes it and says where).
    void privateRequestRow() {
        firstStart();
        ui::DialogScript script;
        script.answer(ui::vbNo);  // leaving the reopened request unchanged: no save
        script.answer(ui::vbOK);  // the PDF file written
        QString reopened;
        onShown("frmGrillaBrovenza", [&](QWidget* list) {
            onShown("frmFormularioBrovenza", [](QWidget* editor) {
                QTRY_COMPARE(QApplication::focusWidget(),
                             child<QWidget>(editor, "txtNumeroInterno"));
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("R-1"));
                key(editor, Qt::Key_Return);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("05032024"));
                key(editor, Qt::Key_Return);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("CAMINO SA"));
                key(editor, Qt::Key_S, Qt::ControlModifier);
            });
            key(list, Qt::Key_Insert);
            QApplication::setActiveWindow(list);
            QTRY_VERIFY(list->isActiveWindow());
            child<QWidget>(list, "grdRecords")->setFocus();
            onShown("frmFormularioBrovenza", [&reopened](QWidget* editor) {
                reopened = child<QLineEdit>(editor, "txtImportador")->text() + u'|' +
                           child<QLineEdit>(editor, "txtFecha")->text();
                key(editor, Qt::Key_Escape);
            });
            key(list, Qt::Key_Return);
            QApplication::setActiveWindow(list);
            QTRY_VERIFY(list->isActiveWindow());
            child<QWidget>(list, "grdRecords")->setFocus();
            key(list, Qt::Key_P, Qt::ControlModifier);
            key(list, Qt::Key_Escape);
        });
        launch(QStringLiteral("Varios"), QStringLiteral("Solicitud Particular"));

        QCOMPARE(reopened, QStringLiteral("CAMINO SA|05/03/2024"));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.last().title, QStringLiteral("Atención"));
        const QStringList pdfs = pdfprobe::files(env_->pdfDir());
        QCOMPARE(pdfs.size(), 1);
        QVERIFY2(script.last().prompt.contains(QFileInfo(pdfs.first()).fileName()),
                 qPrintable(script.last().prompt));
        QCOMPARE(pdfprobe::pageSizes(pdfs.first()).size(), 1);
        QStringList words;
        for (const pdfprobe::Word& w : pdfprobe::words(pdfs.first()))
            words << w.text;
        QVERIFY2(words.contains(QStringLiteral("CAMINO")), qPrintable(words.join(u' ')));
        QVERIFY(words.contains(QStringLiteral("2024")));
        keepPdfPicture(pdfs.first(), QStringLiteral("road-brovel"));
    }

    // The private request row failing (its database gone), then again with the database back.
    void privateRequestRowAfterAFailedLaunch() {
        launchAfterAFailedLaunch(QStringLiteral("Formularios/db/database.mdb"),
                                 QStringLiteral("Solicitud Particular"),
                                 QStringLiteral("mnu_brovel"), "frmGrillaBrovenza");
    }

    // The Mercosur row: the launcher starts the installation's certificates program, in the
    // certificates folder of the data tree; there the clerk picks the Mercosur type, starts a
    // certificate, types one item and prints it with F12, to one PDF that holds what was typed.
    void mercosurRow() {
        firstStart();
        QString started, startedIn;
        Formularios::setIniciador([&](const QString& name, const QString& folder) {
            started = name;
            startedIn = folder;
            // The launcher finds the program beside itself.
            if (!QFileInfo(suite_->program(name)).isExecutable())
                return false;
            return startCertificates();
        });
        ui::DialogScript script;
        launch(QStringLiteral("Certificados"), QStringLiteral("Certif Origen - MERCOSUR"));
        QCOMPARE(started, QStringLiteral("Certificados"));
        QCOMPARE(QFileInfo(startedIn).canonicalFilePath(),
                 QFileInfo(env_->path(QStringLiteral("Formularios/FORMS/Certificados de Origen")))
                     .canonicalFilePath());
        QVERIFY2(script.shown().isEmpty(), qPrintable(prompts(script)));
        MDI& mdi = ui::defaultInstance<MDI>();
        QTRY_VERIFY_WITH_TIMEOUT(mdi.isVisible(), 10000);
        // The tests press the keys the poll reads themselves.
        mdi.Timer1->setEnabled(false);

        Gestion& menu = ui::defaultInstance<Gestion>();
        menu.activateWindow();
        menu.gridCamaras->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), menu.gridCamaras);
        QTest::keyClick(menu.gridCamaras, Qt::Key_Return);
        ui::FlexGrid* types = qobject_cast<ui::FlexGrid*>(QApplication::focusWidget());
        QVERIFY(types);
        QCOMPARE(types->Text(), QStringLiteral("Mercosur"));
        QTest::keyClick(types, Qt::Key_Return);
        ConsultaFormularios& list = ui::defaultInstance<ConsultaFormularios>();
        QTRY_VERIFY(list.isVisible());
        list.Cancela->setFocus();
        QTest::keyClick(list.Cancela, Qt::Key_Insert);
        frmPeticionInterno& name = ui::defaultInstance<frmPeticionInterno>();
        QVERIFY(QTest::qWaitForWindowActive(&name));
        name.txtInterno->setFocus();
        QTest::keyClicks(name.txtInterno, QStringLiteral("Limones de Tucuman"));
        QTest::keyClick(name.txtInterno, Qt::Key_Return);

        // The entry dialog gone, the main window is the clerk's again.
        mdi.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&mdi));
        mercosur::EditorMercosur* editor = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (editor = qobject_cast<mercosur::EditorMercosur*>(
                 shell::accesoEditor(shell::datosTipo(ModIni::gTipo).ventana).instancia())) &&
                editor->isVisible() && editor->activada(),
            10000);
        editor->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), editor->window());
        press(Qt::Key_PageDown);  // the goods
        QTRY_VERIFY(editor->NCM->isVisible());
        editor->NCM->setFocus();
        QTest::keyClicks(editor->NCM, QStringLiteral("0805.50.00"));
        editor->Denominacion->setFocus();
        QTest::keyClicks(editor->Denominacion, QStringLiteral("Limones frescos"));
        editor->Peso->setFocus();
        QTest::keyClicks(editor->Peso, QStringLiteral("900"));
        editor->cmbUnidades->setFocus();
        // Over the box's prompt ("Seleccione una unidad").
        QTest::keyClick(editor->cmbUnidades, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor->cmbUnidades, QStringLiteral("Kilogramos"));
        QTest::keyClick(editor->cmbUnidades, Qt::Key_Tab);  // the unit is checked on leaving
        editor->Valor->setFocus();
        QTest::keyClicks(editor->Valor, QStringLiteral("450"));
        QTest::mouseClick(editor->btnCarga, Qt::LeftButton);
        QTRY_COMPARE(editor->lvDetalles->itemCount(), 1);
        QVERIFY2(script.shown().isEmpty(), qPrintable(prompts(script)));

        script.answer(ui::vbOK);  // "Finalizó el proceso de impresión."
        testing::onNextModal([](QWidget*) {
            frmImpresora& dialog = ui::defaultInstance<frmImpresora>();
            dialog.Ok->setFocus();
            QTest::keyClick(dialog.Ok, Qt::Key_Return);
        });
        press(Qt::Key_F12);
        QTRY_COMPARE(script.shown().size(), 1);
        QCOMPARE(script.last().prompt, QStringLiteral("Finalizó el proceso de impresión."));

        const QStringList pdfs = pdfprobe::files(env_->pdfDir());
        QCOMPARE(pdfs.size(), 1);
        QCOMPARE(pdfprobe::pageSizes(pdfs.first()).size(), 1);
        // The item prints as one row of its goods box: number, code, goods, weight and unit,
        // value.
        QMap<QString, pdfprobe::Word> printed;
        for (const pdfprobe::Word& w : pdfprobe::words(pdfs.first()))
            printed.insert(w.text, w);
        QVERIFY(printed.contains(ModIni::gNroCertificado));
        const QStringList row = {QStringLiteral("0805.50.00"), QStringLiteral("Limones"),
                                 QStringLiteral("frescos"),    QStringLiteral("900"),
                                 QStringLiteral("KG"),         QStringLiteral("450")};
        for (const QString& word : row) {
            QVERIFY2(printed.contains(word), qPrintable(word));
            QVERIFY2(std::abs(printed[word].yMin - printed[row.first()].yMin) < 1,
                     qPrintable(word));
        }
        // Its text is drawn on the sheet: the picture of the page is dark along that row and
        // blank a line above it.
        const QString png = env_->path(QStringLiteral("mercosur"));
        pdfprobe::run(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                       QStringLiteral("-singlefile"), pdfs.first(), png});
        const QImage page(png + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        const double dpm = 100 / 25.4;
        const auto darkIn = [&page, dpm](double top, double bottom) {
            int dark = 0;
            for (int y = int(top * dpm); y <= int(bottom * dpm); ++y)
                for (int x = 0; x < page.width(); ++x)
                    dark += qGray(page.pixel(x, y)) < 160 ? 1 : 0;
            return dark;
        };
        const pdfprobe::Word& code = printed[row.first()];
        const double height = code.yMax - code.yMin;
        QVERIFY2(darkIn(code.yMin, code.yMax) > 100,
                 qPrintable(QString::number(darkIn(code.yMin, code.yMax))));
        QCOMPARE(darkIn(code.yMin - 2 * height, code.yMin - height), 0);
        if (!qEnvironmentVariableIsEmpty("COMEX_SCREENSHOTS")) {
            QDir().mkpath(QStringLiteral(COMEX_TEST_SCREENSHOT_DIR));
            QFile::copy(png + QStringLiteral(".png"),
                        QStringLiteral(COMEX_TEST_SCREENSHOT_DIR "/road-mercosur.png"));
        }
    }
};

QTEST_MAIN(TestRoadLauncher)
#include "tst_RoadLauncher.moc"
