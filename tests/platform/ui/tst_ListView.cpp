// The list view's header-click orders and its two views, driven with the mouse on a shown
// list.
#include <QHeaderView>
#include <QSignalSpy>
#include <QStyle>
#include <QtTest/QTest>

#include "ui/ListView.h"

Q_DECLARE_METATYPE(ui::ListView::HeaderSort)

namespace {

// Three rows whose names and codes sort in different orders; the code column is hidden by a
// width of 0, as the lists keep codes.
void fill(ui::ListView& list) {
    list.addColumn(QStringLiteral("Nombre"), 2000);
    list.addColumn(QStringLiteral("Cuit"), 1500);
    list.addColumn(QStringLiteral("Codigo"), 0);
    const QStyle* style = list.style();
    const QIcon icon = style->standardIcon(QStyle::SP_FileIcon);
    list.addItem(QStringLiteral("beta"), -1, icon, {QStringLiteral("30"), QStringLiteral("c")});
    list.addItem(QStringLiteral("Alfa"), -1, icon, {QStringLiteral("20"), QStringLiteral("a")});
    list.addItem(QStringLiteral("gamma"), -1, icon, {QStringLiteral("10"), QStringLiteral("b")});
}

QStringList names(const ui::ListView& list) {
    QStringList texts;
    for (int i = 1; i <= list.itemCount(); ++i)
        texts << list.listItem(i)->text(0);
    return texts;
}

void clickHeader(ui::ListView& list, int column) {
    QHeaderView* header = list.header();
    const QPoint at(header->sectionViewportPosition(column) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace

class ListViewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void headerClicks_data();
    void headerClicks();
    void sortedListStaysSorted();
    void iconViewAndBack();
    void widthsSetInTheIconViewWaitForTheReportView();
};

void ListViewTest::headerClicks_data() {
    QTest::addColumn<ui::ListView::HeaderSort>("sort");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QStringList>("order");
    using HS = ui::ListView::HeaderSort;
    const QStringList byName{"Alfa", "beta", "gamma"};
    const QStringList byNameDown{"gamma", "beta", "Alfa"};
    const QStringList asAdded{"beta", "Alfa", "gamma"};
    QTest::newRow("ascending, one click") << HS::AlwaysAscending << QList<int>{0} << byName;
    QTest::newRow("ascending, second click still ascending")
        << HS::AlwaysAscending << QList<int>{0, 0} << byName;
    QTest::newRow("ascending, another column then back")
        << HS::AlwaysAscending << QList<int>{0, 1, 0, 0} << byName;
    QTest::newRow("ascending by the codes")
        << HS::AlwaysAscending << QList<int>{1, 1} << QStringList{"gamma", "Alfa", "beta"};
    QTest::newRow("toggle, second click descending")
        << HS::Toggle << QList<int>{0, 0} << byNameDown;
    QTest::newRow("toggle, third click ascending again")
        << HS::Toggle << QList<int>{0, 0, 0} << byName;
    QTest::newRow("none: the rows stay") << HS::None << QList<int>{0, 1} << asAdded;
}

void ListViewTest::headerClicks() {
    QFETCH(ui::ListView::HeaderSort, sort);
    QFETCH(QList<int>, columns);
    QFETCH(QStringList, order);
    ui::ListView list;
    fill(list);
    list.setHeaderSort(sort);
    list.resize(400, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy clicks(&list, &ui::ListView::ColumnClick);
    for (int column : std::as_const(columns))
        clickHeader(list, column);
    QCOMPARE(clicks.count(), columns.size());
    QCOMPARE(clicks.last().first().toInt(), columns.last());
    QCOMPARE(names(list), order);
    // No arrow in the header tells of an order the next click would not reverse.
    QVERIFY(!list.header()->isSortIndicatorShown());
}

// Once a header click sorted it, rows added or renamed take their places; before that, and
// for a row added at a given position, the order is the caller's.
void ListViewTest::sortedListStaysSorted() {
    ui::ListView list;
    fill(list);
    list.setHeaderSort(ui::ListView::HeaderSort::AlwaysAscending);
    list.resize(400, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.addItem(QStringLiteral("Zeta"));
    QCOMPARE(names(list), (QStringList{"beta", "Alfa", "gamma", "Zeta"}));

    clickHeader(list, 0);
    QCOMPARE(names(list), (QStringList{"Alfa", "beta", "gamma", "Zeta"}));
    QTreeWidgetItem* added = list.addItem(QStringLiteral("delta"));
    QCOMPARE(names(list), (QStringList{"Alfa", "beta", "delta", "gamma", "Zeta"}));
    list.addItem(QStringLiteral("BETA"));  // after the row it ties with
    QCOMPARE(names(list), (QStringList{"Alfa", "beta", "BETA", "delta", "gamma", "Zeta"}));
    list.addItem(QStringLiteral("omega"), 0);
    QCOMPARE(list.listItem(1)->text(0), QStringLiteral("omega"));
    delete list.takeTopLevelItem(0);

    // A renamed row moves; a change in another column leaves the rows where they are.
    list.setSelectedItem(added);
    added->setText(0, QStringLiteral("Aaron"));
    QCOMPARE(names(list), (QStringList{"Aaron", "Alfa", "beta", "BETA", "gamma", "Zeta"}));
    QCOMPARE(list.selectedItem(), added);
    list.listItem(6)->setText(1, QStringLiteral("00"));
    QCOMPARE(list.listItem(6)->text(0), QStringLiteral("Zeta"));

    // Sorted by the codes now; emptied and filled again, still in their order.
    clickHeader(list, 1);
    list.clearItems();
    list.addItem(QStringLiteral("uno"), -1, QIcon(), {QStringLiteral("30")});
    list.addItem(QStringLiteral("dos"), -1, QIcon(), {QStringLiteral("10")});
    list.addItem(QStringLiteral("tres"), -1, QIcon(), {QStringLiteral("20")});
    QCOMPARE(names(list), (QStringList{"dos", "tres", "uno"}));
}

void ListViewTest::iconViewAndBack() {
    ui::ListView list;
    fill(list);
    list.resize(400, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QSize smallIcons = list.iconSize();
    const int cuitWidth = list.columnWidthTwips(1);
    const int nameWidth = list.columnWidthTwips(0);
    list.setSelectedItem(list.listItem(3));
    QCOMPARE(list.view(), ui::ListView::lvwReport);

    list.setView(ui::ListView::lvwIcon);
    QCOMPARE(list.view(), ui::ListView::lvwIcon);
    QVERIFY(list.isHeaderHidden());
    QVERIFY(!list.isColumnHidden(0));
    QVERIFY(list.isColumnHidden(1));
    QVERIFY(list.isColumnHidden(2));
    QVERIFY(list.iconSize().height() > smallIcons.height());
    QVERIFY(list.columnWidth(0) >= list.viewport()->width());  // no name cut short
    // The widths are those the report view will show.
    QCOMPARE(list.columnWidthTwips(1), cuitWidth);
    QCOMPARE(list.columnWidthTwips(2), 0);
    QCOMPARE(list.selectedItem(), list.listItem(3));
    QCOMPARE(names(list), (QStringList{"beta", "Alfa", "gamma"}));
    // The rows are still clicked and found by their names.
    QCOMPARE(list.findItem(QStringLiteral("al")), list.listItem(2));

    list.setView(ui::ListView::lvwReport);
    QVERIFY(!list.isHeaderHidden());
    QVERIFY(!list.isColumnHidden(1));
    QVERIFY(list.isColumnHidden(2));  // hidden by its width, as before
    QCOMPARE(list.columnWidthTwips(1), cuitWidth);
    QCOMPARE(list.columnWidthTwips(0), nameWidth);
    QCOMPARE(list.iconSize(), smallIcons);
    QCOMPARE(list.selectedItem(), list.listItem(3));
    // Sorting still works from the report view's headers.
    list.setHeaderSort(ui::ListView::HeaderSort::AlwaysAscending);
    clickHeader(list, 0);
    QCOMPARE(names(list), (QStringList{"Alfa", "beta", "gamma"}));
}

void ListViewTest::widthsSetInTheIconViewWaitForTheReportView() {
    ui::ListView list;
    fill(list);
    list.setView(ui::ListView::lvwIcon);
    list.setColumnWidthTwips(1, 0);
    list.setColumnWidthTwips(2, 900);
    const int added = list.addColumn(QStringLiteral("Nuevo"), 600);
    QVERIFY(list.isColumnHidden(1));
    QVERIFY(list.isColumnHidden(2));
    QVERIFY(list.isColumnHidden(added));
    QCOMPARE(list.columnWidthTwips(1), 0);

    list.setView(ui::ListView::lvwReport);
    QVERIFY(list.isColumnHidden(1));
    QVERIFY(!list.isColumnHidden(2));
    QVERIFY(!list.isColumnHidden(added));
    QVERIFY(qAbs(list.columnWidthTwips(2) - 900) <= 15);
    QVERIFY(qAbs(list.columnWidthTwips(added) - 600) <= 15);
}

QTEST_MAIN(ListViewTest)
#include "tst_ListView.moc"
