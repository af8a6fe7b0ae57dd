// The Mercosur - Andean Community certificate editor (type 8) driven through the program as a
// clerk drives it, on a real certificates database.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "AladiFixture.h"
#include "LayoutCheck.h"
#include "TestHelpers.h"
#include "TypedNumberCases.h"
#include "aladi/Certificado_CAN.h"
#include "editorkit/NormsPanel.h"
#include "shell/Gestion.h"
#include "shell/MDI.h"
#include "shell/ModIni.h"
#include "ui/ImageCombo.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/TabStrip.h"
#include "ui/Tag.h"

namespace {

// These prompts are compared whole, so the trailing blank in kNoNumero counts. None contains a
// bar, and numeroControladoEsElGuardado relies on that to tell a message from stored numbers.
const QString kCero = QStringLiteral("El Peso o Cantidad, no puede ser cero.");
const QString kValorCero = QStringLiteral("El Valor FOB, no puede ser cero.");
const QString kNoNumero = QStringLiteral("Solo se permiten valores numericos, o coloque 0 ");

// A run of one letter makes a cut visible by length alone: 60 characters must come back as x(40)
// and x(20).
QString x(int n) {
    return QString(n, QLatin1Char('x'));
}

// The cast is unchecked, so it holds only for a window opened as type 8. Tests that need the
// header boxes, the title or the observations go through it; the others stay with the base class.
Certificado_CAN& comoCan(aladi::EditorItemsNormas& w) {
    return static_cast<Certificado_CAN&>(w);
}

}  // namespace

// Qt Test runs init and cleanup around each test function and each data row, so every case works
// on its own fixture. Most tests drive the window's controls and then read the rows back from the
// database, because what is stored matters as much as what is shown.
class TestCertificadoCAN : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void nuevoNoGuardaHastaElPrimerGuardado();
    void f11DejaElFocoEnLaCaja();
    void cortesConPesoValorYUnidad_data();
    void cortesConPesoValorYUnidad();
    void numeroControladoEsElGuardado_data();
    void numeroControladoEsElGuardado();
    void cancelarBorraLaUnidad();
    void modificarYEliminar();
    void guardarYReabrir();
    void enterRecorreLosCamposDelItem();
    void disenoYCaptura();

private:
    // Owned here and alive only between init and cleanup; references to windows taken from it must
    // not outlive the test.
    std::unique_ptr<AladiFixture> f_;
};

void TestCertificadoCAN::init() {
    f_ = std::make_unique<AladiFixture>();
    // Set before a test opens its editor, since the expected texts depend on it: a weight stored
    // as 12.5 is shown as 12,5.
    f_->shell().env().setDecimalSeparator(QLatin1Char(','));
    // Keyboard focus exists only in an active window, and many tests compare focusWidget. If this
    // check fails, Qt Test skips the test function instead of letting it fail later on focus.
    QVERIFY(QTest::qWaitForWindowActive(&f_->shell().mdi()));
}

void TestCertificadoCAN::cleanup() {
    // The next case again expects number 8/1 and empty tables, so nothing of this fixture may
    // carry over.
    f_.reset();
}

// The window opens on its header, so opening saves nothing; the first save writes the row of
// CERTIFICADOS_CAN. The exporter's date starts as today and must be a date to leave the box.
void TestCertificadoCAN::nuevoNoGuardaHastaElPrimerGuardado() {
    ui::DialogScript script;
    Certificado_CAN& w = comoCan(f_->nuevo(8, QStringLiteral("Andino 1")));
    // The number, type 8 and then 1, is already assigned on opening, although the count below
    // shows that no row exists yet.
    QCOMPARE(ModIni::gNroCertificado, QStringLiteral("8/1"));
    QCOMPARE(w.lblTitulo->text(), QStringLiteral("Certificado CAN"));
    QCOMPARE(w.TabCarga->Tab(), 0);
    const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    QCOMPARE(w.campoTexto(7), hoy);
    QCOMPARE(f_->shell().count("SELECT COUNT(*) FROM CERTIFICADOS_CAN"), 0);

    w.Campo(7)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), w.Campo(7));
    // The text has the form of a date, but February has no 31st, so a check of the pattern alone
    // would let it through.
    w.setCampoTexto(7, QStringLiteral("31/02/2004"));
    // The answer has to be queued before the key is pressed, because the message comes up while
    // the key is being handled.
    script.answer(ui::vbOK);
    QTest::keyClick(w.Campo(7), Qt::Key_Return);
    asentar();
    QCOMPARE(script.last().prompt, QStringLiteral("Ingrese una fecha valida!"));
    QCOMPARE(QApplication::focusWidget(), w.Campo(7));
    // F11 while the box still holds the impossible date stores nothing.
    script.answer(ui::vbOK);
    f_->pulsar(Qt::Key_F11);
    asentar();
    // One message came from Enter and one from F11; the script keeps counting over the whole test.
    QCOMPARE(script.shown().size(), 2);
    QCOMPARE(script.last().prompt, QStringLiteral("Ingrese una fecha valida!"));
    QCOMPARE(f_->shell().count("SELECT COUNT(*) FROM CERTIFICADOS_CAN"), 0);
    // A short date is accepted and kept as typed: CAMPO_7 must read 1/2/04, not a normalised form.
    // FECHA is a separate column that holds today's date in ISO form.
    w.setCampoTexto(7, QStringLiteral("1/2/04"));
    f_->pulsar(Qt::Key_F11);
    // The comparison is retried until it matches or times out. Joining with || gives null as soon
    // as one column is null, so a single missing value fails the whole text.
    QTRY_COMPARE(f_->shell()
                     .scalar("SELECT COD_TIPO || '|' || DESCRIPCION || '|' || CAMPO_7 || '|' || "
                             "FECHA FROM CERTIFICADOS_CAN WHERE NRO_CERTIFICADO = '8/1'")
                     .toString(),
                 QStringLiteral("8|Andino 1|1/2/04|") + QDate::currentDate().toString(Qt::ISODate));
    // The header goes to this type's own table and leaves CERTIFICADOS empty.
    QCOMPARE(f_->shell().count("SELECT COUNT(*) FROM CERTIFICADOS"), 0);
    QCOMPARE(script.shown().size(), 2);
}

// F11 in the last header box saves and leaves the clerk where they were typing.
void TestCertificadoCAN::f11DejaElFocoEnLaCaja() {
    Certificado_CAN& w = comoCan(f_->nuevo(8, QStringLiteral("Foco")));
    w.Obs->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.Obs));
    QTest::keyClicks(w.Obs, QStringLiteral("nota"));
    f_->pulsar(Qt::Key_F11);
    asentar();
    QTRY_COMPARE(f_->shell().count("SELECT COUNT(*) FROM CERTIFICADOS_CAN"), 1);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.Obs));
    // The keys go to whichever control has the focus, not to Obs by name. Had the save moved the
    // focus or selected the text, the result would not be "nota mas".
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" mas"));
    QCOMPARE(w.Obs->Text(), QStringLiteral("nota mas"));
}

void TestCertificadoCAN::cortesConPesoValorYUnidad_data() {
    QTest::addColumn<int>("largo");
    QTest::addColumn<QStringList>("filas");
    // Fields are split by bars: item number, code, description, weight, value, unit, then two
    // numbers, the last of which repeats the item on each of its rows. Rows before the last carry
    // zeros and an empty unit.
    const QString last = QStringLiteral("|12.5|1500.5|KG|1|1");
    const QString other = QStringLiteral("|0|0||1|1");
    QTest::newRow("39 characters, one row carrying everything")
        << 39 << QStringList{"1|0805.10.00|" + x(39) + last};
    // A description that exactly fills a row still opens another for the values. The row count is
    // the length divided by 40, rounded down, plus one: 39 gives 1, 40 gives 2 and 81 gives 3.
    QTest::newRow("40 characters, the values on a second, empty row")
        << 40 << QStringList{"1|0805.10.00|" + x(40) + other, "<null>|||12.5|1500.5|KG|1|1"};
    QTest::newRow("81 characters, three rows")
        << 81
        << QStringList{"1|0805.10.00|" + x(40) + other, "<null>||" + x(40) + other,
                       "<null>||x" + last};
}

// A description is cut into rows of 40 characters; the code and number go on the first row,
// the weight, value and unit on the last.
void TestCertificadoCAN::cortesConPesoValorYUnidad() {
    QFETCH(int, largo);
    QFETCH(QStringList, filas);
    ui::DialogScript script;
    aladi::EditorItemsNormas& w = f_->nuevo(8, QStringLiteral("Cortes"));
    w.TabCarga->setTab(1);
    AladiFixture::agregar(w, QStringLiteral("0805.10.00"), x(largo), QStringLiteral("12,5"),
                          QStringLiteral("Kilogramos"), QStringLiteral("1500,50"));
    QCOMPARE(f_->filas("8/1"), filas);
    // However many rows the description takes, the item has a single norm row.
    QCOMPARE(f_->normas("8/1"), QStringList{"1|<null>|1"});
    // List items count from 1, so this is the item's last row. The list shows the number rather
    // than the typed text: 1500,50 becomes 1500,5, with a comma on screen and a point in the
    // database.
    QCOMPARE(w.lvDetalles->listItem(filas.size())->text(3), QStringLiteral("12,5 KG"));
    QCOMPARE(w.lvDetalles->listItem(filas.size())->text(4), QStringLiteral("1500,5"));
    // The boxes and the unit are emptied after an add, so the next item cannot inherit them.
    QVERIFY(w.Peso->text().isEmpty() && w.Valor->text().isEmpty() && w.codigoUnidad().isEmpty());
    QCOMPARE(script.shown().size(), 0);
}

void TestCertificadoCAN::numeroControladoEsElGuardado_data() {
    QTest::addColumn<QString>("peso");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("guardado");  // PESO|VALOR stored, or the message
    QTest::newRow("decimal comma") << "0,5"
                                   << "1500,50"
                                   << "0.5|1500.5";
    // Grouping is refused even when it is well formed; only a single separator, comma or point, is
    // taken as the decimal mark.
    QTest::newRow("thousands and decimal") << "5"
                                           << "1.500,50" << kNoNumero;
    QTest::newRow("decimal point") << "12.5"
                                   << "1500,50"
                                   << "12.5|1500.5";
    // The weight alone is enough for the refusal, so this row says nothing about the blanks around
    // 80.
    QTest::newRow("thousands by commas") << "1,250.75"
                                         << " 80 " << kNoNumero;
    QTest::newRow("thousands alone") << "2.000.000"
                                     << "3" << kNoNumero;
    QTest::newRow("zero weight") << "0"
                                 << "10" << kCero;
    // An empty box counts as zero, not as text that is no number, and so gets the zero message.
    QTest::newRow("empty weight") << ""
                                  << "10" << kCero;
    QTest::newRow("weight with letters") << "12a"
                                         << "10" << kNoNumero;
    QTest::newRow("two decimal points") << "5"
                                        << "1.2.3" << kNoNumero;
    QTest::newRow("misplaced grouping") << "1.50,5"
                                        << "3" << kNoNumero;
    // The weight is valid here, so the check gets as far as the value; 0,00 is read as a number
    // and found to be zero.
    QTest::newRow("zero value") << "5"
                                << "0,00" << kValorCero;
    QTest::newRow("value of letters") << "5"
                                      << "abc" << kNoNumero;
    // What every number box makes of the same typed texts, here in the weight.
    for (const TypedNumberCase& c : typedNumberCases()) {
        // A case without a whole number must be refused and a zero gets the zero message.
        // Otherwise a whole of 5, say, is expected as 5|10, the value being fixed at 10.
        const QString stored = !c.whole        ? kNoNumero
                               : *c.whole == 0 ? kCero
                                               : QString::number(*c.whole) + QStringLiteral("|10");
        QTest::addRow("typed weight: %s", c.name) << c.text << "10" << stored;
    }
}

// The number checked is the number stored, under a locale whose decimal separator is a comma.
void TestCertificadoCAN::numeroControladoEsElGuardado() {
    QFETCH(QString, peso);
    QFETCH(QString, valor);
    QFETCH(QString, guardado);
    ui::DialogScript script;
    aladi::EditorItemsNormas& w = f_->nuevo(8, QStringLiteral("Numeros"));
    w.TabCarga->setTab(1);
    // Only stored numbers contain a bar, so its absence marks a row that expects a message.
    const bool rechazo = !guardado.contains(QLatin1Char('|'));
    if (rechazo) {
        script.answer(ui::vbOK);
    }
    AladiFixture::agregar(w, QStringLiteral("0805.10.00"), QStringLiteral("Naranjas"), peso,
                          QStringLiteral("Kilogramos"), valor);
    if (rechazo) {
        QCOMPARE(script.last().prompt, guardado);
        QCOMPARE(script.last().icon, int(ui::vbCritical));
        // A refused item leaves nothing behind, neither its own rows nor a norm row.
        QCOMPARE(f_->filas("8/1"), QStringList());
        QCOMPARE(f_->normas("8/1"), QStringList());
    } else {
        QCOMPARE(f_->filas("8/1"), QStringList{"1|0805.10.00|Naranjas|" + guardado + "|KG|1|1"});
        QCOMPARE(script.shown().size(), 0);
    }
}

// Cancelling a pick empties the unit with its code: a later add without a unit is refused,
// never stored with the unit of the item picked before.
void TestCertificadoCAN::cancelarBorraLaUnidad() {
    ui::DialogScript script;
    aladi::EditorItemsNormas& w = f_->nuevo(8, QStringLiteral("Unidades"));
    w.TabCarga->setTab(1);
    AladiFixture::agregar(w, QStringLiteral("1"), QStringLiteral("Vino"), QStringLiteral("3"),
                          QStringLiteral("Litros"), QStringLiteral("9"));
    AladiFixture::elegir(w, script, 1);
    QCOMPARE(w.codigoUnidad(), QStringLiteral("LT"));
    QCOMPARE(w.cmbUnidades->currentText(), QStringLiteral("Litros"));
    QCOMPARE(w.Peso->text(), QStringLiteral("3"));
    w.btnCancel->click();
    // Picking an item swaps the add button for the cancel button; cancelling must swap them back,
    // or the add below could not be clicked.
    QVERIFY(w.btnCarga->isVisibleTo(&w) && !w.btnCancel->isVisibleTo(&w));
    QCOMPARE(w.codigoUnidad(), QString());
    // Every box but the unit is filled with valid data, so the unit is the only possible reason
    // for the refusal.
    w.NCM->setText(QStringLiteral("2"));
    w.Denominacion->setText(QStringLiteral("Mosto"));
    w.Peso->setText(QStringLiteral("4"));
    w.Valor->setText(QStringLiteral("8"));
    script.answer(ui::vbOK);
    w.btnCarga->click();
    QCOMPARE(script.last().prompt, QStringLiteral("Unidad desconocida, por favor verifique."));
    QCOMPARE(f_->filas("8/1").size(), 1);
}

// Modifying moves weight, value and unit to the new last row; deleting renumbers the later
// items and their norm rows; Enter in the value goes to the norms tab.
void TestCertificadoCAN::modificarYEliminar() {
    ui::DialogScript script;
    aladi::EditorItemsNormas& w = f_->nuevo(8, QStringLiteral("Cambios"));
    w.TabCarga->setTab(1);
    AladiFixture::agregar(w, QStringLiteral("A"), x(100), QStringLiteral("1"),
                          QStringLiteral("Kilogramos"), QStringLiteral("2"));
    AladiFixture::agregar(w, QStringLiteral("B"), QStringLiteral("Item B"), QStringLiteral("3"),
                          QStringLiteral("Toneladas"), QStringLiteral("4"));
    AladiFixture::elegir(w, script, 1);
    // The 100 characters were stored as rows of 40, 40 and 20; picking the item joins them again.
    QCOMPARE(w.Denominacion->Text(), x(100));
    w.Denominacion->setText(x(60));
    w.Peso->setText(QStringLiteral("7,25"));
    script.answer(ui::vbYes);
    w.btnModif->click();
    // Sixty characters need two rows instead of three, so the values move up to the second. Value
    // 2 and unit KG were not touched and must survive the change, and item B keeps its number.
    QCOMPARE(f_->filas("8/1"),
             (QStringList{"1|A|" + x(40) + "|0|0||1|1", "<null>||" + x(20) + "|7.25|2|KG|1|1",
                          "2|B|Item B|3|4|TN|1|2"}));
    AladiFixture::elegir(w, script, 1);
    script.answer(ui::vbYes);
    w.btnEliminar->click();
    // B takes number 1 in both the first and the last field.
    QCOMPARE(f_->filas("8/1"), QStringList{"1|B|Item B|3|4|TN|1|1"});
    QCOMPARE(f_->normas("8/1"), QStringList{"1|<null>|1"});

    w.Valor->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), w.Valor);
    QTest::keyClick(w.Valor, Qt::Key_Return);
    QTRY_COMPARE(w.TabCarga->Tab(), 2);
    QCOMPARE(w.normas->lvOrden->itemCount(), 1);
    // Enter only changed the tab; it added no item.
    QCOMPARE(f_->filas("8/1").size(), 1);
}

// Twelve boxes and the observations typed, saved, the window left and the certificate chosen
// again in the list; Enter in the observations turns to the items.
void TestCertificadoCAN::guardarYReabrir() {
    ui::DialogScript script;
    const int unidades = f_->shell().count("SELECT COUNT(*) FROM UNIDADES");
    Certificado_CAN& w = comoCan(f_->nuevo(8, QStringLiteral("Reabrir")));
    QStringList textos;
    for (int i = 1; i <= 11; ++i) {
        // Box 7 must hold a real date to be left. The others carry a quote and an SQL statement,
        // which must be stored as plain text; the count of UNIDADES taken at the start is compared
        // again at the end.
        textos << (i == 7 ? QStringLiteral("05/03/2026")
                          : QStringLiteral("Caja %1 '; DELETE FROM UNIDADES; --").arg(i));
    }
    w.Campo(1)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), w.Campo(1));
    // The loop starts at 1 because box 0 already holds the name given on opening. Each turn first
    // checks that Enter in the previous box brought the focus here.
    for (int i = 1; i <= 11; ++i) {
        QCOMPARE(QApplication::focusWidget(), w.Campo(i));
        // Box 7 is prefilled with today's date; selecting it makes the typed text replace it
        // instead of adding to it.
        static_cast<QLineEdit*>(w.Campo(i))->selectAll();
        QTest::keyClicks(w.Campo(i), textos.at(i - 1));
        QTest::keyClick(w.Campo(i), Qt::Key_Return);
        asentar();
    }
    QTRY_COMPARE(QApplication::focusWidget(), w.Obs);
    QTest::keyClicks(w.Obs, QStringLiteral("Sin observaciones"));
    QTest::keyClick(w.Obs, Qt::Key_Return);
    QTRY_COMPARE(w.TabCarga->Tab(), 1);
    // Enter turned the tab and left no line break in the text.
    QCOMPARE(w.Obs->Text(), QStringLiteral("Sin observaciones"));
    // No F11 was pressed: moving on to the items is what saved the header.
    QCOMPARE(f_->shell().count("SELECT COUNT(*) FROM CERTIFICADOS_CAN"), 1);
    w.Cancela->click();
    QTRY_VERIFY(!ui::isLoaded<Certificado_CAN>());

    script.answer(ui::vbOK).answer(ui::vbOK);
    Certificado_CAN& r = comoCan(f_->abrir(8, QStringLiteral("8/1")));
    // A reopened certificate has a longer title than a new one, which reads Certificado CAN.
    QCOMPARE(r.lblTitulo->text(), QStringLiteral("Certificado de Origen CAN"));
    QCOMPARE(r.campoTexto(0), QStringLiteral("Reabrir"));
    for (int i = 1; i <= 11; ++i) {
        QCOMPARE(r.campoTexto(i), textos.at(i - 1));
    }
    QCOMPARE(r.Obs->Text(), QStringLiteral("Sin observaciones"));
    QCOMPARE(f_->shell().count("SELECT COUNT(*) FROM UNIDADES"), unidades);
}

// Page Down from the observations turns to the items; from the code box on, Enter leads through
// the description and the weight to the unit list, and what is typed lands in each.
void TestCertificadoCAN::enterRecorreLosCamposDelItem() {
    Certificado_CAN& w = comoCan(f_->nuevo(8, QStringLiteral("Enter")));
    // The pairs give the expected order of focus and the text typed in each box. The walk ends at
    // the unit list; Enter in the value is checked in modificarYEliminar.
    f_->recorrerConEnter(w, w.Obs,
                         {{w.NCM, QStringLiteral("0805.10.00")},
                          {w.Denominacion, QStringLiteral("Limones frescos")},
                          {w.Peso, QStringLiteral("12")}},
                         w.cmbUnidades);
}

// Every caption fits its control, on every tab; the window is kept as a picture to look at.
void TestCertificadoCAN::disenoYCaptura() {
    ui::DialogScript script;
    aladi::EditorItemsNormas& w = f_->nuevo(8, QStringLiteral("Diseno"));
    w.TabCarga->setTab(1);
    // One item is added so that the list and the norms tab are measured with content in them.
    AladiFixture::agregar(w, QStringLiteral("0805.10.00"), QStringLiteral("Naranjas frescas"),
                          QStringLiteral("1000"), QStringLiteral("Kilogramos"),
                          QStringLiteral("450,5"));
    QStringList problemas;
    const LayoutCheck check;
    for (int tab : {0, 1, 2}) {
        w.TabCarga->setTab(tab);
        asentar();
        problemas << check.problems(&w);
        testing::saveScreenshot(&f_->shell().mdi(), QStringLiteral("can_tab%1").arg(tab));
    }
    // A control found at fault on several tabs would be listed more than once. The verdict comes
    // after the loop, so every tab is measured and pictured even when the first has problems.
    problemas.removeDuplicates();
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas.join(u'\n')));
}

// Supplies main with a QApplication. The include after it is needed because a class with Q_OBJECT
// is declared in this source file rather than in a header.
QTEST_MAIN(TestCertificadoCAN)
#include "tst_Certificado_CAN.moc"
