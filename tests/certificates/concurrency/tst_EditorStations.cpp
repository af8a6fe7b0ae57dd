// The certificate editor window while another station writes to the same certificate, and
// what opening a certificate leaves stored.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "MercosurFixture.h"
#include "OtherProgram.h"
#include "editorkit/ItemRows.h"
#include "mercosur/Certificados.h"
#include "shell/Gestion.h"
#include "shell/ModIni.h"
#include "ui/DialogScript.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/TabStrip.h"

using mercosur::Certificados;

namespace {

// The second program that plays the other station; the macro must expand to a string literal.
const QString kPuesto = QStringLiteral(COMEX_PUESTO);
const QString kNro = QStringLiteral("1/9");
// Compared with the whole prompt, so a change of the program's wording has to be made here too.
const QString kStale =
    QStringLiteral("El certificado fue modificado en otro puesto; se vuelve a cargar.");

// A saved certificate with two items, its header and annex rows.
void seed(MercosurFixture& f) {
    // Writes through the fixture's connection. The tests call it before they open the window,
    // which loads what is stored at that time.
    db::Connection& c = f.db().connection();
    c.execute(QStringLiteral("INSERT INTO CERTIFICADOS (NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, "
                             "CAMPO_1, FECHA_DECLARACION) VALUES (?, 1, 'Embarque', "
                             "'Exportadora', '01-ENE-2026')"),
              {kNro});
    c.execute(QStringLiteral("INSERT INTO DETALLE_DDJJ (NRO_CERTIFICADO, FACTURA_NRO) "
                             "VALUES (?, 'A-1')"),
              {kNro});
    c.execute(QStringLiteral("INSERT INTO DETALLE_ANEXOII (NRO_CERTIFICADO, ACUERDO) "
                             "VALUES (?, 'ACE 18')"),
              {kNro});
    // Both texts are short, so each item takes one table row, and the items become groups 1 and 2.
    editors::ItemRows items(c, mercosur::layoutDenominaciones(25), kNro);
    for (const QString& text : {QStringLiteral("uno"), QStringLiteral("dos")}) {
        items.add({{QStringLiteral("CODIGOS"), QStringLiteral("0201")},
                   {QStringLiteral("DENOMINACION"), text},
                   {QStringLiteral("PESO"), 1.0},
                   {QStringLiteral("VALOR"), 2.0},
                   {QStringLiteral("UNIDAD"), QStringLiteral("KG")}});
    }
}

// The version table is part of the snapshot, so a save that changes nothing but a version also
// makes two snapshots differ.
QStringList everything(MercosurFixture& f) {
    return f.db().rows("SELECT * FROM CERTIFICADOS") +
           f.db().rows("SELECT * FROM CERTIFICADOS_VERSION") +
           f.db().rows("SELECT * FROM DETALLE_DDJJ") +
           f.db().rows("SELECT * FROM DETALLE_ANEXOII") +
           f.db().rows("SELECT * FROM DETALLE_DENOMINACION ORDER BY INGRESO") +
           f.db().rows("SELECT * FROM DETALLE_NORMAS ORDER BY INGRESO");
}

void otherStation(const QStringList& arguments) {
    // The program has ended when this returns, so its change is stored before the test goes on. A
    // failed QCOMPARE here leaves this helper, not the test that called it.
    QStringList lines;
    QCOMPARE(OtherProgram::run(kPuesto, arguments, &lines), 0);
    QCOMPARE(lines, QStringList{QStringLiteral("ok")});
}

}  // namespace

// The tests with a window seed a fixture, set up the script that answers the message boxes, and
// then open the editor. Other stations are real processes on the same database file, so their
// locks and writes are those of a separate program. Where a lock matters, the test waits for the
// line that tells it is held.
class TestEditorStations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void modificationAfterAnotherStationReloads();
    void saveAfterAnotherStationDeletedDoesNotBringItBack();
    void certificateThatCouldNotBeLoadedIsNotSaved();
    void unchangedSaveDoesNotWaitForAnotherStation();
    void openingChangesNothingStored();
    void boxesKeepWhatTheyAreGiven_data();
    void boxesKeepWhatTheyAreGiven();
};

void TestEditorStations::modificationAfterAnotherStationReloads() {
    MercosurFixture f;
    seed(f);
    ui::DialogScript script;
    Certificados& w = f.abrir<Certificados>(1, kNro, true);
    QCOMPARE(w.lvDetalles->itemCount(), 2);

    // The other clerk makes item 1 grow to three rows.
    otherStation({QStringLiteral("modify"), f.db().file(), kNro, QStringLiteral("1"),
                  QString(85, QLatin1Char('o'))});
    // Taken after the other station's change, since this is what must survive the click below.
    const QStringList theirs = everything(f);

    MercosurFixture::elegir(w, script, 1);
    w.Denominacion->setText(QStringLiteral("mío"));
    // Yes confirms the modification and OK closes the message that the certificate was changed
    // elsewhere.
    script.answer(ui::vbYes).answer(ui::vbOK);
    w.btnModif_Click();
    QCOMPARE(script.last().prompt, kStale);
    // Nothing of "mío" was stored, in any table of the snapshot.
    QCOMPARE(everything(f), theirs);
    // Loaded again: the grid shows their rows, and the window is out of the modification.
    QCOMPARE(w.lvDetalles->itemCount(), 4);
    // The first of the three new rows, filled to its 40 letters.
    QCOMPARE(w.lvDetalles->listItem(1)->text(2), QString(40, QLatin1Char('o')));
    QVERIFY(!w.btnCarga->isHidden());
    QVERIFY(w.btnModif->isHidden());

    // The next modification works on what is stored now.
    MercosurFixture::elegir(w, script, 4);
    w.Denominacion->setText(QStringLiteral("segundo"));
    // One answer is enough: after the reload the window has the current version, and no second
    // message is due.
    script.answer(ui::vbYes);
    w.btnModif_Click();
    QCOMPARE(f.db().rows("SELECT DENOMINACION FROM DETALLE_DENOMINACION WHERE GRUPO_ORDEN = 2"),
             QStringList{"segundo"});
    QCOMPARE(f.db().rows("PRAGMA integrity_check"), QStringList{"ok"});
    w.Unload();
}

void TestEditorStations::saveAfterAnotherStationDeletedDoesNotBringItBack() {
    MercosurFixture f;
    seed(f);
    ui::DialogScript script;
    Certificados& w = f.abrir<Certificados>(1, kNro, true);
    // Deleted while the window is open with the certificate loaded, so the save below meets a row
    // that is gone.
    otherStation({QStringLiteral("delete"), f.db().file(), kNro});
    script.answer(ui::vbOK);
    // False tells the caller that the certificate was not saved.
    QVERIFY(!w.Ok_Click());
    QVERIFY(script.last().prompt.contains(QStringLiteral("eliminado en otro puesto")));
    // The save must not insert the certificate again from what the window still holds.
    QCOMPARE(f.db().count("SELECT COUNT(*) FROM CERTIFICADOS"), 0);
    // The window closes once the event loop runs, which this macro allows while it waits. The
    // reference w must not be used after this.
    QTRY_VERIFY_WITH_TIMEOUT(!ui::isLoaded<Certificados>(), 10000);
    QCOMPARE(f.db().rows("PRAGMA integrity_check"), QStringList{"ok"});
}

void TestEditorStations::certificateThatCouldNotBeLoadedIsNotSaved() {
    MercosurFixture f;
    seed(f);
    // Read before the other station takes its lock, which would hold up this reading too.
    const QStringList before = everything(f);
    // The other station holds the database past the program's wait.
    OtherProgram holder(kPuesto, {QStringLiteral("hold"), f.db().file(), kNro});
    QVERIFY(holder.waitForLine(QStringLiteral("held")));
    ui::DialogScript script;
    // The test does not fix how many messages the failed load shows, and these answers cover up to
    // four.
    for (int i = 0; i < 4; ++i) {
        script.answer(ui::vbOK);
    }
    // The returned window is not kept, because it closes by itself after the failed load.
    f.abrir<Certificados>(1, kNro, true);
    // A longer limit than in the deletion test, as the load first waits for the lock.
    QTRY_VERIFY_WITH_TIMEOUT(!ui::isLoaded<Certificados>(), 30000);
    // The prompts are collected to explain a failure of the check below.
    QStringList prompts;
    for (const ui::ShownDialog& box : script.shown()) {
        prompts << box.prompt;
    }
    QVERIFY2(script.last().prompt.contains(QStringLiteral("No se pudo cargar el certificado")),
             qPrintable(prompts.join(QLatin1Char('\n'))));
    // The lock has to be released before the tables are read again.
    holder.closeInput();
    QCOMPARE(holder.finish(), 0);
    QCOMPARE(everything(f), before);
}

void TestEditorStations::unchangedSaveDoesNotWaitForAnotherStation() {
    MercosurFixture f;
    seed(f);
    ui::DialogScript script;
    Certificados& w = f.abrir<Certificados>(1, kNro, true);
    // Saved as the editor writes it (the seed leaves boxes' columns empty, which a first save
    // writes as the boxes' texts).
    QVERIFY(w.Ok_Click());
    const QStringList before = everything(f);
    // The other station is in the middle of a save: it has the database's write lock.
    OtherProgram saving(kPuesto, {QStringLiteral("reserve"), f.db().file()});
    QVERIFY(saving.waitForLine(QStringLiteral("reserved")));
    // The clerk moves to the goods page without having changed anything: its save finds
    // nothing to write, at once and without a message.
    QTest::keyClick(&w, Qt::Key_2, Qt::AltModifier);
    // Pages count from 0, so 1 is the second page, reached with Alt+2.
    QTRY_COMPARE(w.TabCarga->Tab(), 1);
    QVERIFY(w.Ok_Click());
    // No box since the window was opened, so neither the change of page nor the save reported a
    // wait.
    QVERIFY(script.shown().isEmpty());
    saving.closeInput();
    QCOMPARE(saving.finish(), 0);
    QCOMPARE(everything(f), before);
    w.Unload();
}

void TestEditorStations::openingChangesNothingStored() {
    MercosurFixture f;
    seed(f);
    // Far longer than usual content, to show that loading and saving do not shorten it.
    const QString longBox = QString(40000, QLatin1Char('L'));
    // Runs of spaces, a byte-order mark, a no-break space and a line separator are characters that
    // a text box may trim or convert. The date is in another form than the seed's and must not be
    // rewritten.
    f.db().connection().execute(
        QStringLiteral("UPDATE CERTIFICADOS SET DESCRIPCION = '  Nombre   con  blancos  ', "
                       "CAMPO_1 = ?, CAMPO_2 = ?, OBSERVACIONES = ?, "
                       "FECHA_DECLARACION = '5 de marzo de 2026'"),
        {longBox, QStringLiteral("\uFEFFImportador\u00A0SA"), QStringLiteral("línea\u2028otra")});
    // The four decimals of 1234.5678 would show any rounding to cents.
    f.db().connection().execute(
        QStringLiteral("UPDATE DETALLE_DDJJ SET FACTURA_NRO = ?, VALOR_FOB = 1234.5678"),
        {QString(300, QLatin1Char('F'))});
    // The header is compared by these columns and not by the whole row.
    const QString columns = QStringLiteral(
        "DESCRIPCION, CAMPO_1, CAMPO_2, CAMPO_3, OBSERVACIONES, PAIS_DECLARACION, "
        "FECHA_DECLARACION");
    const QStringList header = f.db().rows("SELECT " + columns + " FROM CERTIFICADOS");
    const QStringList annexes =
        f.db().rows("SELECT * FROM DETALLE_DDJJ") + f.db().rows("SELECT * FROM DETALLE_ANEXOII");
    ui::DialogScript script;
    Certificados& w = f.abrir<Certificados>(1, kNro, true);
    // A save with nothing edited: what the boxes give back has to equal what was loaded.
    QVERIFY(w.Ok_Click());
    QCOMPARE(f.db().rows("SELECT " + columns + " FROM CERTIFICADOS"), header);
    QCOMPARE(
        f.db().rows("SELECT * FROM DETALLE_DDJJ") + f.db().rows("SELECT * FROM DETALLE_ANEXOII"),
        annexes);
    // What the user changes is written.
    w.Pais->setText(QStringLiteral("Argentina"));
    QVERIFY(w.Ok_Click());
    // Only the country was edited, and the date written out in words is still as it was stored.
    QCOMPARE(f.db().rows("SELECT PAIS_DECLARACION, FECHA_DECLARACION FROM CERTIFICADOS"),
             QStringList{"Argentina|5 de marzo de 2026"});
    w.Unload();
}

void TestEditorStations::boxesKeepWhatTheyAreGiven_data() {
    QTest::addColumn<QString>("text");
    // Qt's own plain text of a document turns U+00A0 into a space and U+2028 into a line feed, so
    // the box has to keep these by other means.
    QTest::newRow("no-break space") << QStringLiteral("Av.\u00A0Corrientes");
    QTest::newRow("line separator") << QStringLiteral("uno\u2028dos");
    QTest::newRow("byte-order mark first") << QStringLiteral("\uFEFFtexto");
    // Both characters of each break must come back, not a single line feed.
    QTest::newRow("line breaks") << QStringLiteral("uno\r\ndos\r\ntres");
    QTest::newRow("emoji") << QStringLiteral("caja 📦 x");
}

void TestEditorStations::boxesKeepWhatTheyAreGiven() {
    QFETCH(QString, text);
    // A box on its own, without window or database, so a difference can come only from the box.
    ui::MultiLineBox box;
    box.setText(text);
    QCOMPARE(box.Text(), text);
}

// QTEST_MAIN creates the application object that the windows and boxes need before any test runs.
QTEST_MAIN(TestEditorStations)
#include "tst_EditorStations.moc"
