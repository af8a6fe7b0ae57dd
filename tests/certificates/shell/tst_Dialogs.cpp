// The shared dialogs of the certificates program: print options, name and three-line entry,
// progress, and the control helper of the editors' boxes.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyleOptionButton>
#include <QtTest/QTest>

#include "ShellFixture.h"
#include "TestHelpers.h"
#include "mercosur/Certificados.h"
#include "mercosur/CertificadosComercio.h"
#include "printing/Printers.h"
#include "sgp/Certificado_SGP_A.h"
#include "shell/BarraEspera.h"
#include "shell/CertificateTypes.h"
#include "shell/ConsultaFormularios.h"
#include "shell/EditorRegistry.h"
#include "shell/ModIni.h"
#include "shell/Numbering.h"
#include "shell/Windows.h"
#include "shell/clsCtrl.h"
#include "shell/frmImpresora.h"
#include "shell/frmPeticionDatos.h"
#include "shell/frmPeticionInterno.h"
#include "ui/DialogScript.h"
#include "ui/ImageCombo.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/TabStrip.h"
#include "ui/Tag.h"
#include "ui/Twips.h"

namespace {

// While Pedir is running, this is the dialog it has open, which is how the callbacks reach its
// controls. Fetch it anew in each callback: the form is unloaded once Pedir has returned.
frmImpresora& impresora() {
    return ui::defaultInstance<frmImpresora>();
}

// A window with three boxes one below the other, each tied to a helper of its own. The tags tell
// the helpers how to treat the boxes: the first takes numbers, the second a code, and the third
// has no tag. The helper tests move between the first two.
class Boxes : public ui::Form {
public:
    Boxes() {
        resize(300, 200);
        for (int i = 0; i < 3; ++i) {
            box[i] = new QLineEdit(this);
            // The boxes start at heights 10, 40 and 70, so each leaves a gap of 6 to the next.
            box[i]->setGeometry(10, 10 + 30 * i, 200, 24);
            helper[i] = new clsCtrl(this);
            helper[i]->sLinkText(box[i]);
        }
        ui::setTag(box[0], QStringLiteral("#F6"));
        ui::setTag(box[1], QStringLiteral("#NCM"));
    }
    QLineEdit* box[3];
    clsCtrl* helper[3];
};

}  // namespace

// Runs each dialog inside a started program. A modal dialog blocks its caller, so its checks are
// handed to onNextModal before the call that opens it; message boxes are answered by a
// DialogScript set up beforehand. The dialogs that are not modal are shown and then driven
// directly with keys and clicks.
class TestDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void printDialogAcceptsAndReads();
    void everyPrintStartsFresh();
    void closingCountsAsCancel();
    void chosenOrientationShows();
    void pageRange_data();
    void pageRange();
    void leavingAPageBoxChecksIt();
    void nameDialogKeys();
    void headerBoxEntry_data();
    void headerBoxEntry();
    void formAEntryChoosesItsBox();
    void progressWindowDesign();
    void progressWindowPaintsOncePerFrame();
    void controlHelperKeypadAndColours();
    void controlHelperLeavingChecks();

private:
    std::unique_ptr<ShellFixture> f_;
};

void TestDialogs::init() {
    f_ = std::make_unique<ShellFixture>();
    // Set before the start so that the program comes up with it. The page range and keypad tests
    // count on the comma.
    f_->env().setDecimalSeparator(u',');
    QVERIFY(f_->start());
}

void TestDialogs::cleanup() {
    f_.reset();
}

void TestDialogs::printDialogAcceptsAndReads() {
    // Registered before Pedir is called, because Pedir returns only when the dialog has closed;
    // the callback works the dialog while that call is waiting.
    testing::onNextModal([](QWidget*) {
        frmImpresora& d = impresora();
        QVERIFY(d.Activo);
        QCOMPARE(d.PagDesde->text(), QStringLiteral("1"));
        // The last page offered is the page count given to Pedir, here 4.
        QCOMPARE(d.PagHasta->text(), QStringLiteral("4"));
        // The printer that prints when nothing is chosen shows, never an empty box.
        QVERIFY(d.cmbImpre->count() >= 1);
        QCOMPARE(d.cmbImpre->currentText(), printing::DefaultPrinter().deviceName);
        d.sldCopias->setValue(3);
        QCOMPARE(d.pnlcopias->text(), QStringLiteral("3"));
        d.sldIzq->setValue(2);
        d.PagHasta->setText(QStringLiteral("2"));
        // The last printer of the list; where there is just one, it is the default again.
        d.cmbImpre->setCurrentIndex(d.cmbImpre->count() - 1);
        d.Ok->click();
    });
    const OpcionesImpresion o = frmImpresora::Pedir(4);
    QVERIFY(!o.cancelado);
    QCOMPARE(o.copias, 3);
    QCOMPARE(o.izquierdo, 2);
    // The top margin was not touched and comes back with the design's 1, while the left one has
    // the 2 set above.
    QCOMPARE(o.superior, 1);
    QCOMPARE(o.desde, 1);
    QCOMPARE(o.hasta, 2);
    QVERIFY(!o.impresora.isEmpty());
    // Accepting leaves no form behind whose values the next print could pick up.
    QVERIFY(!ui::isLoaded<frmImpresora>());
}

void TestDialogs::everyPrintStartsFresh() {
    ui::DialogScript script;
    // Answers the message that follows the cancelled dialog.
    script.answer(ui::vbOK);
    QString elegida;
    testing::onNextModal([&elegida](QWidget*) {
        frmImpresora& d = impresora();
        // The second argument of Pedir(9, true) opens the dialog with its page boxes off; the next
        // call, without it, must have them on again.
        QVERIFY(!d.PagDesde->isEnabled());
        d.cmbImpre->setCurrentIndex(d.cmbImpre->count() - 1);
        elegida = d.cmbImpre->currentText();
        d.sldCopias->setValue(5);
        d.Cancela->click();
    });
    QVERIFY(frmImpresora::Pedir(9, true).cancelado);
    QCOMPARE(script.last().prompt, QStringLiteral("Impreción Cancelada."));
    QCOMPARE(script.last().icon, int(ui::vbInformation));

    // After a cancel the form is the design's again, with the printer, copies and margins the
    // clerk had chosen.
    bool fresh = false;
    // The findings go into a flag that is checked after Pedir. A failing check macro would leave
    // the callback early, before the click that closes the dialog.
    testing::onNextModal([&fresh, &elegida](QWidget*) {
        frmImpresora& d = impresora();
        fresh = d.Ok->isEnabled() && d.PagDesde->isEnabled() && d.sldIzq->isEnabled() &&
                d.opt(1)->isEnabled() && d.sldCopias->value() == 5 &&
                d.cmbImpre->currentText() == elegida && d.Activo &&
                d.height() == ui::twipsToPx(5625);
        // Changed only now, so the result below shows a value from this dialog beside the copies
        // and the printer kept from the cancelled one.
        d.sldSup->setValue(3);
        d.Ok->click();
    });
    const OpcionesImpresion hecha = frmImpresora::Pedir(2);
    QVERIFY(!hecha.cancelado);
    QVERIFY(fresh);
    QCOMPARE(hecha.copias, 5);
    QCOMPARE(hecha.superior, 3);
    QCOMPARE(hecha.impresora, elegida);

    // A print done, the next dialog starts from the design.
    bool design = false;
    testing::onNextModal([&design](QWidget*) {
        frmImpresora& d = impresora();
        // The 5 copies, the top margin of 3 and the chosen printer were used up by the finished
        // print; each is back at its default.
        design = d.sldCopias->value() == 1 && d.sldSup->value() == 1 &&
                 d.cmbImpre->currentText() == printing::DefaultPrinter().deviceName;
        d.Ok->click();
    });
    QVERIFY(!frmImpresora::Pedir(2).cancelado);
    QVERIFY(design);
}

void TestDialogs::closingCountsAsCancel() {
    ui::DialogScript script;
    script.answer(ui::vbOK);
    // Closing the window has to end like the Cancela button: the result is cancelled and the one
    // message appears.
    testing::onNextModal([](QWidget*) { impresora().close(); });
    QVERIFY(frmImpresora::Pedir(1).cancelado);
    QCOMPARE(script.shown().size(), 1);
}

// The clerk sees which orientation is chosen: the mark inside the chosen option's circle stands
// out from the empty circle of the other.
void TestDialogs::chosenOrientationShows() {
    // Both start equal, so if the callback never ran the difference is 0 and the test fails.
    int centre[2] = {-1, -1};
    testing::onNextModal([&centre](QWidget*) {
        frmImpresora& d = impresora();
        for (int i = 0; i < 2; ++i) {
            QRadioButton* o = d.opt(i);
            QStyleOptionButton look;
            look.initFrom(o);
            // The style is asked where it draws the circle, so the point does not depend on the
            // text or on the size of the option.
            const QRect circle =
                o->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &look, o);
            // qGray runs from 0 for black to 255 for white. Option 0 is the one chosen at the
            // start, so its centre has the dark mark and gives the lower number.
            centre[i] = qGray(o->grab().toImage().pixel(circle.center()));
        }
        d.Ok->click();
    });
    QVERIFY(!frmImpresora::Pedir(1).cancelado);
    // A dark mark at 40 beside an empty circle at 255 differs by 215 and passes; two circles that
    // look alike give about 0.
    QVERIFY2(centre[1] - centre[0] > 100,
             qPrintable(QStringLiteral("chosen %1, other %2").arg(centre[0]).arg(centre[1])));
}

// Each row has the two texts typed, whether each check accepts its box, and the texts left
// afterwards. The last page is 3 in all rows. A refused first page goes back to 1 and a refused
// last page to 3.
void TestDialogs::pageRange_data() {
    QTest::addColumn<QString>("desde");
    QTest::addColumn<QString>("hasta");
    QTest::addColumn<bool>("desdeOk");
    QTest::addColumn<bool>("hastaOk");
    QTest::addColumn<QString>("desdeAfter");
    QTest::addColumn<QString>("hastaAfter");
    QTest::newRow("within") << "2"
                            << "3" << true << true << "2"
                            << "3";
    // A last page beyond the end is no error: 7 becomes 3 without a message.
    QTest::newRow("above the last page is lowered") << "1"
                                                    << "7" << true << true << "1"
                                                    << "3";
    QTest::newRow("empty last") << "1"
                                << "" << true << false << "1"
                                << "3";
    QTest::newRow("first above last") << "4"
                                      << "3" << false << true << "1"
                                      << "3";
    QTest::newRow("first 0") << "0"
                             << "3" << false << true << "1"
                             << "3";
    QTest::newRow("negative first") << "-1"
                                    << "3" << false << true << "1"
                                    << "3";
    // With the comma as decimal separator a point is not part of a number, so both boxes are
    // refused.
    QTest::newRow("fractions") << "1.5"
                               << "2.5" << false << false << "1"
                               << "3";
    // Reading stops at the comma, so 2,5 passes as page 2, and the text stays as it was typed.
    QTest::newRow("a comma ends the number") << "1"
                                             << "2,5" << true << true << "1"
                                             << "2,5";
    // The first page is checked first: 2 is above 1, so it is refused and set to 1. The last page,
    // 1, then fits and is kept.
    QTest::newRow("last below first") << "2"
                                      << "1" << false << true << "1"
                                      << "1";
    // Here the first page passes and the refusal falls on the last one, whose 0 is no page; it
    // goes back to 3.
    QTest::newRow("last below first, first checked later") << "1"
                                                           << "0" << true << false << "1"
                                                           << "3";
}

void TestDialogs::pageRange() {
    QFETCH(QString, desde);
    QFETCH(QString, hasta);
    QFETCH(bool, desdeOk);
    QFETCH(bool, hastaOk);
    QFETCH(QString, desdeAfter);
    QFETCH(QString, hastaAfter);
    frmImpresora& d = impresora();
    // Pedir is not used here, so the test itself sets the tag in which the form keeps the number
    // of the last page.
    ui::setTag(d.PagHasta, QStringLiteral("3"));
    d.PagDesde->setText(desde);
    d.PagHasta->setText(hasta);
    ui::DialogScript script;
    // Each check shows at most one message, so two answers are enough for any row.
    for (int i = 0; i < 2; ++i) {
        script.answer(ui::vbOK);
    }
    // The order matters: the first page is checked against the last one as typed, before
    // validarHasta can correct it.
    QCOMPARE(d.validarDesde(), desdeOk);
    QCOMPARE(d.validarHasta(), hastaOk);
    QCOMPARE(d.PagDesde->text(), desdeAfter);
    QCOMPARE(d.PagHasta->text(), hastaAfter);
    // One message for each refused box: the row with fractions expects 2, the row within the range
    // 0.
    QCOMPARE(script.shown().size(), int(!desdeOk) + int(!hastaOk));
    if (!script.shown().isEmpty()) {
        QCOMPARE(script.last().prompt,
                 QStringLiteral("Debe especificar un número de página valido"));
        QCOMPARE(script.last().title, QStringLiteral("Cuadro de Dialogo"));
    }
    // Unloading gives the next row a form with the design's values.
    ui::unload<frmImpresora>();
}

void TestDialogs::leavingAPageBoxChecksIt() {
    ui::DialogScript script;
    script.answer(ui::vbOK);
    bool keptFocus = false;
    testing::onNextModal([&keptFocus](QWidget*) {
        frmImpresora& d = impresora();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        d.PagDesde->setFocus();
        // Page 4 lies beyond the 3 pages given to Pedir below.
        d.PagDesde->setText(QStringLiteral("4"));
        QTest::keyClick(d.PagDesde, Qt::Key_Tab);
        // A refused box is put back to 1 and keeps the focus, although Tab was pressed. The result
        // is noted here and checked once the dialog has closed.
        keptFocus =
            QApplication::focusWidget() == d.PagDesde && d.PagDesde->text() == QLatin1String("1");
        d.Ok->click();
    });
    QVERIFY(!frmImpresora::Pedir(3).cancelado);
    QCOMPARE(script.shown().size(), 1);
    QVERIFY(keptFocus);
}

void TestDialogs::nameDialogKeys() {
    // The type decides the numbers below: the first certificate of type 1 on a fresh tree is 1/1,
    // the next 1/2.
    ModIni::gTipo = 1;
    ui::defaultInstance<ConsultaFormularios>().Show();
    frmPeticionInterno& d = ui::defaultInstance<frmPeticionInterno>();
    d.Show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    d.txtInterno->setText(QStringLiteral("Primero"));
    d.Command1->setFocus();
    // Enter on the button and a click on it differ: Enter keeps the dialog for another name, the
    // click further down closes it.
    QTest::keyClick(d.Command1, Qt::Key_Return);
    // Enter on Aceptar: started, box emptied, the dialog stays.
    QTRY_COMPARE(ModIni::gNroCertificado, QStringLiteral("1/1"));
    QCOMPARE(ui::defaultInstance<mercosur::Certificados>().campoTexto(0),
             QStringLiteral("Primero"));
    QVERIFY(ui::isLoaded<frmPeticionInterno>());
    QCOMPARE(d.txtInterno->text(), QString());
    // A click starts the next and closes it; the list, closed meanwhile, was loaded for it.
    d.txtInterno->setText(QStringLiteral("Segundo"));
    d.Command1->click();
    QTRY_COMPARE(ModIni::gNroCertificado, QStringLiteral("1/2"));
    QTRY_VERIFY(!ui::isLoaded<frmPeticionInterno>());
    QCOMPARE(ui::defaultInstance<mercosur::Certificados>().campoTexto(0),
             QStringLiteral("Segundo"));
    QVERIFY(!ui::isLoaded<ConsultaFormularios>());
    // Esc starts nothing.
    frmPeticionInterno& again = ui::defaultInstance<frmPeticionInterno>();
    again.Show();
    QVERIFY(QTest::qWaitForWindowActive(&again));
    again.txtInterno->setFocus();
    QTest::keyClick(again.txtInterno, Qt::Key_Escape);
    QTRY_VERIFY(!ui::isLoaded<frmPeticionInterno>());
    // Still the number of the second certificate, so Esc has not used up another one.
    QCOMPARE(ModIni::gNroCertificado, QStringLiteral("1/2"));
}

void TestDialogs::headerBoxEntry_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("box");
    QTest::addColumn<QStringList>("lines");
    // The dialog asks for two or three lines depending on the type and the box. Box 3 takes two
    // lines for type 3 but three for type 10, and the length of the list tells the test which form
    // to expect.
    const QStringList three = {"Exportadora SA", "Av. Corrientes 1234", "Argentina"};
    QTest::newRow("exporters, box 1") << 1 << 1 << three;
    QTest::newRow("exporters, box 2") << 2 << 2 << three;
    QTest::newRow("exporters, box 3 in two lines")
        << 3 << 3 << QStringList{"Puerto de Rosario", "Argentina"};
    QTest::newRow("chamber, box 1") << 9 << 1 << three;
    QTest::newRow("chamber, box 3 in three lines") << 10 << 3 << three;
}

// Enter in a header box opens the entry dialog; its lines go back into that box, never into
// the name, and the focus goes on to the next box.
void TestDialogs::headerBoxEntry() {
    QFETCH(int, tipo);
    QFETCH(int, box);
    QFETCH(QStringList, lines);
    ModIni::gTipo = tipo;
    ModIni::IniciarCertificado(QStringLiteral("Embarque"));
    editors::EditorWindow* editor = nullptr;
    // The editor is looked up again on each try, because it may not exist yet when the certificate
    // has just been started.
    QTRY_VERIFY((editor = qobject_cast<editors::EditorWindow*>(
                     shell::accesoEditor(shell::datosTipo(tipo).ventana).instancia())) &&
                editor->activada());
    editor->TabCarga->setTab(0);
    QWidget* campo = editor->Campo(box);
    campo->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), campo);
    QTest::keyClick(campo, Qt::Key_Return);
    QTRY_VERIFY(ui::isLoaded<frmPeticionDatos>());
    frmPeticionDatos& d = ui::defaultInstance<frmPeticionDatos>();
    QTRY_VERIFY(d.isVisible());
    // The dialog must have opened in the form that fits the box, or the loop below would type into
    // a line that is not offered.
    QCOMPARE(d.tresLineas(), lines.size() == 3);
    QLineEdit* texts[] = {d.Text1, d.Text2, d.Text3};
    d.Text1->setFocus();
    for (int i = 0; i < lines.size(); ++i) {
        QTRY_COMPARE(QApplication::focusWidget(), texts[i]);
        if (i == 0) {
            QCOMPARE(ui::backColor(d.Text1), ui::kFocusColor);
        }
        // Selecting first makes the typed line replace whatever the dialog had already put there.
        texts[i]->selectAll();
        QTest::keyClicks(texts[i], lines.at(i));
        // Enter moves to the next line, and on the last one it closes the dialog. In the two-line
        // form that is already Text2.
        QTest::keyClick(texts[i], Qt::Key_Return);
    }
    QTRY_VERIFY(!ui::isLoaded<frmPeticionDatos>());
    // The lines are joined by CR LF with nothing after the last, so two lines leave a single break
    // and no empty third line.
    QCOMPARE(editor->campoTexto(box), lines.join(QStringLiteral("\r\n")));
    QCOMPARE(editor->campoTexto(0), QStringLiteral("Embarque"));
    QTRY_COMPARE(QApplication::focusWidget(), editor->Campo(box + 1));
}

void TestDialogs::formAEntryChoosesItsBox() {
    ModIni::gTipo = 4;
    ModIni::IniciarCertificado(QStringLiteral("x"));
    sgp::Certificado_SGP_A& editor = ui::defaultInstance<sgp::Certificado_SGP_A>();
    // The English boxes are on their own page: the clerk is there.
    QTRY_VERIFY(editor.activada());
    editor.TabCarga->setTab(2);
    frmPeticionDatos& d = ui::defaultInstance<frmPeticionDatos>();
    // The dialog is prepared by hand with the captions of the English exporter's box instead of
    // being opened by Enter in that box.
    d.Label1->setText(QStringLiteral("Exporter's"));
    d.Label2->setText(QStringLiteral("Bussiness name"));
    d.Label3->setText(QStringLiteral("Adress"));
    d.Show();
    // Names the editor that the lines are to go back to.
    d.formularioAbierto = QStringLiteral("Certificado_SGP_A");
    QVERIFY(QTest::qWaitForWindowActive(&d));
    d.Text1->setFocus();
    d.Text1->setText(QStringLiteral("A"));
    d.Text2->setText(QStringLiteral("B"));
    d.Text3->setText(QStringLiteral("C"));
    d.Text3->setFocus();
    QTest::keyClick(d.Text3, Qt::Key_Return);
    QTRY_VERIFY(!ui::isLoaded<frmPeticionDatos>());
    // The lines belong in box 6, the English exporter's box, and not in box 1. The focus then goes
    // to box 7, the one after it.
    QCOMPARE(editor.campoTexto(6), QStringLiteral("A\r\nB\r\nC"));
    QCOMPARE(editor.campoTexto(1), QString());
    QTRY_COMPARE(QApplication::focusWidget(), editor.Campo(7));
}

void TestDialogs::progressWindowDesign() {
    BarraEspera& b = ui::defaultInstance<BarraEspera>();
    QCOMPARE(b.lbl->text(), QStringLiteral("Por favor espere..."));
    QCOMPARE(b.Barra->maximum(), 100);
    b.Show();
    // The user cannot close it.
    b.close();
    // Lets whatever close() may have queued run, so the window is not found loaded merely because
    // its end was still waiting.
    QCoreApplication::processEvents();
    QVERIFY(ui::isLoaded<BarraEspera>());
    // The program itself can still remove the window: unload is not held back as close() is.
    ui::unload<BarraEspera>();
}

namespace {
// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        // The base filter lets the event through, so counting does not keep the widget from
        // painting.
        return QObject::eventFilter(watched, event);
    }
};
}  // namespace

// A long task moves the bar on every step; the bar is painted at most once per frame and ends
// showing the last step.
void TestDialogs::progressWindowPaintsOncePerFrame() {
    BarraEspera& b = ui::defaultInstance<BarraEspera>();
    b.Barra->setMaximum(20000);
    b.Show();
    // Waiting for the window to be on screen keeps its first paint out of the count and makes the
    // later ones real.
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    PaintCounter counter;
    b.Barra->installEventFilter(&counter);
    QElapsedTimer clock;
    clock.start();
    // The loop never returns to the event loop, so paints counted here come from Avanzar itself.
    for (int k = 1; k <= 20000; ++k) {
        b.Avanzar(k);
    }
    const qint64 elapsed = clock.elapsed();
    // A frame is taken as 16 ms. If the loop needs 100 ms, 100 / 16 + 2 allows 8 paints for its
    // 20000 steps; the 2 covers the first and the last.
    QVERIFY2(counter.paints <= elapsed / 16 + 2,
             qPrintable(QStringLiteral("%1 paints in %2 ms").arg(counter.paints).arg(elapsed)));
    // The last step may fall inside a frame already painted and be shown a little later, so the
    // value is waited for.
    QTRY_COMPARE(b.Barra->value(), 20000);
    // The counter lives on this function's stack, so it is taken off the bar before the window
    // goes.
    b.Barra->removeEventFilter(&counter);
    ui::unload<BarraEspera>();
}

void TestDialogs::controlHelperKeypadAndColours() {
    Boxes w;
    w.Show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.box[0]->setFocus();
    // The number box has a focus colour of its own; the code box, checked further down, gets the
    // ordinary one.
    QCOMPARE(ui::backColor(w.box[0]), ui::kNumericFocusColor);
    QTest::keyClick(w.box[0], Qt::Key_1);
    // The keypad's point stands for the decimal separator, so in a number box it types the comma
    // set in init().
    QTest::keyClick(w.box[0], Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(w.box[0], Qt::Key_5);
    QTest::keyClick(w.box[0], Qt::Key_Period);  // the main keyboard's point stays a point
    QCOMPARE(w.box[0]->text(), QStringLiteral("1,5."));
    // Puts a plain number back, so that Enter can leave the box without a message.
    w.box[0]->setText(QStringLiteral("1,5"));
    QTest::keyClick(w.box[0], Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), w.box[1]);
    QCOMPARE(ui::backColor(w.box[0]), ui::kWhite);
    QCOMPARE(ui::backColor(w.box[1]), ui::kFocusColor);
    // In the code box the keypad's point stays a point, because codes are written with points
    // whatever the decimal separator.
    QTest::keyClick(w.box[1], Qt::Key_Period, Qt::KeypadModifier);
    QCOMPARE(w.box[1]->text(), QStringLiteral("."));
    QTest::keyClick(w.box[1], Qt::Key_Up);
    QTRY_COMPARE(QApplication::focusWidget(), w.box[0]);
    // Going back with Up also selects the text, so typing would replace it.
    QCOMPARE(w.box[0]->selectedText(), QStringLiteral("1,5"));
    w.Unload();
}

void TestDialogs::controlHelperLeavingChecks() {
    Boxes w;
    w.Show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.box[1]->setFocus();
    // A comma in a code is turned into a point when the box is left, here 1806,32 into 1806.32,
    // with no message.
    w.box[1]->setText(QStringLiteral("1806,32"));
    QTest::keyClick(w.box[1], Qt::Key_Tab);
    QCOMPARE(w.box[1]->text(), QStringLiteral("1806.32"));

    ui::DialogScript script;
    // Cancel, not OK, is the answer tried here: the box becomes 0 and keeps the focus.
    script.answer(ui::vbCancel);
    w.box[0]->setFocus();
    w.box[0]->setText(QStringLiteral("12a"));
    QTest::keyClick(w.box[0], Qt::Key_Tab);
    QCOMPARE(script.shown().size(), 1);
    QCOMPARE(script.last().prompt,
             QStringLiteral("Solo se permiten valores numericos, o coloque 0 "));
    QCOMPARE(script.last().title, QStringLiteral("Edicion de datos..."));
    QCOMPARE(script.last().buttons, int(ui::vbOKCancel));
    QCOMPARE(w.box[0]->text(), QStringLiteral("0"));
    QCOMPARE(QApplication::focusWidget(), w.box[0]);
    // An empty number box may be left: no second message, and the focus moves on to the next box.
    w.box[0]->setText(QString());
    QTest::keyClick(w.box[0], Qt::Key_Tab);
    QCOMPARE(script.shown().size(), 1);
    QCOMPARE(QApplication::focusWidget(), w.box[1]);
    w.Unload();
}

QTEST_MAIN(TestDialogs)
#include "tst_Dialogs.moc"
