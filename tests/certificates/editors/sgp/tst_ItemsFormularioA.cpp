// The goods items of Form A's two page sets, typed into the real window: cut into rows of 13, 40
// and 13 characters, modified (growing, keeping and losing rows), deleted with the later items
// renumbered, paged 25 rows a page, each operation whole or not at all.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest/QTest>

#include "SgpFixture.h"
#include "TypedNumberCases.h"
#include "sgp/Certificado_SGP_A.h"
#include "sgp/SgpItemsPanel.h"
#include "shell/Gestion.h"
#include "shell/MDI.h"
#include "shell/ModIni.h"
#include "ui/DialogScript.h"
#include "ui/ImageCombo.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/TabStrip.h"
#include "ui/Tag.h"
#include "vb/Conversions.h"

namespace {

QString rep(char c, int n) {
    return QString(n, QLatin1Char(c));
}

// One stored row as SgpFixture::filas gives it.
QString fila(const QString& orden, const QString& marcas, const QString& descripcion,
             const QString& factura, const QString& criterio, const QString& peso,
             const QString& unidad, int pagina, int grupo) {
    return QStringList{orden,
                       marcas,
                       descripcion,
                       criterio,
                       peso,
                       factura,
                       unidad,
                       QString::number(pagina),
                       QString::number(grupo)}
        .join(QLatin1Char('|'));
}

}  // namespace

class TestItemsFormularioA : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void rowCutting_data();
    void rowCutting();
    void descriptionCleanUp_data();
    void descriptionCleanUp();
    void modify_data();
    void modify();
    void anItemGoneElsewhereIsNotPickedNorTheOneBefore();
    void deleteRenumbersAndTheCounterStartsAgain();
    void paging_data();
    void paging();
    void weights_data();
    void weights();
    void aPickedWeightWithACommaIsStoredWhole();
    void unitsMatchExactly();
    void aFailedAddWritesNothing();
    void pageSetsAreIndependent();
    void pickingKeepsTheEditorInFront_data();
    void pickingKeepsTheEditorInFront();
    void afterAnAddShiftTabReachesTheMarks_data();
    void afterAnAddShiftTabReachesTheMarks();

private:
    sgp::SgpItemsPanel& panel(bool ingles) { return *(ingles ? w_->items_e : w_->items); }
    QString tabla(bool ingles) const {
        return ingles ? QStringLiteral("FORMULARIOA_DETALLE_E")
                      : QStringLiteral("FORMULARIOA_DETALLE");
    }
    // Stored rows of one item, GRUPO_ORDEN = grupo, for a saved certificate opened afterwards.
    void guardarFilas(const QString& table, int items, int rowsEach);

    std::unique_ptr<SgpFixture> f_;
    sgp::Certificado_SGP_A* w_ = nullptr;
};

void TestItemsFormularioA::init() {
    f_ = std::make_unique<SgpFixture>();
    w_ = &f_->nuevo<sgp::Certificado_SGP_A>(4, QStringLiteral("Items"));
}

void TestItemsFormularioA::cleanup() {
    w_ = nullptr;
    f_.reset();
}

void TestItemsFormularioA::guardarFilas(const QString& table, int items, int rowsEach) {
    int row = 0;
    for (int g = 1; g <= items; ++g) {
        for (int k = 1; k <= rowsEach; ++k, ++row) {
            f_->shell().exec(
                QStringLiteral("INSERT INTO %1 (NRO_CERTIFICADO, PAGINA, NRO_ORDEN, "
                               "MARCAS_NUMEROS, DESCRIPCION, CRITERIO_ORIGEN, PESO, "
                               "NRO_FECHA_FAC, GRUPO_ORDEN, UNIDAD) VALUES (?, ?, ?, 'M', ?, "
                               "'P', ?, 'F', ?, 'KG')")
                    .arg(table),
                {ModIni::gNroCertificado, row / 25 + 1, k == 1 ? QVariant(g) : QVariant(),
                 QStringLiteral("item %1 row %2").arg(g).arg(k), k == rowsEach ? 5.0 : 0.0, g});
        }
    }
}

void TestItemsFormularioA::rowCutting_data() {
    QTest::addColumn<bool>("ingles");
    QTest::addColumn<QString>("marcas");
    QTest::addColumn<QString>("descripcion");
    QTest::addColumn<QString>("factura");
    QTest::addColumn<QString>("criterio");
    QTest::addColumn<QStringList>("rows");
    const QString d85 = rep('a', 40) + rep('b', 40) + rep('c', 5);
    const QString m30 = rep('m', 13) + rep('n', 13) + rep('o', 4);
    QTest::newRow("one row") << false << "M1"
                             << "Naranjas"
                             << "F 1"
                             << "P"
                             << QStringList{
                                    fila("1", "M1", "Naranjas", "F 1", "P", "10.0", "KG", 1, 1)};
    QTest::newRow("a description of exactly 40 takes a second row")
        << false << "M1234" << rep('d', 40) << "F1234"
        << "P"
        << QStringList{fila("1", "M1234", rep('d', 40), "F1234", "", "0.0", "", 1, 1),
                       fila("<null>", "", "", "", "P", "10.0", "KG", 1, 1)};
    QTest::newRow("85, 30 and 10 characters")
        << true << m30 << d85 << "0001-000123"
        << "W"
        << QStringList{fila("1", rep('m', 13), rep('a', 40), "0001-000123", "", "0.0", "", 1, 1),
                       fila("<null>", rep('n', 13), rep('b', 40), "", "", "0.0", "", 1, 1),
                       fila("<null>", "oooo", "ccccc", "", "W", "10.0", "KG", 1, 1)};
    QTest::newRow("marks of 13 and an invoice of 26")
        << false << rep('m', 13) << "x" << rep('f', 26) << "P"
        << QStringList{fila("1", rep('m', 13), "x", rep('f', 13), "", "0.0", "", 1, 1),
                       fila("<null>", "", "", rep('f', 13), "", "0.0", "", 1, 1),
                       fila("<null>", "", "", "", "P", "10.0", "KG", 1, 1)};
    QTest::newRow("blank marks pass and the criterion is trimmed")
        << false << "   "
        << "y"
        << "F"
        << "  P  " << QStringList{fila("1", "   ", "y", "F", "P", "10.0", "KG", 1, 1)};
    // A line break is one character and never split between two rows.
    QTest::newRow("English line breaks stay, one character each")
        << true << "M" << QStringLiteral("ab\r\ncd") + rep('e', 35) << "F"
        << "P"
        << QStringList{fila("1", "M", "ab\\r\\ncd" + rep('e', 35), "F", "", "0.0", "", 1, 1),
                       fila("<null>", "", "", "", "P", "10.0", "KG", 1, 1)};
    QTest::newRow("statement-like text is stored as typed")
        << false << "x'); --"
        << "'; DELETE FROM FORMULARIOA_DETALLE; --"
        << "F'1"
        << "P'"
        << QStringList{fila("1", "x'); --", "'; DELETE FROM FORMULARIOA_DETALLE; --", "F'1", "P'",
                            "10.0", "KG", 1, 1)};
}

// An item takes as many rows as its longest text needs; the item number goes on its first row,
// the criterion, weight and unit on its last.
void TestItemsFormularioA::rowCutting() {
    QFETCH(bool, ingles);
    QFETCH(QString, marcas);
    QFETCH(QString, descripcion);
    QFETCH(QString, factura);
    QFETCH(QString, criterio);
    QFETCH(QStringList, rows);
    SgpFixture::agregar(panel(ingles), marcas, descripcion, factura, criterio);
    QCOMPARE(f_->filas(tabla(ingles), ModIni::gNroCertificado), rows);
    QCOMPARE(f_->filas(tabla(!ingles), ModIni::gNroCertificado), QStringList());
    QCOMPARE(panel(ingles).lvDetalles->itemCount(), rows.size());
    QCOMPARE(panel(ingles).contadorItems(), QStringLiteral("1"));
    QCOMPARE(panel(ingles).Descripcion->Text(), QString());
    QCOMPARE(ui::tag(panel(ingles).cmbUnidades), QString());
}

void TestItemsFormularioA::descriptionCleanUp_data() {
    QTest::addColumn<bool>("ingles");
    QTest::addColumn<QString>("left");
    QTest::newRow("Spanish") << false << "ab cd";
    QTest::newRow("English") << true << "ab\r\ncd";
}

// Leaving the Spanish description box turns its line breaks into blanks; the English box keeps
// them.
void TestItemsFormularioA::descriptionCleanUp() {
    QFETCH(bool, ingles);
    QFETCH(QString, left);
    w_->TabCarga->setTab(ingles ? 3 : 1);
    sgp::SgpItemsPanel& p = panel(ingles);
    p.Descripcion->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), p.Descripcion);
    p.Descripcion->setText(QStringLiteral("ab\r\ncd"));
    p.NroFechaFac->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), p.NroFechaFac);
    QCOMPARE(p.Descripcion->Text(), left);
    // A comma typed into the invoice box is a point.
    QTest::keyClicks(p.NroFechaFac, QStringLiteral("1,5"));
    QCOMPARE(p.NroFechaFac->Text(), QStringLiteral("1.5"));
}

void TestItemsFormularioA::modify_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("rows");
    const QString two = rep('a', 40) + "bb";
    QTest::newRow("grows: 1 row into 3, criterion trimmed, before item 2")
        << "x" << rep('a', 40) + rep('b', 40) + "c"
        << QStringList{fila("1", "M", rep('a', 40), "F", "<null>", "0.0", "", 1, 1),
                       fila("<null>", "", rep('b', 40), "", "", "0.0", "", 1, 1),
                       fila("<null>", "", "c", "", "Q", "7.5", "KG", 1, 1),
                       fila("2", "M2", "second", "F2", "P", "10.0", "KG", 1, 2)};
    QTest::newRow("keeps its 2 rows, criterion as typed")
        << two << rep('z', 41)
        << QStringList{fila("1", "M", rep('z', 40), "F", "<null>", "0.0", "", 1, 1),
                       fila("<null>", "", "z", "", " Q ", "7.5", "KG", 1, 1),
                       fila("2", "M2", "second", "F2", "P", "10.0", "KG", 1, 2)};
    QTest::newRow("shrinks: 3 rows into 1")
        << rep('a', 85) << "short"
        << QStringList{fila("1", "M", "short", "F", " Q ", "7.5", "KG", 1, 1),
                       fila("2", "M2", "second", "F2", "P", "10.0", "KG", 1, 2)};
}

// A picked item is rewritten in place, grows by rows inserted within its item, or loses its
// last rows; it keeps its number and the list shows it before the next item.
void TestItemsFormularioA::modify() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QStringList, rows);
    sgp::SgpItemsPanel& p = panel(false);
    SgpFixture::agregar(p, "M", before, "F", "P", "3");
    SgpFixture::agregar(p, "M2", "second", "F2", "P", "10");
    ui::DialogScript script;
    SgpFixture::elegir(p, script, 1);
    QVERIFY(p.enEdicion());
    QCOMPARE(p.Descripcion->Text(), before);
    p.Descripcion->setText(after);
    p.CriterioOrigen->setText(QStringLiteral(" Q "));
    p.Peso->setText(QStringLiteral("7.5"));
    script.answer(ui::vbYes);
    p.btnModif->click();
    QVERIFY(!p.enEdicion());
    QCOMPARE(f_->filas(tabla(false), ModIni::gNroCertificado), rows);
    QCOMPARE(p.lvDetalles->itemCount(), rows.size());
    QCOMPARE(p.lvDetalles->listItem(rows.size())->text(0), QStringLiteral("2"));
}

// A row whose item another program deleted picks nothing: a modification then writes nothing,
// and never over the item picked before it.
void TestItemsFormularioA::anItemGoneElsewhereIsNotPickedNorTheOneBefore() {
    sgp::SgpItemsPanel& p = panel(false);
    SgpFixture::agregar(p, "M1", "first");
    SgpFixture::agregar(p, "M2", "second");
    ui::DialogScript script;
    SgpFixture::elegir(p, script, 1);
    p.btnCancel->click();
    f_->shell().exec(QStringLiteral("DELETE FROM FORMULARIOA_DETALLE WHERE GRUPO_ORDEN = 2"));
    const QStringList stored = f_->filas(tabla(false), ModIni::gNroCertificado);
    SgpFixture::elegir(p, script, 2);
    QVERIFY(p.enEdicion());
    QVERIFY(p.Descripcion->Text().isEmpty());
    SgpFixture::tipear(p, "X", "typed", "F", "P", "5");
    script.answer(ui::vbYes);
    p.btnModif->click();
    QVERIFY(!p.enEdicion());
    QCOMPARE(f_->filas(tabla(false), ModIni::gNroCertificado), stored);
}

// Deleting item 2 of 4 renumbers 3 and 4; deleting every item lets the next one be number 1.
void TestItemsFormularioA::deleteRenumbersAndTheCounterStartsAgain() {
    sgp::SgpItemsPanel& p = panel(false);
    for (int i = 1; i <= 4; ++i) {
        SgpFixture::agregar(p, "M",
                            QStringLiteral("item %1").arg(i) + (i == 3 ? rep('x', 40) : ""));
    }
    ui::DialogScript script;
    SgpFixture::elegir(p, script, 2);
    script.answer(ui::vbYes);
    p.btnEliminar->click();
    const QStringList left = f_->filas(tabla(false), ModIni::gNroCertificado);
    QCOMPARE(left.size(), 4);
    QVERIFY(left.at(0).startsWith("1|M|item 1|"));
    QVERIFY(left.at(1).startsWith("2|M|item 3"));
    QVERIFY(left.at(2).startsWith("<null>||xxxxxx|"));
    QVERIFY(left.at(2).endsWith("|2"));
    QVERIFY(left.at(3).startsWith("3|M|item 4|"));
    QCOMPARE(p.contadorItems(), QStringLiteral("3"));
    for (int i = 0; i < 3; ++i) {
        SgpFixture::elegir(p, script, 1);
        script.answer(ui::vbYes);
        if (i == 2) {
            script.answer(ui::vbOK);  // no goods left
        }
        p.btnEliminar->click();
    }
    QCOMPARE(script.last().prompt,
             QStringLiteral("No se encontraron detalles cargados para este certificado"));
    QCOMPARE(p.lvDetalles->itemCount(), 0);
    SgpFixture::agregar(p, "M", "again");
    QCOMPARE(f_->filas(tabla(false), ModIni::gNroCertificado),
             QStringList{fila("1", "M", "again", "F-1", "P", "10.0", "KG", 1, 1)});
}

void TestItemsFormularioA::paging_data() {
    QTest::addColumn<bool>("ingles");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("descripcion");
    QTest::addColumn<QList<int>>("pages");  // pages of the new item's rows
    QTest::addColumn<QString>("label");
    QTest::newRow("24 rows, then 3")
        << false << 24 << rep('a', 85) << QList<int>{1, 2, 2} << " Pág.  2";
    QTest::newRow("23 rows, then 3")
        << true << 23 << rep('a', 85) << QList<int>{1, 1, 2} << " Pág.  2";
    QTest::newRow("25 rows, then 1") << false << 25 << "a" << QList<int>{2} << " Pág.  2";
    QTest::newRow("24 rows, then 1") << true << 24 << "a" << QList<int>{1} << " Pág.  1";
}

// An added item's rows take the pages after the rows stored, 25 a page; deleting the first item
// moves the later rows back, across the page boundary.
void TestItemsFormularioA::paging() {
    QFETCH(bool, ingles);
    QFETCH(int, stored);
    QFETCH(QString, descripcion);
    QFETCH(QList<int>, pages);
    QFETCH(QString, label);
    const QString n = ModIni::gNroCertificado;
    w_->Ok->click();
    guardarFilas(tabla(ingles), stored, 1);
    w_->Unload();
    ui::DialogScript script;
    script.answer(ui::vbOK);  // the other page set has no goods
    w_ = &f_->abrir<sgp::Certificado_SGP_A>(4, n);
    sgp::SgpItemsPanel& p = panel(ingles);
    QCOMPARE(p.contadorItems(), QString::number(stored));
    SgpFixture::agregar(p, "M", descripcion);
    const QStringList rows = f_->filas(tabla(ingles), n);
    QCOMPARE(rows.size(), stored + pages.size());
    for (int k = 0; k < pages.size(); ++k) {
        const QStringList cols = rows.at(stored + k).split(QLatin1Char('|'));
        QCOMPARE(cols.at(7).toInt(), pages.at(k));
        QCOMPARE(cols.at(8).toInt(), stored + 1);
    }
    QCOMPARE(p.lblPag->text(), label);

    SgpFixture::elegir(p, script, 1);
    script.answer(ui::vbYes);
    p.btnEliminar->click();
    const QStringList after = f_->filas(tabla(ingles), n);
    for (int r = 0; r < after.size(); ++r) {
        const QStringList cols = after.at(r).split(QLatin1Char('|'));
        QCOMPARE(cols.at(7).toInt(), r / 25 + 1);
    }
    QCOMPARE(after.last().split(QLatin1Char('|')).at(8).toInt(), stored);
}

void TestItemsFormularioA::weights_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");  // empty: stored
    QTest::addColumn<double>("stored");
    QTest::newRow("decimal comma") << "12,5"
                                   << "" << 12.5;
    QTest::newRow("decimal point") << "12.5"
                                   << "" << 12.5;
    QTest::newRow("negative") << "-3"
                              << "" << -3.0;
    QTest::newRow("zero") << "0"
                          << "El Peso o Cantidad, no puede ser cero." << 0.0;
    QTest::newRow("letters") << "abc"
                             << "El Peso o Cantidad, no puede ser cero." << 0.0;
    QTest::newRow("number and letters")
        << "12kg"
        << "Solo se permiten valores numericos, o coloque 0 " << 0.0;
    // What every number box makes of the same texts ("*": refused with the editor's message).
    for (const TypedNumberCase& c : typedNumberCases()) {
        const bool refused = !c.whole || *c.whole == 0;
        QTest::addRow("typed: %s", c.name)
            << c.text << (refused ? QStringLiteral("*") : QString()) << c.whole.value_or(0.0);
    }
}

// The weight is read once: what passes the check is what is stored, and a text that is not a
// number is refused with the editor's message, the focus in the weight box.
void TestItemsFormularioA::weights() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(double, stored);
    w_->TabCarga->setTab(1);
    sgp::SgpItemsPanel& p = panel(false);
    ui::DialogScript script;
    if (!message.isEmpty()) {
        script.answer(ui::vbOK);
    }
    SgpFixture::agregar(p, "M", "D", "F", "P", typed);
    if (message.isEmpty()) {
        QCOMPARE(f_->shell().scalar("SELECT PESO FROM FORMULARIOA_DETALLE").toDouble(), stored);
        return;
    }
    QCOMPARE(script.shown().size(), 1);
    if (message != QLatin1String("*")) {
        QCOMPARE(script.last().prompt, message);
    }
    QCOMPARE(f_->shell().count("SELECT COUNT(*) FROM FORMULARIOA_DETALLE"), 0);
    QCOMPARE(p.Peso->text(), typed);
    QTRY_COMPARE(QApplication::focusWidget(), p.Peso);
}

// A pick shows the weight in the system's number form; modifying the item stores that weight,
// not the part before its decimal separator.
void TestItemsFormularioA::aPickedWeightWithACommaIsStoredWhole() {
    sgp::SgpItemsPanel& p = panel(false);
    SgpFixture::agregar(p, "M", "D", "F", "P", "12,5");
    ui::DialogScript script;
    SgpFixture::elegir(p, script, 1);
    QCOMPARE(p.Peso->text(), vb::CStr(12.5));
    p.Peso->setText(QStringLiteral("12,5"));
    p.Descripcion->setText(QStringLiteral("Changed"));
    script.answer(ui::vbYes);
    p.btnModif->click();
    QCOMPARE(f_->filas(tabla(false), ModIni::gNroCertificado),
             QStringList{fila("1", "M", "Changed", "F", "P", "12.5", "KG", 1, 1)});
    QCOMPARE(p.lvDetalles->listItem(1)->text(4), vb::CStr(12.5) + QStringLiteral(" KG"));
}

// A unit is its name exactly as UNIDADES spells it.
void TestItemsFormularioA::unitsMatchExactly() {
    sgp::SgpItemsPanel& p = panel(false);
    ui::DialogScript script;
    script.answer(ui::vbOK).answer(ui::vbOK);
    SgpFixture::tipear(p, "M", "D", "F", "P", "1", QStringLiteral("kilogramos"));
    QCOMPARE(script.last().prompt, QStringLiteral("Unidad desconocida, por favor verifique!"));
    p.btnCarga->click();
    QCOMPARE(script.last().prompt, QStringLiteral("Unidad desconocida, por favor verifique."));
    QCOMPARE(f_->shell().count("SELECT COUNT(*) FROM FORMULARIOA_DETALLE"), 0);
}

// An item whose second row the database refuses leaves no row of it: the add is one unit.
void TestItemsFormularioA::aFailedAddWritesNothing() {
    sgp::SgpItemsPanel& p = panel(false);
    SgpFixture::agregar(p, "M", "first");
    f_->shell().exec(
        "CREATE TRIGGER FALLA BEFORE INSERT ON FORMULARIOA_DETALLE WHEN NEW.DESCRIPCION = "
        "'boom' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    ui::DialogScript script;
    script.answer(ui::vbOK);
    SgpFixture::agregar(p, "M", rep('a', 40) + "boom");
    QVERIFY2(script.last().prompt.contains(QStringLiteral("btnCarga_Click")),
             qPrintable(script.last().prompt));
    QCOMPARE(f_->shell().count("SELECT COUNT(*) FROM FORMULARIOA_DETALLE"), 1);
    QVERIFY(w_->isVisible());
    SgpFixture::agregar(p, "M", "second");
    QCOMPARE(f_->filas(tabla(false), ModIni::gNroCertificado).last(),
             fila("2", "M", "second", "F-1", "P", "10.0", "KG", 1, 2));
}

// Picking on one page set leaves the other's boxes, mode and picked item alone.
void TestItemsFormularioA::pageSetsAreIndependent() {
    SgpFixture::agregar(panel(false), "ES", "uno");
    SgpFixture::agregar(panel(false), "ES", "dos");
    SgpFixture::agregar(panel(true), "EN", "one");
    ui::DialogScript script;
    SgpFixture::elegir(panel(false), script, 2);
    SgpFixture::elegir(panel(true), script, 1);
    QVERIFY(panel(false).enEdicion());
    QCOMPARE(panel(false).Descripcion->Text(), QStringLiteral("dos"));
    panel(false).Descripcion->setText(QStringLiteral("DOS"));
    script.answer(ui::vbYes);
    panel(false).btnModif->click();
    QVERIFY(panel(true).enEdicion());
    QCOMPARE(panel(true).Descripcion->Text(), QStringLiteral("one"));
    QCOMPARE(f_->filas(tabla(false), ModIni::gNroCertificado).last(),
             fila("2", "ES", "DOS", "F-1", "P", "10.0", "KG", 1, 2));
    QCOMPARE(f_->filas(tabla(true), ModIni::gNroCertificado),
             QStringList{fila("1", "EN", "one", "F-1", "P", "10.0", "KG", 1, 1)});
}

void TestItemsFormularioA::pickingKeepsTheEditorInFront_data() {
    QTest::addColumn<bool>("ingles");
    QTest::newRow("Spanish") << false;
    QTest::newRow("English") << true;
}

// A double click on an item and "Sí" pick it into the boxes, the editor still in front with the
// focus in the item's marks: the menu never comes forward, and no second editor can be opened
// beside this one.
void TestItemsFormularioA::pickingKeepsTheEditorInFront() {
    QFETCH(bool, ingles);
    sgp::SgpItemsPanel& p = panel(ingles);
    w_->TabCarga->setTab(ingles ? 3 : 1);
    SgpFixture::agregar(p, QStringLiteral("S/M"), QStringLiteral("Naranjas"));
    QCOMPARE(p.lvDetalles->itemCount(), 1);
    QMdiArea* area = w_->mdiSubWindow()->mdiArea();
    QTRY_COMPARE(area->activeSubWindow(), w_->mdiSubWindow());
    QVERIFY(ui::defaultInstance<Gestion>().isVisible());

    ui::DialogScript script;
    script.answer(ui::vbYes);
    QTreeWidgetItem* row = p.lvDetalles->listItem(1);
    const QPoint centre = p.lvDetalles->visualItemRect(row).center();
    QTest::mouseClick(p.lvDetalles->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(p.lvDetalles->viewport(), Qt::LeftButton, {}, centre);
    QTRY_COMPARE(script.shown().size(), 1);
    QCOMPARE(script.last().prompt, QStringLiteral("Desea eliminar/modificar este registro?"));
    QTRY_VERIFY(p.btnModif->isVisible());
    QCOMPARE(p.MarcaBulto->Text(), QStringLiteral("S/M"));
    QTRY_COMPARE(QApplication::focusWidget(), p.MarcaBulto);
    QCOMPARE(area->activeSubWindow(), w_->mdiSubWindow());
    QVERIFY(!ui::defaultInstance<Gestion>().isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(ui::defaultInstance<MDI>().activeChild(), w_);
}

void TestItemsFormularioA::afterAnAddShiftTabReachesTheMarks_data() {
    QTest::addColumn<bool>("ingles");
    QTest::newRow("Spanish") << false;
    QTest::newRow("English") << true;
}

// After "&Nueva" the emptied boxes are walked back with Shift+Tab to the marks: the empty unit
// box on the way is no unknown unit while no item is being typed.
void TestItemsFormularioA::afterAnAddShiftTabReachesTheMarks() {
    QFETCH(bool, ingles);
    sgp::SgpItemsPanel& p = panel(ingles);
    w_->TabCarga->setTab(ingles ? 3 : 1);
    SgpFixture::tipear(p, QStringLiteral("S/M"), QStringLiteral("Naranjas"), QStringLiteral("F-1"),
                       QStringLiteral("P"), QStringLiteral("10"));
    QVERIFY(clicEnCaja(p.btnCarga));
    QTRY_COMPARE(p.lvDetalles->itemCount(), 1);
    QCOMPARE(p.cmbUnidades->currentText(), QString());
    QTRY_COMPARE(QApplication::focusWidget(), p.btnCarga);
    ui::DialogScript script;  // any message stops the test
    const QList<QWidget*> back{p.cmbUnidades, p.Peso,        p.CriterioOrigen,
                               p.NroFechaFac, p.Descripcion, p.MarcaBulto};
    for (QWidget* expected : back) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QTRY_VERIFY2(QApplication::focusWidget() == expected ||
                         expected->isAncestorOf(QApplication::focusWidget()),
                     qPrintable(expected->objectName()));
    }
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("C/1"));
    QCOMPARE(p.MarcaBulto->Text(), QStringLiteral("C/1"));
    QCOMPARE(script.shown().size(), 0);
}

QTEST_MAIN(TestItemsFormularioA)
#include "tst_ItemsFormularioA.moc"
