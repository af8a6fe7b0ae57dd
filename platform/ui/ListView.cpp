/*
 * Shows rows of text as a table or an icon view, all as top-level items of a tree widget, added
 * singly or pulled in pages from a row source. Scrolling or moving the current row near the end
 * fetches the next page, until a short page ends the source. A header click can turn on a kept
 * order, which later edits, additions and fetched pages then follow through sortColumn_ and
 * sortOrder_. While the icon view is on, the report's column widths and hidden flags live in saved
 * lists, which the report view applies on its return.
 */
#include "ui/ListView.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include "ui/Twips.h"

namespace ui {

namespace {

// An item that sorts by text without regard to case and aligns its cells as their columns.
class ListItem : public QTreeWidgetItem {
public:
    ListItem() : QTreeWidgetItem(QTreeWidgetItem::UserType) {}

    // Compares as text, so "10" sorts before "9". sortedPosition must use the same comparison, or
    // added rows would land out of order.
    bool operator<(const QTreeWidgetItem& other) const override {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
    }

    // The alignment is looked up in the list whenever a cell is drawn, so one set on the item
    // itself has no effect while it is in a ListView.
    QVariant data(int column, int role) const override {
        if (role == Qt::TextAlignmentRole) {
            if (const auto* list = qobject_cast<const ListView*>(treeWidget())) {
                return QVariant::fromValue(list->columnAlignment(column) | Qt::AlignVCenter);
            }
        }
        return QTreeWidgetItem::data(column, role);
    }
};

}  // namespace

ListView::ListView(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A tree widget starts with one column; dropping it lets the first addColumn return 0.
    setColumnCount(0);
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    // Handlers of ColumnClick run before any sorting, so they see the old order. Under Toggle,
    // clicking the column already sorted ascending turns it descending; any other click sorts
    // ascending.
    connect(header(), &QHeaderView::sectionClicked, this, [this](int column) {
        Q_EMIT ColumnClick(column);
        if (headerSort_ == HeaderSort::Toggle) {
            const Qt::SortOrder order = (column == sortColumn_ && sortOrder_ == Qt::AscendingOrder)
                                            ? Qt::DescendingOrder
                                            : Qt::AscendingOrder;
            sortBy(column, order);
            keepSorted_ = true;
        } else if (headerSort_ == HeaderSort::AlwaysAscending) {
            sortBy(column, Qt::AscendingOrder);
            keepSorted_ = true;
        }
    });
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { Q_EMIT ItemClick(item); });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { Q_EMIT DblClick(); });
    // Any change to a cell in the sort column sorts again, its colour or icon included. Sorting
    // moves rows without changing their data, so this does not call itself.
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int column) {
        if (keepSorted_ && column == sortColumn_) {
            sortItems(sortColumn_, sortOrder_);
        }
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { fetchWhenNearTheEnd(); });
    connect(this, &QTreeWidget::currentItemChanged, this, [this] { fetchWhenNearTheEnd(); });
}

void ListView::clearItems() {
    // Dropped before the rows go: clearing changes the current item, and that signal would
    // otherwise fetch from the old source.
    rowSource_ = nullptr;
    clear();
}

void ListView::setRowSource(RowSource fetch, int pageSize) {
    clearItems();
    rowSource_ = std::move(fetch);
    // At least 1, because a page size of 0 could never be undercut and the source would never end.
    pageSize_ = qMax(1, pageSize);
    fetchMoreRows();
}

bool ListView::fetchMoreRows() {
    if (!rowSource_ || fetching_) {
        return false;
    }
    fetching_ = true;
    // Resets the flag on every way out, even when the row source throws. The flag keeps signals
    // raised while rows are being added from starting a second fetch.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{fetching_};
    const QList<QStringList> rows = rowSource_(topLevelItemCount(), pageSize_);
    // A short page is the last. With pages of 100, 250 rows come as 100, 100 and 50; exactly 200
    // rows take a third, empty fetch, which returns false.
    if (rows.size() < pageSize_) {
        rowSource_ = nullptr;
    }
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const QStringList& row : rows) {
        auto* item = new ListItem;
        for (int i = 0; i < row.size(); ++i) {
            item->setText(i, row.at(i));
        }
        items.append(item);
    }
    addTopLevelItems(items);
    if (keepSorted_ && !items.isEmpty()) {
        sortItems(sortColumn_, sortOrder_);
    }
    return !rows.isEmpty();
}

void ListView::fetchWhenNearTheEnd() {
    if (!rowSource_) {
        return;
    }
    // A list not laid out yet has no range: its first page is enough until it is shown.
    const QScrollBar* bar = verticalScrollBar();
    const bool scrolledNearEnd =
        bar->maximum() > 0 && bar->value() >= bar->maximum() - bar->pageStep();
    QTreeWidgetItem* current = currentItem();
    // Starts a quarter page ahead: with 100 rows loaded and pages of 100, the current row triggers
    // it from index 74 on.
    const bool currentNearEnd =
        current && indexOfTopLevelItem(current) >= topLevelItemCount() - pageSize_ / 4 - 1;
    if (scrolledNearEnd || currentNearEnd) {
        fetchMoreRows();
    }
}

int ListView::addColumn(const QString& caption, int widthTwips, Qt::Alignment alignment) {
    const int column = columnCount();
    setColumnCount(column + 1);
    headerItem()->setText(column, caption);
    headerItem()->setTextAlignment(column, alignment | Qt::AlignVCenter);
    alignments_.append(alignment);
    if (view_ == lvwIcon) {
        // Both lists need this column's entry before the width is set, since setColumnWidthTwips
        // stores a width for later only when the column is within them.
        reportHidden_.append(true);
        reportWidths_.append(0);
        setColumnHidden(column, true);
    }
    setColumnWidthTwips(column, widthTwips);
    return column;
}

int ListView::columnWidthTwips(int column) const {
    if (view_ == lvwIcon && column >= 0 && column < reportWidths_.size()) {
        return reportHidden_.at(column) ? 0 : pxToTwips(reportWidths_.at(column));
    }
    return isColumnHidden(column) ? 0 : pxToTwips(columnWidth(column));
}

void ListView::setColumnWidthTwips(int column, int twips) {
    // In the icon view the width waits for the report view, where columns are seen.
    if (view_ == lvwIcon && column >= 0 && column < reportWidths_.size()) {
        reportHidden_[column] = twips <= 0;
        if (twips > 0) {
            reportWidths_[column] = twipsToPx(twips);
        }
        return;
    }
    // A width of 0 or less hides the column, and columnWidthTwips reports 0 for it.
    setColumnHidden(column, twips <= 0);
    if (twips > 0) {
        setColumnWidth(column, twipsToPx(twips));
    }
}

void ListView::setView(View view) {
    if (view == view_) {
        return;
    }
    // Saved before applyView, which hides the other columns and widens the first.
    if (view == lvwIcon) {
        reportHidden_.clear();
        reportWidths_.clear();
        for (int c = 0; c < columnCount(); ++c) {
            reportHidden_.append(isColumnHidden(c));
            reportWidths_.append(columnWidth(c));
        }
        reportIconSize_ = iconSize();
    }
    view_ = view;
    applyView();
}

void ListView::applyView() {
    const bool icons = view_ == lvwIcon;
    setHeaderHidden(icons);
    for (int c = 0; c < columnCount(); ++c) {
        const bool hiddenInReport = c < reportHidden_.size() && reportHidden_.at(c);
        // The icon view leaves only column 0 visible; otherwise the saved flags decide, and a
        // column without one is shown.
        setColumnHidden(c, icons ? c > 0 : hiddenInReport);
        if (!icons && !hiddenInReport && c < reportWidths_.size()) {
            setColumnWidth(c, reportWidths_.at(c));
        }
    }
    if (icons) {
        const int large = style()->pixelMetric(QStyle::PM_IconViewIconSize, nullptr, this);
        setIconSize(QSize(large, large));
        // The texts alone share the list's width: none is cut at its report column's.
        if (columnCount() > 0) {
            setColumnWidth(0, qMax(columnWidth(0), viewport()->width()));
        }
    } else {
        setIconSize(reportIconSize_);
    }
    if (QTreeWidgetItem* current = currentItem()) {
        scrollToItem(current);
    }
}

Qt::Alignment ListView::columnAlignment(int column) const {
    return column >= 0 && column < alignments_.size() ? alignments_.at(column) : Qt::AlignLeft;
}

QTreeWidgetItem* ListView::addItem(const QString& text, int position, const QIcon& icon,
                                   const QStringList& subItems) {
    // Filled before it joins the list, so its texts raise no itemChanged and sortedPosition can
    // read its key.
    auto* item = new ListItem;
    item->setText(0, text);
    if (!icon.isNull()) {
        item->setIcon(0, icon);
    }
    for (int i = 0; i < subItems.size(); ++i) {
        item->setText(i + 1, subItems.at(i));
    }
    // Only a negative position follows the kept order. An explicit one, counted from 0, is
    // honoured even in a sorted list, until the next sort moves the row.
    if (position < 0 && keepSorted_) {
        insertTopLevelItem(sortedPosition(item), item);
    } else if (position < 0 || position >= topLevelItemCount()) {
        addTopLevelItem(item);
    } else {
        insertTopLevelItem(position, item);
    }
    return item;
}

// Binary search that relies on the rows being in order already. Adding "B" to a, b, b, c
// ascending: the middle, index 2, ties, so low becomes 3; "c" at 3 comes after, so high becomes 3,
// and the row goes in at 3.
int ListView::sortedPosition(const QTreeWidgetItem* item) const {
    // After the rows it ties with, as an item added to a sorted list lands.
    const QString key = item->text(sortColumn_);
    int low = 0;
    int high = topLevelItemCount();
    while (low < high) {
        const int mid = (low + high) / 2;
        const int order = key.compare(topLevelItem(mid)->text(sortColumn_), Qt::CaseInsensitive);
        const bool before = sortOrder_ == Qt::AscendingOrder ? order < 0 : order > 0;
        if (before) {
            high = mid;
        } else {
            low = mid + 1;
        }
    }
    return low;
}

// Numbers count from 1, unlike addItem's position; 0 or a number past the end gives null.
QTreeWidgetItem* ListView::listItem(int number) const {
    return number >= 1 && number <= topLevelItemCount() ? topLevelItem(number - 1) : nullptr;
}

void ListView::removeListItem(int number) {
    if (number >= 1 && number <= topLevelItemCount()) {
        // Taking a row out hands its ownership to the caller, so it is deleted here; pointers to
        // it kept elsewhere become invalid.
        delete takeTopLevelItem(number - 1);
    }
}

QTreeWidgetItem* ListView::selectedItem() const {
    QTreeWidgetItem* item = currentItem();
    if (!item) {
        const auto selected = selectedItems();
        item = selected.isEmpty() ? nullptr : selected.first();
    }
    return item;
}

void ListView::setSelectedItem(QTreeWidgetItem* item) {
    // This may fetch another page through currentItemChanged before the scrolling below.
    setCurrentItem(item);
    if (item) {
        scrollToItem(item);
    }
}

// Searches only the rows loaded so far, from the top; rows the source has yet to deliver are not
// found.
QTreeWidgetItem* ListView::findItem(const QString& prefix, int column) const {
    const int count = topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        if (item->text(column).startsWith(prefix, Qt::CaseInsensitive)) {
            return item;
        }
    }
    return nullptr;
}

void ListView::setItemColor(QTreeWidgetItem* item, quint32 bgr) {
    const QBrush brush(vbColor(bgr));
    // The item counts only the columns it holds data for; the list's count also colours cells
    // still empty.
    const int columns =
        item->treeWidget() ? item->treeWidget()->columnCount() : item->columnCount();
    for (int c = 0; c < columns; ++c) {
        item->setForeground(c, brush);
    }
}

// Records the order as well as sorting, because later re-sorts and sortedPosition read these
// fields. It leaves keepSorted_ alone, so by itself it does not make the order last.
void ListView::sortBy(int column, Qt::SortOrder order) {
    sortColumn_ = column;
    sortOrder_ = order;
    sortItems(column, order);
}

}  // namespace ui
