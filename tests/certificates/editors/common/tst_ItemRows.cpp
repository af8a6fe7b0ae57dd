#include <QtTest/QTest>

#include "EditorDatabase.h"
#include "editorkit/ItemRows.h"
#include "editorkit/NormRows.h"
#include "vb/VbError.h"

using editors::ItemColumn;
using editors::ItemLayout;
using editors::ItemRows;
using editors::ItemValues;

namespace {

const QString kCert = QStringLiteral("1/7");

// The goods table of the Mercosur, ALADI and CAN certificates.
ItemLayout denominaciones(int pageSize) {
    ItemLayout layout;
    layout.table = QStringLiteral("DETALLE_DENOMINACION");
    layout.columns = {ItemColumn::firstRow(QStringLiteral("CODIGOS"), QStringLiteral(""), false),
                      ItemColumn::cut(QStringLiteral("DENOMINACION"), 40),
                      ItemColumn::lastRow(QStringLiteral("PESO"), 0.0),
                      ItemColumn::lastRow(QStringLiteral("VALOR"), 0.0),
                      ItemColumn::lastRow(QStringLiteral("UNIDAD"), QStringLiteral(""))};
    layout.pageSize = pageSize;
    layout.normsTable = QStringLiteral("DETALLE_NORMAS");
    return layout;
}

// Form A's table: three texts cut at different widths, the criterion on the last row.
ItemLayout formularioA() {
    ItemLayout layout;
    layout.table = QStringLiteral("FORMULARIOA_DETALLE");
    ItemColumn criterio =
        ItemColumn::lastRow(QStringLiteral("CRITERIO_ORIGEN"), QStringLiteral(""));
    criterio.rewriteFillerDiffers = true;  // a rewrite writes Null
    layout.columns = {ItemColumn::cut(QStringLiteral("MARCAS_NUMEROS"), 13),
                      ItemColumn::cut(QStringLiteral("DESCRIPCION"), 40),
                      ItemColumn::cut(QStringLiteral("NRO_FECHA_FAC"), 13),
                      criterio,
                      ItemColumn::lastRow(QStringLiteral("PESO"), 0.0),
                      ItemColumn::lastRow(QStringLiteral("UNIDAD"), QStringLiteral(""))};
    layout.pageSize = 25;
    return layout;
}

ItemValues item(const QString& code, const QString& text, double peso = 2.5, double valor = 10,
                const QString& unidad = QStringLiteral("KG")) {
    return {{QStringLiteral("CODIGOS"), code},
            {QStringLiteral("DENOMINACION"), text},
            {QStringLiteral("PESO"), peso},
            {QStringLiteral("VALOR"), valor},
            {QStringLiteral("UNIDAD"), unidad}};
}

QString letters(int n) {
    QString s;
    for (int i = 0; i < n; ++i) {
        s += QChar(QLatin1Char('a' + i % 26));
    }
    return s;
}

const QString kRowsSql = QStringLiteral(
    "SELECT NRO_ORDEN, CODIGOS, DENOMINACION, PESO, VALOR, UNIDAD, PAGINA, GRUPO_ORDEN "
    "FROM DETALLE_DENOMINACION WHERE NRO_CERTIFICADO = ? ORDER BY GRUPO_ORDEN, INGRESO");
const QString kNormsSql = QStringLiteral(
    "SELECT NRO_ORDEN, PAGINA FROM DETALLE_NORMAS WHERE NRO_CERTIFICADO = ? ORDER BY INGRESO");

}  // namespace

class TestItemRows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cutting_data();
    void cutting();
    void cuttingSeveralTexts();
    void addWritesRowsAsLaidOut();
    void paging_data();
    void paging();
    void modifyGrowsKeepsAndShrinks();
    void grownItemStaysWithItsRowsInPrintOrder();
    void deleteRenumbersItemsAndNorms();
    void deleteLastItemLeavesNothing();
    void repaginationAcrossPageBoundary();
    void repaginationMovesGroupToPageOfItsFirstItem();
    void failedAddWritesNothing();
    void failedModifyWritesNothing();
};

void TestItemRows::cutting_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("slices");  // expected lengths and carriers, "40", "40", "1*"

    QTest::newRow("39 characters: one row with everything") << 39 << QStringList{"39*"};
    QTest::newRow("40: a second, empty row carries weight") << 40 << QStringList{"40", "0*"};
    QTest::newRow("41: two rows") << 41 << QStringList{"40", "1*"};
    QTest::newRow("80: three rows, the last empty") << 80 << QStringList{"40", "40", "0*"};
    QTest::newRow("81: 40, 40 and 1") << 81 << QStringList{"40", "40", "1*"};
    QTest::newRow("1 character") << 1 << QStringList{"1*"};
}

void TestItemRows::cutting() {
    QFETCH(int, length);
    QFETCH(QStringList, slices);
    const QString text = letters(length);
    const QList<ItemValues> rows =
        editors::cutItem(denominaciones(25), item(QStringLiteral("0201"), text, 3, 4));
    QCOMPARE(rows.size(), slices.size());
    QCOMPARE(editors::rowsForText(text, 40), slices.size());
    QString joined;
    for (int k = 0; k < rows.size(); ++k) {
        const ItemValues& row = rows.at(k);
        const bool carrier = slices.at(k).endsWith(QLatin1Char('*'));
        QCOMPARE(row.value("DENOMINACION").toString().size(),
                 QString(slices.at(k)).remove(QLatin1Char('*')).toInt());
        QCOMPARE(row.value("PESO").toDouble(), carrier ? 3.0 : 0.0);
        QCOMPARE(row.value("VALOR").toDouble(), carrier ? 4.0 : 0.0);
        QCOMPARE(row.value("UNIDAD").toString(), carrier ? QStringLiteral("KG") : QString());
        QCOMPARE(row.value("CODIGOS").toString(), k == 0 ? QStringLiteral("0201") : QString());
        joined += row.value("DENOMINACION").toString();
    }
    QCOMPARE(joined, text);
}

void TestItemRows::cuttingSeveralTexts() {
    // Description 85, marks 30, invoice 10: counts 3, 3 and 1, so three rows.
    const QList<ItemValues> rows = editors::cutItem(formularioA(), {{"DESCRIPCION", letters(85)},
                                                                    {"MARCAS_NUMEROS", letters(30)},
                                                                    {"NRO_FECHA_FAC", letters(10)},
                                                                    {"CRITERIO_ORIGEN", "P"},
                                                                    {"PESO", 5.0},
                                                                    {"UNIDAD", "KG"}});
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0).value("MARCAS_NUMEROS").toString(), letters(13));
    QCOMPARE(rows.at(2).value("MARCAS_NUMEROS").toString(), letters(30).mid(26));
    QCOMPARE(rows.at(0).value("NRO_FECHA_FAC").toString(), letters(10));
    QCOMPARE(rows.at(1).value("NRO_FECHA_FAC").toString(), QString());
    QCOMPARE(rows.at(2).value("DESCRIPCION").toString(), letters(85).mid(80));
    QCOMPARE(rows.at(1).value("CRITERIO_ORIGEN").toString(), QString());
    QCOMPARE(rows.at(2).value("CRITERIO_ORIGEN").toString(), QStringLiteral("P"));
}

void TestItemRows::addWritesRowsAsLaidOut() {
    EditorDatabase db;
    ItemRows items(db.connection(), denominaciones(25), kCert);
    QCOMPARE(items.add(item(QStringLiteral("0201.30.00"), letters(40), 0.5, 12.5)), 1);
    items.add(item(QStringLiteral("0202"), letters(81), 7, 8, QStringLiteral("TN")));
    QCOMPARE(db.rows(kRowsSql, {kCert}), (QStringList{
                                             "1|0201.30.00|" + letters(40) + "|0|0||1|1",
                                             "<null>|||0.5|12.5|KG|1|1",
                                             "2|0202|" + letters(40) + "|0|0||1|2",
                                             "<null>||" + letters(80).mid(40) + "|0|0||1|2",
                                             "<null>||" + letters(81).mid(80) + "|7|8|TN|1|2",
                                         }));
    QCOMPARE(db.rows(kNormsSql, {kCert}), (QStringList{"1|1", "2|1"}));
    QCOMPARE(db.scalar("SELECT typeof(DESCRIPCION) FROM DETALLE_NORMAS LIMIT 1").toString(),
             QStringLiteral("null"));
    QCOMPARE(items.maxItemNumber().toInt(), 2);
    // Rows of another certificate stay apart.
    QCOMPARE(ItemRows(db.connection(), denominaciones(25), "1/8").rows().size(), 0);
}

void TestItemRows::paging_data() {
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("rowsBefore");
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<int>("normPage");

    QTest::newRow("first item of a certificate") << 25 << 0 << 10 << QList<int>{1} << 1;
    QTest::newRow("25th row still on page 1") << 25 << 24 << 10 << QList<int>{1} << 1;
    QTest::newRow("26th row on page 2") << 25 << 25 << 10 << QList<int>{2} << 2;
    QTest::newRow("20-row pages: 21st row on page 2") << 20 << 20 << 10 << QList<int>{2} << 2;
    QTest::newRow("25-row pages: 21st row on page 1") << 25 << 20 << 10 << QList<int>{1} << 1;
    QTest::newRow("item crossing the boundary") << 25 << 24 << 85 << QList<int>{1, 2, 2} << 1;
}

void TestItemRows::paging() {
    QFETCH(int, pageSize);
    QFETCH(int, rowsBefore);
    QFETCH(int, length);
    QFETCH(QList<int>, pages);
    QFETCH(int, normPage);
    EditorDatabase db;
    ItemRows items(db.connection(), denominaciones(pageSize), kCert);
    for (int i = 1; i <= rowsBefore; ++i) {
        items.add(item("01", letters(5)));
    }
    QCOMPARE(items.add(item("02", letters(length))), pages.last());
    QList<int> got;
    for (const QString& p :
         db.rows("SELECT PAGINA FROM DETALLE_DENOMINACION WHERE GRUPO_ORDEN = ? ORDER BY INGRESO",
                 {rowsBefore + 1})) {
        got << p.toInt();
    }
    QCOMPARE(got, pages);
    QCOMPARE(db.scalar("SELECT PAGINA FROM DETALLE_NORMAS WHERE NRO_ORDEN = ?",
                       {QString::number(rowsBefore + 1)})
                 .toInt(),
             normPage);
}

void TestItemRows::modifyGrowsKeepsAndShrinks() {
    EditorDatabase db;
    ItemRows items(db.connection(), denominaciones(25), kCert);
    items.add(item("0101", letters(10), 1, 2, "KG"));

    // Growing from one row to three: row 1 loses weight, value and unit; rows 2 and 3 are
    // added without code, row 3 carries everything; the certificate is repaginated.
    ItemRows::Picked picked = items.pick(1);
    QCOMPARE(picked.keys.size(), 1);
    QCOMPARE(picked.item.value("DENOMINACION").toString(), letters(10));
    QVERIFY(items.modify(picked, item("ignored", letters(81), 3, 4, "TN")));
    QCOMPARE(db.rows(kRowsSql, {kCert}),
             (QStringList{"1|0101|" + letters(40) + "|0|0||1|1",
                          "<null>|<null>|" + letters(80).mid(40) + "|0|0||1|1",
                          "<null>|<null>|" + letters(81).mid(80) + "|3|4|TN|1|1"}));

    // Same row count: rewritten in place, nothing added or dropped.
    picked = items.pick(1);
    QCOMPARE(picked.item.value("DENOMINACION").toString(), letters(81));
    QCOMPARE(picked.item.value("PESO").toDouble(), 3.0);
    QCOMPARE(picked.item.value("CODIGOS").toString(), QStringLiteral("0101"));
    QVERIFY(!items.modify(picked, item("x", letters(82).mid(1), 5, 6, "KG")));
    QCOMPARE(db.rows(kRowsSql, {kCert}).last(),
             "<null>|<null>|" + letters(82).mid(81) + "|5|6|KG|1|1");
    QCOMPARE(db.count("SELECT COUNT(*) FROM DETALLE_DENOMINACION"), 3);

    // Shrinking to one row: row 1 carries everything, rows 2 and 3 go.
    QVERIFY(items.modify(items.pick(1), item("x", letters(12), 7, 8, "GR")));
    QCOMPARE(db.rows(kRowsSql, {kCert}), (QStringList{"1|0101|" + letters(12) + "|7|8|GR|1|1"}));
}

void TestItemRows::grownItemStaysWithItsRowsInPrintOrder() {
    EditorDatabase db;
    ItemRows items(db.connection(), denominaciones(2), kCert);
    items.add(item("A", "uno"));
    items.add(item("B", "dos"));
    items.modify(items.pick(1), item("A", letters(45)));
    const QList<ItemRows::Row> rows = items.rows();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0).grupo.toInt(), 1);
    QCOMPARE(rows.at(1).grupo.toInt(), 1);
    QCOMPARE(rows.at(2).grupo.toInt(), 2);
    // Two rows a page: item 2 moved to page 2 with its norm row.
    QCOMPARE(rows.at(1).pagina.toInt(), 1);
    QCOMPARE(rows.at(2).pagina.toInt(), 2);
    QCOMPARE(db.rows(kNormsSql, {kCert}), (QStringList{"1|1", "2|2"}));
}

void TestItemRows::deleteRenumbersItemsAndNorms() {
    EditorDatabase db;
    ItemRows items(db.connection(), denominaciones(25), kCert);
    for (int i = 1; i <= 6; ++i) {
        items.add(item(QString::number(i), letters(5)));
    }
    editors::NormRows norms(db.connection(), kCert);
    QList<editors::NormRows::Norm> page = norms.page(1);
    norms.group({page.at(2), page.at(3)});  // "3/4"
    page = norms.page(1);
    norms.group({page.at(3), page.at(4)});  // "5/6"
    QCOMPARE(db.rows(kNormsSql, {kCert}), (QStringList{"1|1", "2|1", "3/4|1", "5/6|1"}));

    QCOMPARE(items.remove(3).toInt(), 5);
    QCOMPARE(db.rows("SELECT NRO_ORDEN, CODIGOS, GRUPO_ORDEN FROM DETALLE_DENOMINACION "
                     "ORDER BY GRUPO_ORDEN, INGRESO"),
             (QStringList{"1|1|1", "2|2|2", "3|4|3", "4|5|4", "5|6|5"}));
    // The deleted number leaves its group; the later numbers move down inside groups too.
    QCOMPARE(db.rows(kNormsSql, {kCert}), (QStringList{"1|1", "2|1", "3|1", "4/5|1"}));

    items.remove(1);
    QCOMPARE(db.rows(kNormsSql, {kCert}), (QStringList{"1|1", "2|1", "3/4|1"}));
    // A group whose numbers all go is removed.
    items.remove(3);
    items.remove(3);
    QCOMPARE(db.rows(kNormsSql, {kCert}), (QStringList{"1|1", "2|1"}));
    QCOMPARE(items.maxItemNumber().toInt(), 2);
}

void TestItemRows::deleteLastItemLeavesNothing() {
    EditorDatabase db;
    ItemRows items(db.connection(), denominaciones(25), kCert);
    items.add(item("A", letters(50)));
    QVERIFY(!items.remove(1).isValid());
    QCOMPARE(db.count("SELECT COUNT(*) FROM DETALLE_DENOMINACION"), 0);
    QCOMPARE(db.count("SELECT COUNT(*) FROM DETALLE_NORMAS"), 0);
    QVERIFY(!items.maxItemNumber().isValid());
}

void TestItemRows::repaginationAcrossPageBoundary() {
    EditorDatabase db;
    ItemRows items(db.connection(), denominaciones(25), kCert);
    for (int i = 1; i <= 24; ++i) {
        items.add(item("A", letters(5)));
    }
    items.add(item("B", letters(85)));  // rows 25 to 27
    items.add(item("C", letters(5)));   // row 28
    QCOMPARE(db.rows("SELECT PAGINA FROM DETALLE_DENOMINACION WHERE GRUPO_ORDEN >= 25 "
                     "ORDER BY GRUPO_ORDEN, INGRESO"),
             (QStringList{"1", "2", "2", "2"}));
    // Deleting item 2 pulls every later row up one place: the three-row item (now 24) has two
    // rows on page 1 and its norm row goes with its first row.
    items.remove(2);
    QCOMPARE(db.rows("SELECT PAGINA FROM DETALLE_DENOMINACION WHERE GRUPO_ORDEN >= 24 "
                     "ORDER BY GRUPO_ORDEN, INGRESO"),
             (QStringList{"1", "1", "2", "2"}));
    QCOMPARE(db.rows("SELECT NRO_ORDEN, PAGINA FROM DETALLE_NORMAS WHERE PAGINA = 2"),
             (QStringList{"25|2"}));
    // Repagination is idempotent.
    items.repaginate();
    QCOMPARE(db.count("SELECT COUNT(*) FROM DETALLE_DENOMINACION WHERE PAGINA = 2"), 2);
}

void TestItemRows::repaginationMovesGroupToPageOfItsFirstItem() {
    EditorDatabase db;
    ItemRows items(db.connection(), denominaciones(3), kCert);
    for (int i = 1; i <= 5; ++i) {
        items.add(item("A", letters(5)));
    }
    editors::NormRows norms(db.connection(), kCert);
    const QList<editors::NormRows::Norm> page2 = norms.page(2);
    QCOMPARE(page2.size(), 2);
    norms.group(page2);  // "4/5" on page 2
    items.remove(1);     // "3/4" whose first item is now on page 1
    QCOMPARE(db.rows(kNormsSql, {kCert}), (QStringList{"1|1", "2|1", "3/4|1"}));
}

void TestItemRows::failedAddWritesNothing() {
    EditorDatabase db;
    ItemRows items(db.connection(), denominaciones(25), kCert);
    // A weight that is no number fails on the last row, after the first row and the norm row.
    ItemValues bad = item("A", letters(50));
    bad.insert("PESO", QStringLiteral("doce"));
    QVERIFY_THROWS_EXCEPTION(vb::Error, items.add(bad));
    QCOMPARE(db.count("SELECT COUNT(*) FROM DETALLE_DENOMINACION"), 0);
    QCOMPARE(db.count("SELECT COUNT(*) FROM DETALLE_NORMAS"), 0);
    QVERIFY(!db.connection().inTransaction());
}

void TestItemRows::failedModifyWritesNothing() {
    EditorDatabase db;
    ItemRows items(db.connection(), denominaciones(25), kCert);
    items.add(item("A", letters(10)));
    const QStringList before = db.rows(kRowsSql, {kCert});
    ItemValues bad = item("A", letters(90));
    bad.insert("VALOR", QStringLiteral("x"));
    QVERIFY_THROWS_EXCEPTION(vb::Error, items.modify(items.pick(1), bad));
    QCOMPARE(db.rows(kRowsSql, {kCert}), before);
}

QTEST_GUILESS_MAIN(TestItemRows)
#include "tst_ItemRows.moc"
