#pragma once

#include <QIcon>
#include <QSize>
#include <QTreeWidget>
#include <functional>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT ui {

// The report-style list of the windows: column headers with widths in twips (0 hides a
// column, as the lists that keep a code in a hidden column need) and alignments; items with
// their sub-items in the following columns, an optional picture and colour; a case-insensitive
// prefix search; sorting by a column (case-insensitive text order), on header clicks when asked;
// the report view or the icon view (View).
class ListView : public QTreeWidget {
    Q_OBJECT
public:
    // What a header click does to the order of the rows.
    enum class HeaderSort {
        None,             // nothing: the window handles ColumnClick itself
        Toggle,           // ascending, then descending on a second click of the same column
        AlwaysAscending,  // ascending on every click: there is no descending order
    };
    // The views a window offers: the rows with every column under their headers, or the rows
    // as their large pictures and texts alone.
    enum View { lvwIcon = 0, lvwReport = 3 };

    explicit ListView(QWidget* parent = nullptr);

    // ColumnHeaders.Add: appends a column; returns its 0-based index.
    int addColumn(const QString& caption, int widthTwips, Qt::Alignment alignment = Qt::AlignLeft);
    int columnWidthTwips(int column) const;
    void setColumnWidthTwips(int column, int twips);
    Qt::Alignment columnAlignment(int column) const;

    // ListItems.Add: an item at a 0-based position (-1: at the end) with its text, picture and
    // sub-items (columns 1, 2, ...).
    QTreeWidgetItem* addItem(const QString& text, int position = -1, const QIcon& icon = QIcon(),
                             const QStringList& subItems = {});
    int itemCount() const { return topLevelItemCount(); }
    // ListItems(i), from 1 as the system's code counts them; null out of range.
    QTreeWidgetItem* listItem(int number) const;
    void removeListItem(int number);
    // Also drops a row source.
    void clearItems();

    // Rows fed from a query a page at a time, so a long list shows its first screen at once:
    // `fetch(first, count)` gives up to `count` rows from 0-based position `first`, each the
    // item's text followed by its sub-items; fewer rows than asked end the list. The first page
    // fills the list now (replacing its items); the next pages come as the user scrolls or
    // moves the current item near the last row loaded.
    using RowSource = std::function<QList<QStringList>(int first, int count)>;
    void setRowSource(RowSource fetch, int pageSize = 200);
    // Loads the next page of the row source; false when there is no more.
    bool fetchMoreRows();
    bool hasMoreRows() const { return bool(rowSource_); }

    QTreeWidgetItem* selectedItem() const;
    void setSelectedItem(QTreeWidgetItem* item);

    // FindItem with a partial match: the first item (in the order shown) whose text in the
    // column begins with `prefix`, ignoring case; null when none.
    QTreeWidgetItem* findItem(const QString& prefix, int column = 0) const;

    // Fore colour of every column of an item (&HBBGGRR).
    static void setItemColor(QTreeWidgetItem* item, quint32 bgr);

    void sortBy(int column, Qt::SortOrder order = Qt::AscendingOrder);
    // A click on a header sorts by that column, reversing the order on a second click.
    void setSortOnHeaderClick(bool sort) {
        headerSort_ = sort ? HeaderSort::Toggle : HeaderSort::None;
    }
    // What a header click does. A list sorted by a header click stays sorted, as VB's sorted
    // list does: a row added at the end (addItem without a position, or a page of the row
    // source) takes its place in the order, and a row whose text in the sorting column
    // changes moves to its new place; emptying the list does not end it.
    void setHeaderSort(HeaderSort sort) { headerSort_ = sort; }
    HeaderSort headerSort() const { return headerSort_; }

    // The icon view shows the first column alone, without headers, each row with its picture
    // at the large size; the report view shows the columns again as they were (a column
    // hidden by its width stays hidden). Switching keeps the rows, their order and the
    // selection; a column width set meanwhile applies in the report view.
    void setView(View view);
    View view() const { return view_; }

Q_SIGNALS:
    void ColumnClick(int column);
    void ItemClick(QTreeWidgetItem* item);
    void DblClick();

private:
    void fetchWhenNearTheEnd();
    void applyView();
    // Where an item goes among the rows of a list that stays sorted.
    int sortedPosition(const QTreeWidgetItem* item) const;

    QList<Qt::Alignment> alignments_;
    RowSource rowSource_;
    int pageSize_ = 200;
    bool fetching_ = false;
    HeaderSort headerSort_ = HeaderSort::None;
    bool keepSorted_ = false;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    View view_ = lvwReport;
    // The report view as the icon view found it, to put back.
    QList<bool> reportHidden_;
    QList<int> reportWidths_;  // pixels
    QSize reportIconSize_;
};

}  // namespace ui
