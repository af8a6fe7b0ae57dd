/*
 * Drives the certificate editor through its real widgets and event handlers, then compares the
 * rows left in the database with the expected text. Each test builds its own MercosurFixture,
 * opens the form with abrir, fills the item boxes with tipear where items are needed, and calls
 * the handler a click or key would reach. Message boxes are answered from a DialogScript, so an
 * answer has to be queued before the call that shows the box. Database reads go through the same
 * fixture, which lets a test tell what was saved from what is merely on screen.
 */
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest/QTest>
#include "TestHelpers.h"
#include "TypedNumberCases.h"

#include "MercosurFixture.h"
#include "editorkit/NormsPanel.h"
#include "mercosur/Certificados.h"
#include "printing/Recorder.h"
#include "shell/BarraEspera.h"
#include "shell/ConsultaFormularios.h"
#include "shell/Gestion.h"
#include "shell/ModIni.h"
#include "shell/frmImpresora.h"
#include "shell/frmPeticionDatos.h"
#include "ui/DialogScript.h"
#include "ui/ImageCombo.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/TabStrip.h"
#include "ui/VbKeys.h"
#include "vb/Format.h"

using mercosur::Certificados;

namespace {

// Builds n characters that repeat after 26, beginning with first. Descriptions are stored in rows
// of 40 characters, and 40 is no multiple of 26, so the second row begins at another point of the
// cycle (position 14) and a split at the wrong place changes the compared text.
QString letras(int n, char first = 'a') {
    QString s;
    for (int i = 0; i < n; ++i) {
        s += QChar(QLatin1Char(char(first + i % 26)));
    }
    return s;
}

// The part before the slash matches the certificate type passed to abrir: 1 here, 2 for "2/5", and
// the paging test builds its number from the type in the same way.
const QString kNro = QStringLiteral("1/41");

}  // namespace

// Qt Test carries data columns in QVariant, so the optional type has to be declared to the
// meta-type system at namespace scope, ahead of the addColumn and QFETCH calls that use it.
Q_DECLARE_METATYPE(std::optional<double>)

class TestCertificados : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newCertificateIsSavedOnOpening();
    void itemsAddModifyDelete();
    void itemChecksRefuseAndWriteNothing();
    // Qt Test pairs this slot with the test by the _data suffix and runs the test once per row
    // added here. Renaming one without the other breaks the pairing.
    void typedNumbers_data();
    void typedNumbers();
    void entryBoxChecksAndCleanUp();
    void unitTypedOverThePrompt();
    void pagingFollowsTitle_data();
    void pagingFollowsTitle();
    void normsGroupUngroupAndText();
    void saveAndReopen();
    void annexValueRefusedBeforeAnythingIsDeleted();
    void annexValueTyped_data();
    void annexValueTyped();
    void keyDispatch();
    void failuresLeaveStoredRowsAndCounter();
    void headerBoxesGoToEntryDialog();
    void printButtonPrintsTheSavedCertificate();
    void screenshot();
};

void TestCertificados::newCertificateIsSavedOnOpening() {
    MercosurFixture f;
    // The arguments are type, number, whether the certificate is already stored, and the internal
    // description. False starts a new one; the tests that reopen a saved certificate pass true.
    Certificados& w = f.abrir<Certificados>(1, kNro, false, QStringLiteral("Interno 7"));
    // Created on the items page, the activation's return to the first page saves it.
    QCOMPARE(w.TabCarga->Tab(), 0);
    // Comparing with a one-element list checks the contents and also that opening stored a single
    // header, not one per page change.
    QCOMPARE(f.db().rows("SELECT NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, FECHA FROM CERTIFICADOS"),
             QStringList{kNro + "|1|Interno 7|" + QDate::currentDate().toString(Qt::ISODate)});
    QCOMPARE(f.db().count("SELECT COUNT(*) FROM DETALLE_DDJJ WHERE NRO_CERTIFICADO = ?", {kNro}),
             1);
    QCOMPARE(f.db().count("SELECT COUNT(*) FROM DETALLE_ANEXOII WHERE NRO_CERTIFICADO = ?", {kNro}),
             1);
    // Box 7 does not start empty: a new certificate gets three line breaks and the two captions,
    // with 16 blanks left between them for the number.
    QCOMPARE(w.campoTexto(7), "\r\n\r\n\r\nNumero:" + QString(16, ' ') + "Fecha:");
    // The form shows dates in upper case with the month as letters, the same shape as
    // "17-DIC-2026" typed in other tests.
    QCOMPARE(w.Fecha->text(),
             vb::Format(QDate::currentDate(), QStringLiteral("dd-mmm-yyyy")).toUpper());
    // The progress window may not have been loaded at all, so that is asked first, and the
    // instance is looked at for its hidden state only when there is one.
    QVERIFY(!ui::isLoaded<BarraEspera>() || ui::defaultInstance<BarraEspera>().isHidden());
}

void TestCertificados::itemsAddModifyDelete() {
    MercosurFixture f;
    ui::DialogScript script;
    Certificados& w = f.abrir<Certificados>(1, kNro, false);

    // Exactly 40 letters fill the first row, yet the item still takes a second one: weight, value
    // and unit go on the last row, whose text is then empty. The blanks around the code are there
    // to be trimmed.
    MercosurFixture::tipear(w, " 0201.30.00 ", letras(40), "0,5", "Kilogramos", "12,5");
    w.btnCarga_Click();
    MercosurFixture::tipear(w, "0202", letras(10, 'k'), "3", "Toneladas", "100");
    w.btnCarga_Click();
    // 81 letters split into 40, 40 and 1, so this item takes three rows and its numbers sit beside
    // the single last letter.
    MercosurFixture::tipear(w, "0203", letras(81, 'm'), "7", "Unidades", "8");
    w.btnCarga_Click();
    // The first column carries the item number on an item's first row and null on the others,
    // while the last column repeats it on all of them, which is what holds a split item together.
    // Rows before the last store zero weight and value and an empty unit.
    QCOMPARE(f.filas(kNro),
             (QStringList{"1|0201.30.00|" + letras(40) + "|0|0||1|1", "<null>|||0.5|12.5|KG|1|1",
                          "2|0202|" + letras(10, 'k') + "|3|100|TN|1|2",
                          "3|0203|" + letras(40, 'm') + "|0|0||1|3",
                          "<null>||" + letras(80, 'm').mid(40) + "|0|0||1|3",
                          "<null>||" + letras(81, 'm').mid(80) + "|7|8|UN|1|3"}));
    // Norm rows go by item and not by printed row: six description rows give three norm rows.
    QCOMPARE(f.normas(kNro), (QStringList{"1|<null>|1", "2|<null>|1", "3|<null>|1"}));
    QCOMPARE(w.lvDetalles->itemCount(), 6);
    // List rows count from 1, so this is the second row of item 1, the one with the numbers. The
    // stored 0.5 is shown with a decimal comma and its unit code.
    QCOMPARE(w.lvDetalles->listItem(2)->text(3), QStringLiteral("0,5 KG"));
    QCOMPARE(w.lvDetalles->listItem(2)->text(4), QStringLiteral("12,5"));
    // The counter holds the number last given out, as text. It counts items, not rows.
    QCOMPARE(w.contadorItems(), QStringLiteral("3"));
    QCOMPARE(w.lblPag->text(), QStringLiteral(" Pág.  1"));
    QVERIFY(w.NCM->text().isEmpty());
    QVERIFY(w.codigoUnidad().isEmpty());

    // Picking the last row of item 1 brings back the whole item.
    MercosurFixture::elegir(w, script, 2);
    QCOMPARE(w.NCM->text(), QStringLiteral("0201.30.00"));
    QCOMPARE(w.Denominacion->Text(), letras(40));
    QCOMPARE(w.Peso->text(), QStringLiteral("0,5"));
    QCOMPARE(w.Valor->text(), QStringLiteral("12,5"));
    QCOMPARE(w.cmbUnidades->currentText(), QStringLiteral("Kilogramos"));
    QCOMPARE(w.codigoUnidad(), QStringLiteral("KG"));
    // While an item is being edited its code cannot be changed and no other row can be picked, so
    // the modify button still refers to the item that was loaded. The add button gives way to it
    // for the same time.
    QVERIFY(w.NCM->isReadOnly());
    QVERIFY(!w.lvDetalles->isEnabled());
    QVERIFY(!w.btnModif->isHidden() && w.btnCarga->isHidden());

    // Shrinking item 1 to one row.
    w.Denominacion->setText(QStringLiteral("carne bovina"));
    // Modifying asks for confirmation, and the answer must be waiting before the click, since the
    // box is shown and answered inside the handler.
    script.answer(ui::vbYes);
    w.btnModif_Click();
    QCOMPARE(f.filas(kNro).first(), QStringLiteral("1|0201.30.00|carne bovina|0.5|12.5|KG|1|1"));
    // Item 1 went from two rows to one, so the six rows become five: 1 + 1 + 3. The leftover
    // second row has to be removed, not just emptied.
    QCOMPARE(f.filas(kNro).size(), 5);
    QVERIFY(w.codigoUnidad().isEmpty());
    QVERIFY(!w.NCM->isReadOnly() && w.lvDetalles->isEnabled());

    // Growing item 2 to two rows: its added row stays with it in print order.
    MercosurFixture::elegir(w, script, 2);
    QCOMPARE(w.NCM->text(), QStringLiteral("0202"));
    w.Denominacion->setText(letras(45, 'p'));
    script.answer(ui::vbYes);
    w.btnModif_Click();
    // A row added by a modification has a null code, whereas a continuation row written by the add
    // button has an empty one. The expected texts keep the two apart. mid counts from 0, so these
    // are the second and third stored rows.
    QCOMPARE(f.filas(kNro).mid(1, 2),
             (QStringList{"2|0202|" + letras(40, 'p') + "|0|0||1|2",
                          "<null>|<null>|" + letras(45, 'p').mid(40) + "|3|100|TN|1|2"}));
    QCOMPARE(w.lvDetalles->listItem(3)->text(2), letras(45, 'p').mid(40));

    // Deleting item 2: item 3 becomes 2, with its norm row.
    MercosurFixture::elegir(w, script, 2);
    script.answer(ui::vbYes);
    w.btnEliminar_Click();
    // Both rows of item 2 must go: 1 + 2 + 3 rows less 2 leaves 4. Removing just the picked row
    // would leave 5.
    QCOMPARE(f.filas(kNro).size(), 4);
    QCOMPARE(f.filas(kNro).at(1), "2|0203|" + letras(40, 'm') + "|0|0||1|2");
    // Norm rows are tied to items by number, so they are renumbered together with the
    // descriptions; otherwise the old norm of item 3 would belong to no item.
    QCOMPARE(f.normas(kNro), (QStringList{"1|<null>|1", "2|<null>|1"}));
    QCOMPARE(w.contadorItems(), QStringLiteral("2"));

    // Cancel leaves edit mode without writing and empties the unit code too.
    MercosurFixture::elegir(w, script, 1);
    w.btnCancel_Click();
    QVERIFY(w.codigoUnidad().isEmpty() && w.NCM->text().isEmpty() && !w.btnCarga->isHidden());

    // Deleting every item empties the counter: the next item is number 1 again.
    MercosurFixture::elegir(w, script, 1);
    script.answer(ui::vbYes);
    w.btnEliminar_Click();
    MercosurFixture::elegir(w, script, 1);
    script.answer(ui::vbYes);
    script.answer(ui::vbOK);  // "No se encontraron denominaciones cargadas para este certificado"
    w.btnEliminar_Click();
    QCOMPARE(script.last().prompt,
             QStringLiteral("No se encontraron denominaciones cargadas para este certificado"));
    // With no items left the counter is empty text, not "0", the same state as in a new
    // certificate before its first item.
    QCOMPARE(w.contadorItems(), QString());
    MercosurFixture::tipear(w, "0301", "pescado", "1", "Kilogramos", "2");
    w.btnCarga_Click();
    QCOMPARE(f.filas(kNro), QStringList{"1|0301|pescado|1|2|KG|1|1"});
    // An answer still queued here would mean that an expected message box did not come up.
    QCOMPARE(script.pending(), 0);
}

void TestCertificados::itemChecksRefuseAndWriteNothing() {
    MercosurFixture f;
    ui::DialogScript script;
    Certificados& w = f.abrir<Certificados>(1, kNro, false);
    // The members are in the order of the values in the table below, which fills them by position.
    struct Caso {
        QString codigo, texto, peso, unidad, valor, mensaje;
    };
    // Each case spoils one box and leaves the others valid, so the message shows which check
    // refused. "abc" reads as zero and stops at the zero check, while "12a" begins with a number,
    // passes that check and is caught by the numeric one. The unit name must match in case:
    // "kilogramos" is unknown.
    const QList<Caso> casos = {
        {"", "x", "1", "Kilogramos", "1", "Debe ingresar un código NCM."},
        {"01", "", "1", "Kilogramos", "1", "Debe ingresar una Denominación."},
        {"01", "x", "0", "Kilogramos", "1", "El Peso o Cantidad, no puede ser cero."},
        {"01", "x", "abc", "Kilogramos", "1", "El Peso o Cantidad, no puede ser cero."},
        {"01", "x", "1", "Kilogramos", "", "El Valor FOB, no puede ser cero."},
        {"01", "x", "1", "kilogramos", "1", "Unidad desconocida, por favor verifique."},
        {"01", "x", "12a", "Kilogramos", "1", "Solo se permiten valores numericos, o coloque 0 "},
    };
    for (const Caso& c : casos) {
        MercosurFixture::tipear(w, c.codigo, c.texto, c.peso, c.unidad, c.valor);
        script.answer(ui::vbOK);
        w.btnCarga_Click();
        QCOMPARE(script.last().prompt, c.mensaje);
        QCOMPARE(script.last().icon, int(ui::vbCritical));
    }
    // Counted after the loop, so it covers all the refused cases together: one item slipping
    // through in any round would show here.
    QCOMPARE(f.db().count("SELECT COUNT(*) FROM DETALLE_DENOMINACION"), 0);
    // A refused item leaves the counter where it was.
    QCOMPARE(w.contadorItems(), QString());
}

void TestCertificados::typedNumbers_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::optional<double>>("stored");  // nullopt: refused
    // The shared cases give the number read, or nothing when the text is refused. An item may not
    // weigh or cost zero, so a case that reads as 0 is turned into a refusal here; the annex test
    // keeps it as a number.
    for (const TypedNumberCase& c : typedNumberCases()) {
        QTest::addRow("%s", c.name)
            << c.text << (c.whole && *c.whole != 0 ? c.whole : std::nullopt);
    }
}

// What every number box makes of the same texts, typed as weight and as FOB value: stored as
// read, or refused (zero included) with nothing written.
void TestCertificados::typedNumbers() {
    QFETCH(QString, typed);
    QFETCH(std::optional<double>, stored);
    MercosurFixture f;
    ui::DialogScript script;
    Certificados& w = f.abrir<Certificados>(1, kNro, false);
    const QString number = stored ? QString::number(*stored) : QString();
    // The text is tried in one box while the other holds a plain 1, so a refusal can come only
    // from the box under test. Both rounds use the same open form.
    for (const bool inWeight : {true, false}) {
        const QString peso = inWeight ? typed : QStringLiteral("1");
        const QString valor = inWeight ? QStringLiteral("1") : typed;
        MercosurFixture::tipear(w, "01", "x", peso, "Kilogramos", valor);
        // An answer is queued only when a refusal is expected. For an accepted number the count of
        // boxes shown must not move, and no answer is waiting.
        if (!stored) {
            script.answer(ui::vbOK);
        }
        const int boxes = int(script.shown().size());
        w.btnCarga_Click();
        if (!stored) {
            QCOMPARE(script.shown().size(), boxes + 1);
            QCOMPARE(f.db().count("SELECT COUNT(*) FROM DETALLE_DENOMINACION"), 0);
            continue;
        }
        QCOMPARE(script.shown().size(), boxes);
        // Weight comes before value in the stored row. With 2.5 read from the text, the first
        // round looks for "|x|2.5|1|KG|" and the second for "|x|1|2.5|KG|".
        const QString row =
            inWeight ? number + QStringLiteral("|1") : QStringLiteral("1|") + number;
        // The last row is looked at because an accepted first round leaves its item in place, and
        // the second round's item comes after it.
        QVERIFY2(
            f.filas(kNro).last().contains(QStringLiteral("|x|") + row + QStringLiteral("|KG|")),
            qPrintable(f.filas(kNro).last()));
    }
}

void TestCertificados::entryBoxChecksAndCleanUp() {
    MercosurFixture f;
    ui::DialogScript script;
    Certificados& w = f.abrir<Certificados>(1, kNro, false);

    // An empty code empties the other boxes and keeps the focus; blanks pass unchecked.
    MercosurFixture::tipear(w, "", "algo", "1", "Kilogramos", "2");
    script.answer(ui::vbOK);
    // The validate handlers report through this reference: true keeps the focus in the box. It is
    // set back to false before each call so that an earlier refusal is not taken for a new one.
    bool cancel = false;
    w.NCM_Validate(cancel);
    QVERIFY(cancel);
    QCOMPARE(script.last().prompt, QStringLiteral("Debe ingresar un valor NCM"));
    QVERIFY(w.Denominacion->Text().isEmpty() && w.Peso->text().isEmpty());
    // Two blanks are not an empty text, so this check lets them through and the other boxes are
    // left alone.
    w.NCM->setText("  ");
    cancel = false;
    w.NCM_Validate(cancel);
    QVERIFY(!cancel);

    // Line breaks leave the description and the observations as blanks (the box holds every
    // line break as CR LF).
    w.Denominacion->setText("primera\r\nsegunda\nfin");
    w.Denominacion_LostFocus();
    QCOMPARE(w.Denominacion->Text(), QStringLiteral("primera segunda fin"));
    w.Obs->setText("uno\r\ndos");
    w.Obs_LostFocus();
    QCOMPARE(w.Obs->Text(), QStringLiteral("uno dos"));

    // The unit box: an unlisted name keeps the focus while a weight is typed, and lets it go
    // without a unit code when weight and value are empty.
    w.Peso->setText("3");
    w.cmbUnidades->setEditText("Kilos");
    cancel = false;
    w.cmbUnidades_Validate(cancel);
    QVERIFY(cancel);
    QVERIFY(w.codigoUnidad().isEmpty());
    w.Peso->clear();
    w.Valor->clear();
    cancel = false;
    w.cmbUnidades_Validate(cancel);
    QVERIFY(!cancel);

    // The declaration date must be a date.
    w.Fecha->setText("31-FEB-2026");
    script.answer(ui::vbOK);
    cancel = false;
    w.Fecha_Validate(cancel);
    QVERIFY(cancel);
    QCOMPARE(script.last().prompt, QStringLiteral("Ingrese una fecha valida!"));
    QCOMPARE(script.last().icon, int(ui::vbCritical));
    w.Fecha->setText("17-DIC-2026");
    cancel = false;
    w.Fecha_Validate(cancel);
    QVERIFY(!cancel);
    QCOMPARE(script.pending(), 0);
}

// A clerk who tabs into the unit box and types a unit replaces its prompt: the typed name is the
// box's whole text, accepted on leaving.
void TestCertificados::unitTypedOverThePrompt() {
    MercosurFixture f;
    Certificados& w = f.abrir<Certificados>(1, kNro, false);
    // The items page has to be in front first, because a widget on a hidden page cannot take the
    // keyboard focus.
    w.TabCarga->setTab(1);
    QCOMPARE(w.cmbUnidades->currentText(), QStringLiteral("Seleccione una unidad"));
    w.Peso->setFocus();
    // Focus changes arrive through the event loop, so the test waits for them instead of comparing
    // at once.
    QTRY_COMPARE(QApplication::focusWidget(), w.Peso);
    QTest::keyClicks(w.Peso, QStringLiteral("2"));
    QTest::keyClick(w.Peso, Qt::Key_Tab);
    // In an editable combo box the focus may rest on the inner line edit or on the box itself, so
    // either is accepted, and the keys below go to whichever has it.
    QTRY_VERIFY(w.cmbUnidades->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == w.cmbUnidades);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Kilogramos"));
    // Had tabbing in not selected the prompt, the typed letters would be added to it and the name
    // would match no unit.
    QCOMPARE(w.cmbUnidades->currentText(), QStringLiteral("Kilogramos"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), w.Valor);
    // The code is set when the box is left, so it is read after the focus has reached the value
    // box.
    QCOMPARE(w.codigoUnidad(), QStringLiteral("KG"));
}

void TestCertificados::pagingFollowsTitle_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("lastPage");

    // The pairs sit on the page limits: 25 rows fill a page for type 1 and the 26th opens page 2;
    // 20 rows still fit for type 2, and 21 are too many for type 3.
    QTest::newRow("Mercosur, 25 rows") << 1 << 25 << 1;
    QTest::newRow("Mercosur, 26 rows") << 1 << 26 << 2;
    QTest::newRow("Bolivia, 20 rows") << 2 << 20 << 1;
    QTest::newRow("Chile, 21 rows") << 3 << 21 << 2;
}

void TestCertificados::pagingFollowsTitle() {
    QFETCH(int, tipo);
    QFETCH(int, rows);
    QFETCH(int, lastPage);
    MercosurFixture f;
    const QString nro = QStringLiteral("%1/9").arg(tipo);
    Certificados& w = f.abrir<Certificados>(tipo, nro, false);
    // Five letters take a single row, so the number of items added equals the number of printed
    // rows.
    for (int i = 0; i < rows; ++i) {
        MercosurFixture::tipear(w, "01", letras(5), "1", "Kilogramos", "1");
        w.btnCarga_Click();
    }
    // The page number is kept in the form, in its label and in the stored rows, and the three must
    // agree.
    QCOMPARE(w.nPaginas, lastPage);
    QCOMPARE(w.lblPag->text(), QStringLiteral(" Pág.  %1").arg(lastPage));
    QCOMPARE(f.db().count("SELECT MAX(PAGINA) FROM DETALLE_DENOMINACION"), lastPage);
}

void TestCertificados::normsGroupUngroupAndText() {
    MercosurFixture f;
    ui::DialogScript script;
    Certificados& w = f.abrir<Certificados>(1, kNro, false);
    // Four one-row items give four norm rows, so list positions and item numbers are the same at
    // this point.
    for (int i = 0; i < 4; ++i) {
        MercosurFixture::tipear(w, "01", letras(5), "1", "Kilogramos", "1");
        w.btnCarga_Click();
    }
    w.TabCarga->setTab(2);  // saves, then shows the norms of page 1
    editors::NormsPanel& n = *w.normas;
    QCOMPARE(n.lblCantPag->text(), QStringLiteral("1"));
    QCOMPARE(n.lvOrden->itemCount(), 4);

    // One marked row: the message, and the reload clears the mark.
    n.lvOrden->setSelectedItem(n.lvOrden->listItem(2));
    n.lvOrden_DblClick();
    QCOMPARE(n.lvOrden->listItem(2)->text(0), QStringLiteral("A"));
    script.answer(ui::vbOK);
    n.Agrupar_Click();
    QCOMPARE(script.last().prompt,
             QStringLiteral("Debe seleccionar al menos dos registros para agrupar."));
    QCOMPARE(n.lvOrden->listItem(2)->text(0), QString());

    // Rows 2 and 4 marked: one row 2/4 with the text of row 2; row 3 stays.
    n.lvOrden->setSelectedItem(n.lvOrden->listItem(2));
    // The text is stored on the selected row 2, which stays selected, so the double click that
    // follows marks that same row.
    n.Normas->setText(QStringLiteral("Dec. 18/94 Art. 2"));
    n.CargaDesc_Click();
    n.lvOrden_DblClick();
    n.lvOrden->setSelectedItem(n.lvOrden->listItem(4));
    n.lvOrden_DblClick();
    n.Agrupar_Click();
    QCOMPARE(f.normas(kNro), (QStringList{"1|<null>|1", "2/4|Dec. 18/94 Art. 2|1", "3|<null>|1"}));
    // The grid orders rows by the number they begin with.
    QCOMPARE(n.lvOrden->listItem(2)->text(1), QStringLiteral("2/4"));
    QCOMPARE(n.lvOrden->listItem(3)->text(1), QStringLiteral("3"));

    // Deleting item 4 takes it out of the group.
    w.TabCarga->setTab(1);
    MercosurFixture::elegir(w, script, 4);
    script.answer(ui::vbYes);
    w.btnEliminar_Click();
    // The group 2/4 loses its second number and becomes a plain 2. Its text stays, and the row is
    // not deleted, because item 2 still needs it.
    QCOMPARE(f.normas(kNro), (QStringList{"1|<null>|1", "2|Dec. 18/94 Art. 2|1", "3|<null>|1"}));

    // The library grows once per text and feeds the norm box.
    w.TabCarga->setTab(2);
    n.BuscaDesc_Click();
    QVERIFY(n.lvDescrip->isVisibleTo(&w));
    QVERIFY(n.lvDescrip->findItem(QStringLiteral("Dec. 18/94 Art. 2")));
    n.lvDescrip->setSelectedItem(n.lvDescrip->findItem(QStringLiteral("Dec. 18/94 Art. 2")));
    n.lvDescrip_DblClick();
    QCOMPARE(n.Normas->Text(), QStringLiteral("Dec. 18/94 Art. 2"));
    QVERIFY(!n.lvDescrip->isVisibleTo(&w));

    // Ungrouping a group built by hand: each number a row with the group's text.
    n.lvOrden->setSelectedItem(n.lvOrden->listItem(1));
    n.lvOrden_DblClick();
    n.lvOrden->setSelectedItem(n.lvOrden->listItem(3));
    n.lvOrden_DblClick();
    n.Agrupar_Click();
    // The group is looked up by its number text, not by a fixed position, since grouping changes
    // the rows of the list.
    for (int i = 1; i <= n.lvOrden->itemCount(); ++i) {
        if (n.lvOrden->listItem(i)->text(1) == QLatin1String("1/3")) {
            n.lvOrden->setSelectedItem(n.lvOrden->listItem(i));
        }
    }
    n.AnulaAgrupar_Click();
    // Rows 1 and 3 had a null text before grouping and come back with an empty one, taken from the
    // group. Row 2, outside the group, keeps its text.
    QCOMPARE(f.normas(kNro), (QStringList{"2|Dec. 18/94 Art. 2|1", "1||1", "3||1"}));

    // Pages: beyond the last page the box shows the last; letters show page 1.
    n.txtPag->setText(QStringLiteral("99"));
    n.txtPag_Enter();
    QCOMPARE(n.txtPag->text(), QStringLiteral("1"));
    n.txtPag->setText(QStringLiteral("x"));
    n.txtPag_Enter();
    QCOMPARE(n.txtPag->text(), QStringLiteral("1"));
    QCOMPARE(script.pending(), 0);
}

void TestCertificados::saveAndReopen() {
    MercosurFixture f;
    {
        // The inner block ends the life of this script and of the reference w before the
        // certificate is opened a second time.
        ui::DialogScript script;
        Certificados& w = f.abrir<Certificados>(2, "2/5", false, "Embarque 5");
        w.setCampoTexto(1, "Exportadora SA\r\nAv. Siempreviva 742\r\nArgentina");
        w.setCampoTexto(5, "Bolivia");
        w.Obs->setText("sin observaciones");
        w.Pais->setText("Argentina");
        w.Fecha->setText("17-DIC-2026");
        Certificados::setTexto(w.FacturaNro, "A-0001-123");
        Certificados::setTexto(w.ValorFOB, "12,5");
        // The percentage is kept as typed, comma and sign included, while the FOB value is turned
        // into the number 12.5. The value box next to it is left untouched and is stored as 0.
        Certificados::setTexto(w.BPorcent, "12,5 %");
        Certificados::setTexto(w.FactComercial, "A-0001-999");
        MercosurFixture::tipear(w, "0201.30", letras(40), "2", "Kilogramos", "3");
        w.btnCarga_Click();
        // Saving twice shows that a save replaces the stored rows: the header and annex counts at
        // the end are still 1.
        QVERIFY(w.Ok_Click());
        QVERIFY(w.Ok_Click());
        // The pointer turns null when the form is destroyed. That happens later, in the event
        // loop, so the test waits for it before reopening; w must not be used from here on.
        const QPointer<Certificados> closed(&w);
        w.Unload();
        QTRY_VERIFY(!closed);
    }
    QCOMPARE(f.db().rows("SELECT CAMPO_5, OBSERVACIONES, PAIS_DECLARACION, FECHA_DECLARACION "
                         "FROM CERTIFICADOS WHERE NRO_CERTIFICADO = '2/5'"),
             QStringList{"Bolivia|sin observaciones|Argentina|17-DIC-2026"});
    QCOMPARE(f.db().rows("SELECT FACTURA_NRO, VALOR_FOB, B_VALOR, B_PORCENTAJE FROM DETALLE_DDJJ"),
             QStringList{"A-0001-123|12.5|0|12,5 %"});
    QCOMPARE(f.db().rows("SELECT FACTURA_NRO FROM DETALLE_ANEXOII"), QStringList{"A-0001-999"});

    // A leftover number from another certificate is planted so that the next check proves that
    // opening sets the shared one.
    ModIni::gNroCertificado = "9/9";
    Certificados& w = f.abrir<Certificados>(2, "2/5", true);
    QCOMPARE(ModIni::gNroCertificado, QStringLiteral("2/5"));
    QVERIFY(w.campoTag(0).isEmpty());
    QCOMPARE(w.campoTexto(0), QStringLiteral("Embarque 5"));
    QCOMPARE(w.campoTexto(1), QStringLiteral("Exportadora SA\r\nAv. Siempreviva 742\r\nArgentina"));
    QCOMPARE(w.Fecha->text(), QStringLiteral("17-DIC-2026"));
    QCOMPARE(Certificados::texto(w.FacturaNro), QStringLiteral("A-0001-123"));
    QCOMPARE(Certificados::texto(w.FactComercial), QStringLiteral("A-0001-999"));
    // Typed as "12,5", the value comes back from the database with a point.
    QCOMPARE(Certificados::texto(w.ValorFOB), QStringLiteral("12.5"));
    // The 40-letter description takes two rows but is one item, hence two list rows with a counter
    // of 1 and one norm row.
    QCOMPARE(w.lvDetalles->itemCount(), 2);
    QCOMPARE(w.contadorItems(), QStringLiteral("1"));
    QCOMPARE(w.normas->lvOrden->itemCount(), 1);
    QCOMPARE(f.db().count("SELECT COUNT(*) FROM CERTIFICADOS"), 1);
    QCOMPARE(f.db().count("SELECT COUNT(*) FROM DETALLE_DDJJ"), 1);
}

void TestCertificados::annexValueRefusedBeforeAnythingIsDeleted() {
    MercosurFixture f;
    ui::DialogScript script;
    Certificados& w = f.abrir<Certificados>(1, kNro, false, "guardado");
    w.setCampoTexto(0, "cambiado");
    // A text with both a point and a comma is refused as a number, although each sign alone may
    // look like a decimal mark.
    Certificados::setTexto(w.BValor, "1.234,5");
    script.answer(ui::vbOK);
    QVERIFY(!w.Ok_Click());
    QCOMPARE(script.last().prompt,
             QStringLiteral("Solo se permiten valores numericos, o coloque 0 "));
    // The annex page that holds the refused box is brought to the front, so the user sees what to
    // correct.
    QCOMPARE(w.TabAnexos->Tab(), 2);
    // The box already says "cambiado". Finding "guardado" stored means the numbers are checked
    // before the old rows are replaced.
    QCOMPARE(f.db().rows("SELECT DESCRIPCION FROM CERTIFICADOS"), QStringList{"guardado"});
    QCOMPARE(f.db().count("SELECT COUNT(*) FROM DETALLE_DDJJ"), 1);
    QVERIFY(!ui::isLoaded<BarraEspera>() || ui::defaultInstance<BarraEspera>().isHidden());
}

void TestCertificados::annexValueTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::optional<double>>("stored");  // nullopt: refused
    for (const TypedNumberCase& c : typedNumberCases()) {
        // Zero passes through unchanged here, unlike in the item test: an annex value may be 0, as
        // the refusal message itself says.
        QTest::addRow("%s", c.name) << c.text << c.whole;
    }
}

// What every number box makes of the same texts, typed as the annex's FOB value: saved as
// read, or refused with the header left as it was.
void TestCertificados::annexValueTyped() {
    QFETCH(QString, typed);
    QFETCH(std::optional<double>, stored);
    MercosurFixture f;
    ui::DialogScript script;
    Certificados& w = f.abrir<Certificados>(1, kNro, false, "guardado");
    w.setCampoTexto(0, "cambiado");
    Certificados::setTexto(w.ValorFOB, typed);
    if (!stored) {
        script.answer(ui::vbOK);
        QVERIFY(!w.Ok_Click());
        QCOMPARE(script.last().prompt,
                 QStringLiteral("Solo se permiten valores numericos, o coloque 0 "));
        QCOMPARE(f.db().rows("SELECT DESCRIPCION FROM CERTIFICADOS"), QStringList{"guardado"});
        return;
    }
    QVERIFY(w.Ok_Click());
    QCOMPARE(f.db().rows("SELECT DESCRIPCION FROM CERTIFICADOS"), QStringList{"cambiado"});
    // Reaching this line also means that no answer was queued, as an accepted value is saved
    // without a message.
    QCOMPARE(f.db().scalar("SELECT VALOR_FOB FROM DETALLE_DDJJ").toDouble(), *stored);
}

void TestCertificados::keyDispatch() {
    MercosurFixture f;
    ui::DialogScript script;
    Certificados& w = f.abrir<Certificados>(1, kNro, false, "uno");
    // Box 0 holds the description, so changing it and reading the stored text tells whether a key
    // caused a save.
    const auto saves = [&] {
        return f.db().scalar("SELECT DESCRIPCION FROM CERTIFICADOS").toString();
    };
    w.setCampoTexto(0, "dos");
    // The handler takes the key by reference and may change it, so it needs a variable of its own
    // and is set again before most calls.
    int key = ui::vbKeyPageUp;  // on the first page: nothing, nothing saved
    w.controlTeclaPresionada(key);
    QCOMPARE(w.TabCarga->Tab(), 0);
    QCOMPARE(saves(), QStringLiteral("uno"));
    key = ui::vbKeyPageDown;
    w.controlTeclaPresionada(key);
    QCOMPARE(w.TabCarga->Tab(), 1);
    QCOMPARE(saves(), QStringLiteral("dos"));
    // Changing the page saves, so the page is set before the new text is typed. In the other order
    // "tres" would already be stored and the check for no save would fail.
    w.TabCarga->setTab(4);
    w.setCampoTexto(0, "tres");
    key = ui::vbKeyPageDown;  // on the last page: nothing
    w.controlTeclaPresionada(key);
    QCOMPARE(w.TabCarga->Tab(), 4);
    QCOMPARE(saves(), QStringLiteral("dos"));
    key = ui::vbKeyF11;
    w.controlTeclaPresionada(key);
    QCOMPARE(saves(), QStringLiteral("tres"));
    // F11 saves but is left in the variable, unlike the Enter handled by Campo_KeyPress, which is
    // set to 0.
    QCOMPARE(key, int(ui::vbKeyF11));

    // Escape asks first. "No" keeps the form open, and the second call passes the key as the first
    // one left it.
    script.answer(ui::vbNo);
    key = ui::vbKeyEscape;
    w.controlTeclaPresionada(key);
    QCOMPARE(script.last().title, QStringLiteral("Cancelar carga"));
    QVERIFY(ui::isLoaded<Certificados>());
    script.answer(ui::vbYes);
    w.controlTeclaPresionada(key);
    // The form is unloaded now, so w is not touched again; the certificate is reopened below under
    // another name.
    QVERIFY(!ui::isLoaded<Certificados>());
    QVERIFY(ui::isLoaded<ConsultaFormularios>());
    // The list takes over once the editor is gone; then it is closed in its turn.
    const QPointer<ConsultaFormularios> list(&ui::defaultInstance<ConsultaFormularios>());
    QTRY_VERIFY(list->isActiveWindow());
    ui::unload<ConsultaFormularios>();
    QTRY_VERIFY(!list);

    // "&Salir" leaves for the menu at once, without saving. (A certificate without items
    // opens with the two messages telling so.)
    script.answer(ui::vbOK).answer(ui::vbOK);
    Certificados& again = f.abrir<Certificados>(1, kNro, true);
    again.setCampoTexto(0, "no guardado");
    again.Cancela_Click();
    QVERIFY(!ui::isLoaded<Certificados>());
    QVERIFY(ui::isLoaded<Gestion>());
    QCOMPARE(saves(), QStringLiteral("tres"));
    ui::unload<Gestion>();
}

void TestCertificados::failuresLeaveStoredRowsAndCounter() {
    MercosurFixture f;
    ui::DialogScript script;
    Certificados& w = f.abrir<Certificados>(1, kNro, false, "guardado");
    MercosurFixture::tipear(w, "01", "uno", "1", "Kilogramos", "1");
    w.btnCarga_Click();

    // The norm row of the next item cannot be written: nothing of the item stays, and the
    // counter keeps its value, so the next add takes number 2.
    f.db().connection().execute("ALTER TABLE DETALLE_NORMAS RENAME TO NORMAS_APARTE");
    MercosurFixture::tipear(w, "02", "dos", "1", "Kilogramos", "1");
    script.answer(ui::vbOK);
    w.btnCarga_Click();
    QVERIFY(
        script.last().prompt.contains("in procedure btnCarga_Click of Formulario Certificados"));
    // The one row is the first item's. A description row of item 2 left here would have no norm
    // row to go with it.
    QCOMPARE(f.db().count("SELECT COUNT(*) FROM DETALLE_DENOMINACION"), 1);
    QCOMPARE(w.contadorItems(), QStringLiteral("1"));
    f.db().connection().execute("ALTER TABLE NORMAS_APARTE RENAME TO DETALLE_NORMAS");
    // The boxes are not filled again: a failed add leaves what was typed in them, so one more
    // click is enough once the table is back.
    w.btnCarga_Click();
    QCOMPARE(f.db().rows("SELECT NRO_ORDEN FROM DETALLE_DENOMINACION ORDER BY INGRESO"),
             (QStringList{"1", "2"}));

    // A save that fails half-way leaves the stored header and annexes as they were, and
    // closes the progress window.
    f.db().connection().execute("ALTER TABLE DETALLE_ANEXOII RENAME TO ANEXOII_APARTE");
    w.setCampoTexto(0, "cambiado");
    script.answer(ui::vbOK);
    QVERIFY(!w.Ok_Click());
    QVERIFY(script.last().prompt.contains("in procedure Ok_Click of Formulario Certificados"));
    QCOMPARE(f.db().rows("SELECT DESCRIPCION FROM CERTIFICADOS"), QStringList{"guardado"});
    QCOMPARE(f.db().count("SELECT COUNT(*) FROM DETALLE_DDJJ"), 1);
    QVERIFY(ui::defaultInstance<BarraEspera>().isHidden());
    QCOMPARE(script.pending(), 0);
}

void TestCertificados::headerBoxesGoToEntryDialog() {
    MercosurFixture f;
    Certificados& w = f.abrir<Certificados>(1, kNro, false);
    w.setCampoTexto(3, "Consignatario SRL\r\nUruguay");
    int enter = ui::vbKeyReturn;
    w.Campo_KeyPress(3, enter);
    // The dialog writes the whole box: the Enter types no line break into it.
    QCOMPARE(enter, 0);
    QCOMPARE(w.campoTexto(3), QStringLiteral("Consignatario SRL\r\nUruguay"));
    frmPeticionDatos& d = ui::defaultInstance<frmPeticionDatos>();
    // Box 3 opens the dialog with two lines and box 1 with three. The text of the box is split at
    // its line breaks, one part for each line.
    QVERIFY(!d.tresLineas());
    QCOMPARE(d.Text1->text(), QStringLiteral("Consignatario SRL"));
    QCOMPARE(d.Text2->text(), QStringLiteral("Uruguay"));
    QCOMPARE(d.Label1->text(), QStringLiteral("Nombre :"));
    // The dialog is unloaded before box 1 is tried, so the next default instance starts without
    // the lines of box 3.
    ui::unload<frmPeticionDatos>();

    // The long first line does not shift the others: the second and third still land in their own
    // boxes.
    w.setCampoTexto(1, QString(45, 'a') + "\r\nsegunda\r\ntercera");
    enter = ui::vbKeyReturn;
    w.Campo_KeyPress(1, enter);
    frmPeticionDatos& d1 = ui::defaultInstance<frmPeticionDatos>();
    QVERIFY(d1.tresLineas());
    QCOMPARE(d1.Text2->text(), QStringLiteral("segunda"));
    QCOMPARE(d1.Text3->text(), QStringLiteral("tercera"));
    ui::unload<frmPeticionDatos>();

    // Enter in box 7 shows the items page (saving on the way) and is swallowed.
    enter = ui::vbKeyReturn;
    w.Campo_KeyPress(7, enter);
    QCOMPARE(enter, 0);
    QCOMPARE(w.TabCarga->Tab(), 1);
}

// The print button saves, asks the print options and prints the certificate on its template.
void TestCertificados::printButtonPrintsTheSavedCertificate() {
    MercosurFixture f;
    Certificados& w = f.abrir<Certificados>(1, kNro, false, QStringLiteral("Interno 7"));
    // The text is set after opening, so at this point it is in the box alone. Finding it in the
    // table later shows that printing saved first.
    w.setCampoTexto(1, QStringLiteral("Exportadora del Sur SA"));
    ui::DialogScript script;
    MercosurFixture::tipear(w, "0201.30.00", QStringLiteral("Carne bovina deshuesada"), "1500",
                            "Kilogramos", "8200");
    w.btnCarga_Click();
    printing::Recorder recorder;
    script.answer(ui::vbOK);  // "Finalizó el proceso de impresión."
    // The options window is modal and blocks the click until it is closed, so the step that
    // presses its Ok button has to be set up beforehand.
    testing::onNextModal([](QWidget*) { ui::defaultInstance<frmImpresora>().Ok->click(); });
    QVERIFY(w.Imprime);
    w.Imprime->click();

    QCOMPARE(f.db().rows("SELECT CAMPO_1 FROM CERTIFICADOS WHERE NRO_CERTIFICADO = ?", {kNro}),
             QStringList{QStringLiteral("Exportadora del Sur SA")});
    // One click gives one document. Its first page must carry both the header text and the item,
    // which come from different tables.
    QCOMPARE(recorder.documents().size(), 1);
    const QStringList texts = printing::Recorder::texts(recorder.last().pages.first());
    QVERIFY(texts.contains(QStringLiteral("Exportadora del Sur SA")));
    QVERIFY(texts.contains(QStringLiteral("Carne bovina deshuesada")));
    QCOMPARE(script.last().prompt, QStringLiteral("Finalizó el proceso de impresión."));
}

void TestCertificados::screenshot() {
    MercosurFixture f;
    ui::DialogScript script;
    Certificados& w = f.abrir<Certificados>(1, kNro, false, "Embarque de carnes");
    w.setCampoTexto(1, "Frigorífico del Sur SA\r\nRuta 5 km 12, Cañuelas\r\nArgentina");
    // The long description takes more than one row, so the picture shows a split item next to a
    // one-row item.
    MercosurFixture::tipear(w, "0201.30.00",
                            "Carne bovina deshuesada, fresca o refrigerada, "
                            "cortes de lomo envasados al vacío",
                            "1250,5", "Kilogramos", "9800");
    w.btnCarga_Click();
    MercosurFixture::tipear(w, "0202.30.00", "Carne bovina congelada", "800", "Kilogramos",
                            "5120,75");
    w.btnCarga_Click();
    w.TabCarga->setTab(1);
    // Takes the form's own preferred size but not less than 823 by 600, so that small hints do not
    // cut the picture.
    w.resize(w.sizeHint().expandedTo(QSize(823, 600)));
    testing::saveScreenshot(&w, QStringLiteral("merc-certificados-items"));
    // The order of the pages does not matter, as every picture sets its own tab first. Nothing is
    // compared here; the test just writes the images.
    w.TabCarga->setTab(0);
    testing::saveScreenshot(&w, QStringLiteral("merc-certificados-header"));
    w.TabCarga->setTab(2);
    testing::saveScreenshot(&w, QStringLiteral("merc-certificados-norms"));
    w.TabCarga->setTab(3);
    testing::saveScreenshot(&w, QStringLiteral("merc-certificados-annex"));
}

// Supplies main with a QApplication, which the widgets need, and runs the slots. The .moc include
// after it is needed because a class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestCertificados)
#include "tst_Certificados.moc"
