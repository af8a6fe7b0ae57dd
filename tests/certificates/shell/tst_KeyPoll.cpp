// The main window's key poll beside the windows' own key handling: one action per key press.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "SaveCounter.h"
#include "ShellFixture.h"
#include "editorkit/EditorWindow.h"
#include "mercosur/Certificados.h"
#include "mercosur/CertificadosComercio.h"
#include "shell/CertificateTypes.h"
#include "shell/ConsultaFormularios.h"
#include "shell/EditorRegistry.h"
#include "shell/Gestion.h"
#include "shell/MDI.h"
#include "shell/ModIni.h"
#include "shell/Numbering.h"
#include "shell/Windows.h"
#include "ui/DialogScript.h"
#include "ui/FlexGrid.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/TabStrip.h"
#include "ui/Timer.h"

// Sends one key press to the focused widget, lets the window handle it, then runs the main
// window's poll, and checks that the two together act once. The effects are read from the save
// counter, the dialog script, the number in ModIni and the counters in the database. Most tests
// begin with openNew, which leaves the focus in an editor box, and go on with press, which needs a
// focused widget.
class TestKeyPoll : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void f11SavesOnce();
    void f12SelectsTheFormBPrintTab();
    void escapeAsksOnce_data();
    void escapeAsksOnce();
    void insertSavesAndStartsTheNextCertificate();
    void insertBeforeAnyTypeOnlyCloses();
    void insertInTheListAsksTheNameOnce();
    void f6TogglesTheNormListOfItsType();
    void keysTypedIntoAModalWindowAreLeftToIt();
    void theTimerPollsByItself();

private:
    // Opens a new certificate of `tipo` in its editor and gives header box 1 the focus.
    ui::Form& openNew(int tipo, const QString& name);
    int saves() const { return saves_->count(); }
    std::unique_ptr<SaveCounter> saves_;
    void press(Qt::Key key);
    std::unique_ptr<ShellFixture> f_;
};

void TestKeyPoll::init() {
    f_ = std::make_unique<ShellFixture>();
    QVERIFY(f_->start());
    // Created once the program is running, so the count starts after start-up.
    saves_ = std::make_unique<SaveCounter>();
    QVERIFY(QTest::qWaitForWindowActive(&f_->mdi()));
}

// The counter goes before the fixture, the reverse of init. Left to the member destructors the
// fixture would go first, as it is declared last.
void TestKeyPoll::cleanup() {
    saves_.reset();
    f_.reset();
}

ui::Form& TestKeyPoll::openNew(int tipo, const QString& name) {
    // The type has to be set before IniciarCertificado, which takes no type argument and numbers
    // the certificate under it.
    ModIni::gTipo = tipo;
    ModIni::IniciarCertificado(name);
    const shell::AccesoEditor acceso = shell::accesoEditor(shell::datosTipo(tipo).ventana);
    ui::Form* editor = acceso.instancia();
    // The QTRY macros leave by a plain return, which a function returning a reference cannot
    // contain, hence the lambdas. A failure is recorded but ends just the lambda, and openNew
    // carries on.
    [&] { QTRY_VERIFY(editor->isVisible()); }();
    editor->activateWindow();
    [&] { QTRY_COMPARE(QApplication::activeWindow(), editor->window()); }();
    QWidget* box = shell::controlDe(editor, QStringLiteral("Campo1"));
    box->setFocus();
    [&] { QTRY_COMPARE(QApplication::focusWidget(), box); }();
    return *editor;
}

// The order matters: the window's own handler sees the key first and the poll follows at once, so
// a key acted on by both shows up as a double effect.
void TestKeyPoll::press(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key);
    f_->mdi().Timer1_Timer();
}

void TestKeyPoll::f11SavesOnce() {
    openNew(1, "Uno");
    const int before = saves();  // the editor saves as it opens on its first page
    press(Qt::Key_F11);
    QCOMPARE(saves(), before + 1);
    // The second press must save again, which shows that the poll does not take it for a repeat of
    // the first.
    press(Qt::Key_F11);
    QCOMPARE(saves(), before + 2);
}

void TestKeyPoll::f12SelectsTheFormBPrintTab() {
    auto& editor = static_cast<editors::EditorWindow&>(openNew(5, "Solicitud"));
    QCOMPARE(editor.TabCarga->Tab(), 0);
    press(Qt::Key_F12);
    QCOMPARE(editor.TabCarga->Tab(), 2);
    // Compared with 0 and not with an earlier count, so neither opening this editor nor F12 may
    // save.
    QCOMPARE(saves(), 0);
}

void TestKeyPoll::escapeAsksOnce_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("no") << int(ui::vbNo);
    QTest::newRow("yes") << int(ui::vbYes);
}

void TestKeyPoll::escapeAsksOnce() {
    QFETCH(int, answer);
    openNew(2, "Dos");
    const int before = saves();
    ui::DialogScript script;
    script.answer(answer);
    press(Qt::Key_Escape);
    QCOMPARE(script.shown().size(), 1);
    QCOMPARE(script.last().prompt, QStringLiteral("¿Está seguro que desea cancelar la operación?"));
    QCOMPARE(script.last().title, QStringLiteral("Cancelar carga"));
    QCOMPARE(saves(), before);
    // No keeps the editor loaded. Yes unloads it, which is waited for, and brings back the list.
    if (answer == ui::vbNo) {
        QVERIFY(ui::isLoaded<mercosur::Certificados>());
    } else {
        QTRY_VERIFY(!ui::isLoaded<mercosur::Certificados>());
        QVERIFY(ui::defaultInstance<ConsultaFormularios>().isVisible());
    }
}

void TestKeyPoll::insertSavesAndStartsTheNextCertificate() {
    ui::Form& first = openNew(10, "Primero");
    QCOMPARE(ModIni::gNroCertificado, QStringLiteral("10/1"));
    const int before = saves();
    press(Qt::Key_Insert);
    QCOMPARE(f_->scalar("SELECT DESCRIPCION FROM CERTIFICADOS WHERE NRO_CERTIFICADO = '10/1'")
                 .toString(),
             QStringLiteral("Primero"));
    // One save for the certificate being left; opening the next one adds none.
    QCOMPARE(saves(), before + 1);
    QCOMPARE(ModIni::gNroCertificado, QStringLiteral("10/2"));
    QVERIFY(ui::isLoaded<mercosur::CertificadosComercio>());
    auto& next = ui::defaultInstance<mercosur::CertificadosComercio>();
    // Just the addresses are compared; nothing is read through the reference to the earlier
    // editor.
    QVERIFY(&next != &first);
    QVERIFY(next.isVisible());
    QCOMPARE(next.lblTitulo->text(),
             QStringLiteral("Cámara de Comercio - Certificado de Origen República de Bolivia"));
    QCOMPARE(next.campoTexto(0), QString());
    QCOMPARE(next.campoTag(0), QString());
}

// The test sets no type, so there is nothing to number: the current number stays empty, the
// counters still add up to 0 and no editor opens.
void TestKeyPoll::insertBeforeAnyTypeOnlyCloses() {
    Gestion& menu = ui::defaultInstance<Gestion>();
    menu.gridCamaras->setFocus();
    press(Qt::Key_Insert);
    QCOMPARE(ModIni::gNroCertificado, QString());
    QCOMPARE(f_->count("SELECT SUM(ULTIMO_NRO_EMITIDO) FROM TIPO_CERTIFICADOS"), 0);
    QVERIFY(!ui::isLoaded<mercosur::Certificados>());
}

void TestKeyPoll::insertInTheListAsksTheNameOnce() {
    // With a type set, the poll would have something to number, so the zero sum below is a real
    // check.
    ModIni::gTipo = 1;
    ConsultaFormularios& list = ui::defaultInstance<ConsultaFormularios>();
    list.Show();
    list.Cancela->setFocus();
    press(Qt::Key_Insert);
    // The list's own Insert asked the name; the poll took no number behind its back.
    QVERIFY(ui::isLoaded<ConsultaFormularios>());
    QVERIFY(!ui::isLoaded<mercosur::Certificados>());
    QCOMPARE(f_->count("SELECT SUM(ULTIMO_NRO_EMITIDO) FROM TIPO_CERTIFICADOS"), 0);
}

void TestKeyPoll::f6TogglesTheNormListOfItsType() {
    auto& editor = static_cast<mercosur::Certificados&>(openNew(1, "Con normas"));
    // isHidden looks at the list's own hidden state, whereas isVisible would also depend on its
    // parents.
    QVERIFY(editor.lvDescrip->isHidden());
    press(Qt::Key_F6);
    QVERIFY(!editor.lvDescrip->isHidden());
    press(Qt::Key_F6);
    QVERIFY(editor.lvDescrip->isHidden());

    openNew(4, "Formulario A");
    press(Qt::Key_F6);
    // F6 in a type 4 editor must not open the list of the type 1 window. That window may be
    // unloaded, so this is tested before its instance is used.
    QVERIFY(!ui::isLoaded<mercosur::Certificados>() ||
            ui::defaultInstance<mercosur::Certificados>().lvDescrip->isHidden());
}

void TestKeyPoll::keysTypedIntoAModalWindowAreLeftToIt() {
    openNew(3, "Tres");
    const int before = saves();
    QDialog dialog(&f_->mdi());
    auto* box = new QLineEdit(&dialog);
    dialog.setModal(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Insert);
    QTest::keyClick(box, Qt::Key_F11);
    // Two polls run while the dialog is open and a third after it has closed, so the keys must be
    // neither acted on at once nor remembered for later.
    f_->mdi().Timer1_Timer();
    f_->mdi().Timer1_Timer();
    dialog.close();
    QTRY_VERIFY(!dialog.isVisible());
    f_->mdi().Timer1_Timer();
    QCOMPARE(ModIni::gNroCertificado, QStringLiteral("3/1"));
    QCOMPARE(saves(), before);
}

void TestKeyPoll::theTimerPollsByItself() {
    ModIni::gTipo = 9;
    ui::defaultInstance<Gestion>().gridCamaras->setFocus();
    f_->mdi().Timer1->setEnabled(true);
    // press is avoided here because it polls by hand. QTRY_VERIFY keeps the event loop running,
    // which lets Timer1 fire by itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
    QTRY_VERIFY(ui::isLoaded<mercosur::CertificadosComercio>());
    QCOMPARE(ModIni::gNroCertificado, QStringLiteral("9/1"));
}

QTEST_MAIN(TestKeyPoll)
#include "tst_KeyPoll.moc"
