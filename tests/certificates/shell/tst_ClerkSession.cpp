// The certificates program as a new clerk uses it: the real editor windows reached through the
// menu, the list and the main window's key poll, keys typed where the focus is.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QWindow>
#include <QtTest/QTest>

#include "SaveCounter.h"
#include "ShellFixture.h"
#include "editorkit/NormsPanel.h"
#include "mercosur/Certificados.h"
#include "mercosur/CertificadosComercio.h"
#include "sgp/Certificado_SGP_A.h"
#include "shell/BarraEspera.h"
#include "shell/CertificateTypes.h"
#include "shell/ConsultaFormularios.h"
#include "shell/EditorRegistry.h"
#include "shell/Gestion.h"
#include "shell/MDI.h"
#include "shell/ModIni.h"
#include "shell/Numbering.h"
#include "shell/Windows.h"
#include "shell/frmPeticionDatos.h"
#include "shell/frmPeticionInterno.h"
#include "ui/DialogScript.h"
#include "ui/FlexGrid.h"
#include "ui/ImageCombo.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/TabStrip.h"

namespace {

// Lets what the keys queued (Tabs, deferred focus moves) run.
void settle() {
    // A handler run in one pass can queue further events, so a single pass might stop halfway
    // through a chain of focus moves. Five passes follow such a chain without waiting on the
    // clock.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
}

}  // namespace

// Each test function gets a program of its own: init() starts it on a fresh tree and cleanup()
// takes it down, so certificate numbers, loaded windows and focus do not carry over. The tests act
// through real key events and through press(), and compare saves() before and after a key instead
// of relying on its absolute value.
class TestClerkSession : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void enterEnterOpensTheFirstType();
    void shortcutsTypeNothingIntoTheEntryDialog_data();
    void shortcutsTypeNothingIntoTheEntryDialog();
    void insertInTheListLeavesTheNameEmpty();
    void everyControlReachesTheKeys_data();
    void everyControlReachesTheKeys();
    void enterInTheInvoiceBoxGoesToTheCode();
    void annexTabsPlaceTheFocus();
    void refusedSaveStillEndsThePrint();
    void formAKeepsWhatAnotherProgramStored();
    void savesLeaveTheKeyboardInTheEditor_data();
    void savesLeaveTheKeyboardInTheEditor();

private:
    // A new certificate of `tipo` opened as the list's "&Nueva Carga" opens it.
    editors::EditorWindow& openNew(int tipo, const QString& name);
    // A key typed where the focus is, then one tick of the main window's key poll.
    void press(Qt::Key key);
    // Valid only between init() and cleanup(), while saves_ is set.
    int saves() const { return saves_->count(); }
    // Members are destroyed in reverse order, which would take f_ down first; cleanup() therefore
    // resets the two by hand, the counter before the fixture.
    std::unique_ptr<SaveCounter> saves_;
    std::unique_ptr<ShellFixture> f_;
};

void TestClerkSession::init() {
    f_ = std::make_unique<ShellFixture>();
    QVERIFY(f_->start());
    // Made after the start, so a progress window shown while the program comes up is not counted.
    saves_ = std::make_unique<SaveCounter>();
    // Focus checks hold only in an active window, so no test begins before the main window is one.
    QVERIFY(QTest::qWaitForWindowActive(&f_->mdi()));
}

void TestClerkSession::cleanup() {
    // The counter goes while the program still stands, so the shutdown in the fixture's destructor
    // runs without the test's event filter.
    saves_.reset();
    f_.reset();
}

// Starts the certificate through ModIni, then waits until the editor for this type exists, reports
// itself activated and owns the active window. Only then do typed keys reach it. The reference
// stays good as long as that editor window does.
editors::EditorWindow& TestClerkSession::openNew(int tipo, const QString& name) {
    ModIni::gTipo = tipo;
    ModIni::IniciarCertificado(name);
    editors::EditorWindow* editor = nullptr;
    // On failure the QTRY macros execute a plain return, which does not compile in a function that
    // returns a reference. The lambda gives them a void function to leave; openNew itself carries
    // on, hence the assertion below.
    [&] {
        // The type's data name its window, and the registry hands out that window's instance. The
        // cast gives null while there is no instance or it is not an editor, so the wait goes on.
        QTRY_VERIFY((editor = qobject_cast<editors::EditorWindow*>(
                         shell::accesoEditor(shell::datosTipo(tipo).ventana).instancia())) &&
                    editor->activada());
    }();
    Q_ASSERT(editor);
    settle();
    editor->activateWindow();
    [&] { QTRY_COMPARE(QApplication::activeWindow(), editor->window()); }();
    return *editor;
}

// The fixture has stopped the key timer, so the tick is made by calling the handler directly.
// Whatever the poll does for the key is done by the time this returns, apart from events it
// queues; callers use settle() or a QTRY check for those. With no focus widget it fails the test
// and types nothing.
void TestClerkSession::press(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key);
    f_->mdi().Timer1_Timer();
}

void TestClerkSession::enterEnterOpensTheFirstType() {
    Gestion& menu = ui::defaultInstance<Gestion>();
    menu.gridCamaras->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), menu.gridCamaras);
    const QString chamber = menu.gridCamaras->Text();
    QCOMPARE(menu.gridCamaras->Row(), 0);
    // The types shown at start are those of the chamber the first grid stands on.
    const bool comercio = chamber == QStringLiteral("Cámara de Comercio");
    QCOMPARE(menu.gridComercio->isVisible(), comercio);
    QCOMPARE(menu.gridExportadores->isVisible(), !comercio);
    QTest::keyClick(menu.gridCamaras, Qt::Key_Return);
    // If the focus went to neither grid, types falls back to gridExportadores and the comparison
    // below fails.
    ui::FlexGrid* types = QApplication::focusWidget() == menu.gridComercio ? menu.gridComercio
                                                                           : menu.gridExportadores;
    QCOMPARE(QApplication::focusWidget(), types);
    QCOMPARE(types->Text(), QStringLiteral("Mercosur"));
    QTest::keyClick(types, Qt::Key_Return);
    // Mercosur is the first row of both grids but not the same type: 9 under Cámara de Comercio, 1
    // otherwise.
    QCOMPARE(ModIni::gTipo, comercio ? 9 : 1);
    QTRY_VERIFY(ui::defaultInstance<ConsultaFormularios>().isVisible());
}

void TestClerkSession::shortcutsTypeNothingIntoTheEntryDialog_data() {
    QTest::addColumn<int>("key");
    // Tells whether the key should take the entry dialog away or leave it open with its text.
    QTest::addColumn<bool>("closes");
    QTest::newRow("F11") << int(Qt::Key_F11) << false;
    QTest::newRow("F12") << int(Qt::Key_F12) << false;
    // Esc closes the dialog alone, the box left as it was and the editor open.
    QTest::newRow("Esc") << int(Qt::Key_Escape) << true;
}

// Opens the entry dialog from header box 1, leaves text in its first line and presses the key
// there. The key must not change the certificate's name in box 0, nor put anything into the
// dialog's lines.
void TestClerkSession::shortcutsTypeNothingIntoTheEntryDialog() {
    QFETCH(int, key);
    QFETCH(bool, closes);
    editors::EditorWindow& editor = openNew(1, QStringLiteral("Lote"));
    editor.TabCarga->setTab(0);
    editor.Campo(1)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), editor.Campo(1));
    QTest::keyClick(editor.Campo(1), Qt::Key_Return);
    QTRY_VERIFY(ui::isLoaded<frmPeticionDatos>() &&
                ui::defaultInstance<frmPeticionDatos>().isVisible());
    frmPeticionDatos& d = ui::defaultInstance<frmPeticionDatos>();
    d.Text1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), d.Text1);
    QTest::keyClicks(d.Text1, QStringLiteral("Exportadora"));
    ui::DialogScript script;
    // An answer held ready in case the key raises a question; the test does not require that one
    // appears.
    script.answer(ui::vbNo);
    press(static_cast<Qt::Key>(key));
    settle();
    QCOMPARE(editor.campoTexto(0), QStringLiteral("Lote"));
    if (closes) {
        QTRY_VERIFY(!ui::isLoaded<frmPeticionDatos>());
        // The line typed into the dialog is dropped, not written back to the box it was opened
        // from.
        QCOMPARE(editor.campoTexto(1), QString());
        QVERIFY(editor.isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), editor.Campo(1));
        return;
    }
    QVERIFY(ui::isLoaded<frmPeticionDatos>());
    // The typed line must be exactly as it was, and the two other lines still empty.
    QCOMPARE(d.Text1->text(), QStringLiteral("Exportadora"));
    QCOMPARE(d.Text2->text(), QString());
    QCOMPARE(d.Text3->text(), QString());
}

void TestClerkSession::insertInTheListLeavesTheNameEmpty() {
    ModIni::gTipo = 1;
    ConsultaFormularios& list = ui::defaultInstance<ConsultaFormularios>();
    list.Show();
    // The focus stands on the button, so the Insert key is seen by the poll from there, not from a
    // grid.
    list.Cancela->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), list.Cancela);
    press(Qt::Key_Insert);
    QTRY_VERIFY(ui::isLoaded<frmPeticionInterno>());
    settle();
    // The key that opened the dialog must leave nothing behind in its name box.
    QCOMPARE(ui::defaultInstance<frmPeticionInterno>().txtInterno->text(), QString());
}

void TestClerkSession::everyControlReachesTheKeys_data() {
    QTest::addColumn<int>("tipo");
    // The controls are found by object name, so these texts must match the names the editors set.
    QTest::addColumn<QString>("control");
    QTest::newRow("exporters, page box") << 1 << "txtPag";
    QTest::newRow("chamber, page box") << 9 << "txtPag";
    QTest::newRow("chamber, norm library button") << 9 << "BuscaDesc";
    QTest::newRow("chamber, apply text button") << 10 << "CargaDesc";
}

// F11 saves wherever the focus is in an editor.
void TestClerkSession::everyControlReachesTheKeys() {
    QFETCH(int, tipo);
    QFETCH(QString, control);
    editors::EditorWindow& editor = openNew(tipo, QStringLiteral("Teclas"));
    ui::DialogScript script;
    script.answer(ui::vbOK);  // the norms page of a certificate without items says so
    editor.TabCarga->setTab(2);
    settle();
    // The box raised by opening the page is used up here. The same count after F11 shows that the
    // save raised no further one.
    QCOMPARE(script.shown().size(), 1);
    auto* target = editor.findChild<QWidget*>(control);
    QVERIFY(target);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    // Opening the editor and changing its page may already have saved, so only the difference
    // counts.
    const int before = saves();
    press(Qt::Key_F11);
    QCOMPARE(saves(), before + 1);
    QCOMPARE(script.shown().size(), 1);
}

void TestClerkSession::enterInTheInvoiceBoxGoesToTheCode() {
    for (int tipo : {1, 9}) {
        // The cast is unchecked: openNew has only made sure of an EditorWindow, so the types in
        // this loop must be ones whose editor derives from EditorMercosur.
        auto& editor = static_cast<mercosur::EditorMercosur&>(openNew(tipo, "Factura"));
        editor.TabCarga->setTab(0);
        settle();
        editor.Campo(7)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), editor.Campo(7));
        // The items page tells that it has no items yet; nothing asks for a code.
        ui::DialogScript script;
        // Three answers are an upper limit, not an expected count; the loop further down looks
        // only at what the boxes said.
        for (int i = 0; i < 3; ++i) {
            script.answer(ui::vbOK);
        }
        QTest::keyClick(editor.Campo(7), Qt::Key_Return);
        QTRY_COMPARE(editor.TabCarga->Tab(), 1);
        settle();
        QCOMPARE(QApplication::focusWidget(), editor.NCM);
        for (const ui::ShownDialog& shown : script.shown()) {
            QVERIFY2(shown.prompt != QLatin1String("Debe ingresar un valor NCM"),
                     "a code was asked for");
        }
        editor.Unload();
        // The next type may open only when the focused window is no longer an editor, or its keys
        // could still go to this one.
        QTRY_VERIFY(!shell::ventanaConFoco() ||
                    !qobject_cast<editors::EditorWindow*>(shell::ventanaConFoco()));
    }
}

void TestClerkSession::annexTabsPlaceTheFocus() {
    auto& editor = static_cast<mercosur::Certificados&>(openNew(1, QStringLiteral("Anexos")));
    editor.TabCarga->setTab(3);
    editor.TabAnexos->setTab(4);
    settle();
    editor.FechaFac->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), editor.FechaFac);
    // Enter in the date box leads from annex tab 4 to tab 5 and on to its Ok button.
    QTest::keyClick(editor.FechaFac, Qt::Key_Return);
    QCOMPARE(editor.TabAnexos->Tab(), 5);
    settle();
    QCOMPARE(QApplication::focusWidget(), editor.Ok);
    // Letters typed on the button must not find their way into a text box; the name in box 0 is
    // the one checked.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("xyz"));
    QCOMPARE(editor.campoTexto(0), QStringLiteral("Anexos"));

    // A double click on an annex tab puts the focus on its first box.
    QTabBar* bar = editor.TabAnexos->tabBar();
    // The first click selects the tab as the start of a real double click does; the double click
    // then has to move the focus into the page.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QTest::mouseDClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(editor.TabAnexos->Tab(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), editor.ADescrip);
}

void TestClerkSession::refusedSaveStillEndsThePrint() {
    auto& editor = static_cast<mercosur::Certificados&>(openNew(1, QStringLiteral("Rechazo")));
    editor.TabCarga->setTab(4);
    settle();
    // A text that is no number, so the save that F12 makes before printing is refused.
    mercosur::Certificados::setTexto(editor.ValorFOB, QStringLiteral("doce"));
    ui::DialogScript script;
    // One answer for the refusal and one for the message that ends the print, in that order.
    script.answer(ui::vbOK);
    script.answer(ui::vbOK);
    const int before = saves();
    editor.Imprime->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), editor.Imprime);
    press(Qt::Key_F12);
    QCOMPARE(script.shown().size(), 2);
    QCOMPARE(script.shown().at(0).prompt,
             QStringLiteral("Solo se permiten valores numericos, o coloque 0 "));
    QCOMPARE(script.shown().at(1).prompt, QStringLiteral("Finalizó el proceso de impresión."));
    // The refusal comes before the progress window is shown, so the count does not move.
    QCOMPARE(saves(), before);
}

// A Form A that inbox import or another program stored keeps every box through F11 and the
// Insert key's save, and its print asks for goods instead of writing anything.
void TestClerkSession::formAKeepsWhatAnotherProgramStored() {
    f_->exec(
        "INSERT INTO FORMULARIOA (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, FECHA, CAMPO_1, "
        "CAMPO_2, CAMPO_3, CAMPO_5, PAIS_PRODUCIDO) VALUES ('4/3', 4, 'Importado', "
        "'2026-03-05', 'uno', 'dos', 'tres', 'cinco', 'Argentina')");
    // Joining with || gives NULL as soon as one column is NULL. The text is therefore non-empty
    // only if every column is filled, and one comparison covers all six.
    const QString stored = QStringLiteral(
        "SELECT DESCRIPCION || CAMPO_1 || CAMPO_2 || CAMPO_3 || CAMPO_5 || PAIS_PRODUCIDO "
        "FROM FORMULARIOA WHERE NRO_CERTIFICADO = '4/3'");
    const QString before = f_->scalar(stored).toString();
    QVERIFY(!before.isEmpty());
    ModIni::gTipo = 4;
    ui::DialogScript script;
    script.answer(ui::vbOK);  // each page set without goods says so on opening
    script.answer(ui::vbOK);
    shell::abrirEditor(4, true, QStringLiteral("4/3"), QString());
    sgp::Certificado_SGP_A& editor = ui::defaultInstance<sgp::Certificado_SGP_A>();
    QTRY_VERIFY(editor.isVisible() && editor.activada());
    QCOMPARE(editor.campoTexto(3), QStringLiteral("tres"));
    editor.Campo(1)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), editor.Campo(1));
    press(Qt::Key_F11);
    press(Qt::Key_Insert);
    // Either outcome means that Insert has left the stored certificate: the window is gone, or it
    // stands there with an empty name.
    QTRY_VERIFY(!ui::isLoaded<sgp::Certificado_SGP_A>() ||
                ui::defaultInstance<sgp::Certificado_SGP_A>().campoTexto(0).isEmpty());
    QCOMPARE(f_->scalar(stored).toString(), before);
    // Fetched again because the instance used above may have been unloaded by the Insert key.
    sgp::Certificado_SGP_A& next = ui::defaultInstance<sgp::Certificado_SGP_A>();
    QTRY_VERIFY(next.isVisible());
    // Openings have used some of the answers already, so the print's boxes are counted from here:
    // the one at index shown is its first.
    const qsizetype shown = script.shown().size();
    script.answer(ui::vbOK).answer(ui::vbOK).answer(ui::vbOK);
    next.Imprime->click();
    QCOMPARE(script.shown().size(), shown + 3);
    QCOMPARE(script.shown().at(shown).prompt,
             QStringLiteral("El certificado esta incompleto, Verifique!"));
    QCOMPARE(script.last().prompt, QStringLiteral("Finalizó el proceso de impresión."));
    // Neither the saves nor the print may add a second row under the same number.
    QCOMPARE(f_->count("SELECT COUNT(*) FROM FORMULARIOA WHERE NRO_CERTIFICADO = '4/3'"), 1);
}

void TestClerkSession::savesLeaveTheKeyboardInTheEditor_data() {
    QTest::addColumn<int>("tipo");
    QTest::newRow("exporters") << 1;
    QTest::newRow("chamber of commerce") << 9;
}

// Every save (F11, a change of page) shows the progress window; it never takes the keyboard, so
// the keys stay in the editor and no box is checked on the way: round after round of saves from
// the empty code box, the page keys and F11 act, and nothing asks for a code.
void TestClerkSession::savesLeaveTheKeyboardInTheEditor() {
    QFETCH(int, tipo);
    auto& editor = static_cast<mercosur::EditorMercosur&>(openNew(tipo, QStringLiteral("Foco")));
    editor.TabCarga->setTab(1);
    settle();
    // One item, so that the norms page has a row to show.
    editor.NCM->setText(QStringLiteral("0201.30.00"));
    editor.Denominacion->setText(QStringLiteral("Carne bovina"));
    editor.Peso->setText(QStringLiteral("10"));
    editor.cmbUnidades->setEditText(QStringLiteral("Kilogramos"));
    bool refused = false;
    // setEditText does not leave the box, so the check that leaving would run is called by hand;
    // it takes the flag by reference.
    editor.cmbUnidades_Validate(refused);
    editor.Valor->setText(QStringLiteral("100"));
    editor.btnCarga_Click();
    // Loading the item empties the code box, which also gives the rounds below their starting
    // state.
    QVERIFY(editor.NCM->text().isEmpty());
    editor.NCM->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), editor.NCM);

    // Counts the progress window's showings from here on, so the total at the end needs no
    // starting value, unlike saves().
    struct Watch : QObject {
        int barShown = 0;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show && watched == &ui::defaultInstance<BarraEspera>()) {
                ++barShown;
            }
            return false;
        }
    } watch;
    ui::defaultInstance<BarraEspera>().installEventFilter(&watch);
    QStringList focusWindows;
    // Records each change of the focus window, even one that is undone before the next check,
    // which comparing focusWindow() alone would miss. With watch as context the connection ends
    // together with it.
    connect(qApp, &QGuiApplication::focusWindowChanged, &watch,
            [&focusWindows](QWindow* w) { focusWindows << (w ? w->objectName() : QString()); });
    ui::DialogScript script;  // any message box stops the test with its text
    QWindow* frame = editor.window()->windowHandle();
    for (int round = 0; round < 10; ++round) {
        // From page 1 the keys lead to 1, 2, 1, 1, 0 and 1, so a round ends where it began and
        // both neighbouring pages are visited. A new order must keep that balance, or the check
        // after the loop fails.
        for (Qt::Key key : {Qt::Key_F11, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_F11,
                            Qt::Key_PageUp, Qt::Key_PageDown}) {
            const int savesBefore = saves();
            const int pageBefore = editor.TabCarga->Tab();
            press(key);
            settle();
            QCOMPARE(QGuiApplication::focusWindow(), frame);
            QVERIFY2(focusWindows.isEmpty(), qPrintable(focusWindows.join(u',')));
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus && editor.isAncestorOf(focus));
            if (key == Qt::Key_F11) {
                // Exactly one more: a key seen both by the box and by the poll would save twice.
                QCOMPARE(saves(), savesBefore + 1);
            } else {
                QCOMPARE(editor.TabCarga->Tab(), pageBefore + (key == Qt::Key_PageDown ? 1 : -1));
                // The focus must have moved along to the page now shown, not stayed on a box of
                // the page left.
                QVERIFY2(editor.TabCarga->currentWidget()->isAncestorOf(focus),
                         qPrintable(focus->objectName()));
            }
        }
        // Back to the empty code box for the next round.
        QCOMPARE(editor.TabCarga->Tab(), 1);
        editor.NCM->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), editor.NCM);
    }
    // Ten rounds of six keys, each key showing the window once: 10 * 6 = 60.
    QCOMPARE(watch.barShown, 60);
    QVERIFY(script.shown().isEmpty());
}

// QTEST_MAIN creates the QApplication the windows need and runs the slots. The moc file is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestClerkSession)
#include "tst_ClerkSession.moc"
