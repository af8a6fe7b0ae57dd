/*
 * Gives a Qt table fixed title rows and columns, sizes in twips and events for leaving and
 * entering cells. row_ and col_ hold the current cell as handlers see it, which during LeaveCell
 * differs from the table's own. Changes to the row, column or fixed counts run restyle and then
 * ensureCurrent, and cells are created on demand by cell(), already styled. With exactly one fixed
 * row, row 0 is hidden and its texts are copied into the header, so code that changes those texts
 * must also update the copy, through syncTitleRow or as setTextMatrix does.
 */
#include "ui/FlexGrid.h"

#include <QHeaderView>

#include "ui/Twips.h"
#include "vb/VbError.h"

namespace ui {

namespace {
// Marks a background the grid gave a cell for being fixed, as against one set through
// CellBackColor: only the first goes when the cell stops being fixed.
constexpr int kTitleColourRole = Qt::UserRole + 0x7F1;
}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    // Without this, Qt's own minimum would widen very narrow columns.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(twipsToPx(240));
    horizontalHeader()->setDefaultSectionSize(twipsToPx(960));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setWordWrap(false);
    // A grid takes no Tab: Tab and Shift+Tab leave it for the next control, as the arrows
    // move between its cells.
    setTabKeyNavigation(false);
    setRowCount(2);
    setColumnCount(2);
    restyle();
    connect(this, &QTableWidget::currentCellChanged, this, &FlexGrid::onCurrentCellChanged);
    connect(this, &QTableWidget::cellClicked, this, [this] { Q_EMIT Click(); });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this] { Q_EMIT DblClick(); });
    ensureCurrent();
}

void FlexGrid::setRows(int rows) {
    setRowCount(qMax(0, rows));
    restyle();
    ensureCurrent();
}

void FlexGrid::setCols(int cols) {
    setColumnCount(qMax(0, cols));
    restyle();
    ensureCurrent();
}

void FlexGrid::setFixedRows(int rows) {
    fixedRows_ = qMax(0, rows);
    restyle();
    ensureCurrent();
}

void FlexGrid::setFixedCols(int cols) {
    fixedCols_ = qMax(0, cols);
    restyle();
    ensureCurrent();
}

// Sets what depends on a cell's place: whether it can be selected, its title colour and its
// column's alignment. It can be run again on the same cell, as restyle does whenever the fixed
// counts change.
void FlexGrid::styleCell(QTableWidgetItem* item, int row, int col) const {
    const bool fixed = row < fixedRows_ || col < fixedCols_;
    item->setFlags(fixed ? Qt::ItemIsEnabled : (Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    const bool titleColour = item->data(kTitleColourRole).toBool();
    // Only a cell without a background gets the title colour, and the mark remembers that the grid
    // gave it. When the fixed rows go from 2 to 1, a marked cell in row 1 loses its colour, while
    // one coloured by setCellBackColorAt keeps it.
    if (fixed && item->data(Qt::BackgroundRole).isNull()) {
        item->setBackground(vbColor(kButtonFace));
        item->setData(kTitleColourRole, true);
    } else if (!fixed && titleColour) {
        item->setData(Qt::BackgroundRole, QVariant());
        item->setData(kTitleColourRole, QVariant());
    }
    const auto alignment = alignments_.find(col);
    item->setTextAlignment(alignment != alignments_.end() ? alignment.value()
                                                          : (Qt::AlignLeft | Qt::AlignVCenter));
}

void FlexGrid::restyle() {
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            // Fixed cells are created if need be, since they must show the title colour; other
            // cells are styled only where an item exists, so empty ones cost nothing.
            if (r < fixedRows_ || c < fixedCols_ || item(r, c)) {
                styleCell(cell(r, c), r, c);
            }
        }
    }
    syncTitleRow();
}

void FlexGrid::syncTitleRow() {
    // One fixed row is drawn as the header, so that the titles stay in view while the rows
    // scroll; the row itself stays in the table (hidden) for the code that reads it.
    const bool header = fixedRows_ == 1 && rowCount() > 0;
    if (header) {
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* title = horizontalHeaderItem(c);
            if (!title) {
                title = new QTableWidgetItem;
                setHorizontalHeaderItem(c, title);
            }
            const QTableWidgetItem* it = item(0, c);
            title->setText(it ? it->text() : QString());
            const auto alignment = alignments_.find(c);
            title->setTextAlignment(alignment != alignments_.end()
                                        ? alignment.value()
                                        : (Qt::AlignLeft | Qt::AlignVCenter));
        }
        setRowHidden(0, true);
    } else if (titleHeader_ && rowCount() > 0) {
        // Shown again only if the header had taken its place; a row 0 hidden by a height of 0
        // stays hidden.
        setRowHidden(0, false);
    }
    horizontalHeader()->setVisible(header);
    // Stored last, because the branch above needs to know how the header stood before.
    titleHeader_ = header;
}

QTableWidgetItem* FlexGrid::cell(int row, int col) {
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) {
        throw vb::Error(381, QStringLiteral("Subscript out of range"), QStringLiteral("FlexGrid"));
    }
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        // Styled before it joins the table, so that the styling raises no item-changed signals.
        styleCell(it, row, col);
        setItem(row, col, it);
    }
    return it;
}

void FlexGrid::ensureCurrent() {
    // A current cell is chosen only when there is none and a cell outside the fixed ones exists;
    // otherwise row_ and col_ may end as -1.
    if ((currentRow() < 0 || currentColumn() < 0) && fixedRows_ < rowCount() &&
        fixedCols_ < columnCount()) {
        setCurrentCell(fixedRows_, fixedCols_);
    }
    // Read again even when nothing was chosen: a row inserted above the current cell moves it down
    // without a change signal, and row_ would keep the old number.
    row_ = currentRow();
    col_ = currentColumn();
}

QString FlexGrid::TextMatrix(int row, int col) const {
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) {
        throw vb::Error(381, QStringLiteral("Subscript out of range"), QStringLiteral("FlexGrid"));
    }
    // Unlike cell(), reading creates no item; a cell never written gives an empty text.
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    cell(row, col)->setText(text);
    if (row == 0 && titleHeader_) {
        if (QTableWidgetItem* title = horizontalHeaderItem(col)) {
            title->setText(text);
        }
    }
}

int FlexGrid::ColWidth(int col) const {
    return isColumnHidden(col) ? 0 : pxToTwips(columnWidth(col));
}

void FlexGrid::setColWidth(int col, int twips) {
    // Width 0 hides the column, and ColWidth gives 0 for a hidden one. A negative width restores
    // the default.
    if (twips == 0) {
        setColumnHidden(col, true);
        return;
    }
    setColumnHidden(col, false);
    setColumnWidth(col, twips < 0 ? horizontalHeader()->defaultSectionSize() : twipsToPx(twips));
}

int FlexGrid::RowHeight(int row) const {
    return isRowHidden(row) ? 0 : pxToTwips(rowHeight(row));
}

void FlexGrid::setRowHeight(int row, int twips) {
    // A negative height shows the row again and leaves its height as it was.
    setRowHidden(row, twips == 0);
    if (twips > 0) {
        QTableWidget::setRowHeight(row, twipsToPx(twips));
    }
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment) {
    // Kept by column as well, so that cells created later get the same alignment in styleCell.
    alignments_[col] = alignment;
    for (int r = 0; r < rowCount(); ++r) {
        if (QTableWidgetItem* it = item(r, col)) {
            it->setTextAlignment(alignment);
        }
    }
    syncTitleRow();
}

void FlexGrid::setRow(int row) {
    // Goes through the table's current cell, so the leave and enter events are raised as for a
    // move by the user. Without a current column, the first one that is not fixed is taken.
    setCurrentCell(row, col_ < 0 ? fixedCols_ : col_);
}

void FlexGrid::setCol(int col) {
    setCurrentCell(row_ < 0 ? fixedRows_ : row_, col);
}

// Gives the end of the selection away from the current cell. With rows 3 to 5 selected, the result
// is 5 when row_ is 3, and 3 when row_ is 5.
int FlexGrid::RowSel() const {
    const auto ranges = selectedRanges();
    if (ranges.isEmpty()) {
        return row_;
    }
    const QTableWidgetSelectionRange& r = ranges.first();
    return r.topRow() == row_ ? r.bottomRow() : r.topRow();
}

int FlexGrid::ColSel() const {
    const auto ranges = selectedRanges();
    if (ranges.isEmpty()) {
        return col_;
    }
    const QTableWidgetSelectionRange& r = ranges.first();
    return r.leftColumn() == col_ ? r.rightColumn() : r.leftColumn();
}

void FlexGrid::setRowSel(int row) {
    clearSelection();
    setRangeSelected(QTableWidgetSelectionRange(qMin(row, row_), qMin(ColSel(), col_),
                                                qMax(row, row_), qMax(ColSel(), col_)),
                     true);
}

void FlexGrid::setColSel(int col) {
    // Read before clearing, because without a selection RowSel falls back to row_. With the
    // current cell at row 2, column 1 and rows 2 to 4 selected, a col of 3 selects rows 2 to 4 in
    // columns 1 to 3.
    const int rowSel = RowSel();
    clearSelection();
    setRangeSelected(QTableWidgetSelectionRange(qMin(rowSel, row_), qMin(col, col_),
                                                qMax(rowSel, row_), qMax(col, col_)),
                     true);
}

void FlexGrid::setSelectionByRow(bool byRow) {
    setSelectionBehavior(byRow ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setSelectionMode(byRow ? QAbstractItemView::SingleSelection
                           : QAbstractItemView::ContiguousSelection);
}

void FlexGrid::AddItem(const QString& tabbedCells, int index) {
    // An index below 0 or past the end appends the row.
    const int at = (index < 0 || index > rowCount()) ? rowCount() : index;
    insertRow(at);
    if (at == 0 && titleHeader_ && rowCount() > 1) {
        setRowHidden(1, false);  // the old title row moved down
    }
    const QStringList cells = tabbedCells.split(u'\t');
    // Each column gets an item, even where the text has no part for it; parts beyond the last
    // column are dropped.
    for (int c = 0; c < columnCount(); ++c) {
        QTableWidgetItem* it = cell(at, c);
        if (c < cells.size()) {
            it->setText(cells.at(c));
        }
    }
    // A row put among the fixed ones pushes the last of them out: with one fixed row and at = 0,
    // the old title is now row 1 and must lose its title colour.
    if (at < fixedRows_) {
        restyle();
    }
    syncTitleRow();
    ensureCurrent();
}

void FlexGrid::RemoveItem(int index) {
    if (index < 0 || index >= rowCount()) {
        throw vb::Error(381, QStringLiteral("Subscript out of range"), QStringLiteral("FlexGrid"));
    }
    // At least one row that is not fixed must remain. With 3 rows, 1 of them fixed, one such row
    // can be removed; the next call finds 2 - 1 = 1 and raises the error.
    if (index >= fixedRows_ && rowCount() - fixedRows_ <= 1) {
        throw vb::Error(30015, QStringLiteral("Cannot remove last non-fixed row"),
                        QStringLiteral("FlexGrid"));
    }
    removeRow(index);
    syncTitleRow();
    ensureCurrent();
}

// Empties the texts only; colours, alignments and the row and column counts stay.
void FlexGrid::Clear() {
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            if (QTableWidgetItem* it = item(r, c)) {
                it->setText(QString());
            }
        }
    }
    syncTitleRow();
}

void FlexGrid::setCellBackColorAt(int row, int col, quint32 bgr) {
    QTableWidgetItem* it = cell(row, col);
    it->setBackground(vbColor(bgr));
    // Without the mark the colour counts as the caller's own, so it survives when the cell stops
    // being fixed.
    it->setData(kTitleColourRole, QVariant());
}

void FlexGrid::setCellForeColorAt(int row, int col, quint32 bgr) {
    cell(row, col)->setForeground(vbColor(bgr));
}

quint32 FlexGrid::cellBackColorAt(int row, int col) const {
    const QTableWidgetItem* it = item(row, col);
    const QVariant background = it ? it->data(Qt::BackgroundRole) : QVariant();
    // A cell with no background set reads as white; a fixed cell reads as the title colour the
    // grid gave it.
    return background.isNull() ? kWhite : toVbColor(background.value<QBrush>().color());
}

int FlexGrid::TopRow() const {
    const int top = rowAt(0);
    // rowAt gives -1 when no row lies at the top of the view, as in an empty grid.
    return top < 0 ? 0 : top;
}

void FlexGrid::setTopRow(int row) {
    if (row >= 0 && row < rowCount()) {
        // The column only serves to form a valid index, hence 0 when there is no current one.
        scrollTo(model()->index(row, qMax(0, col_)), QAbstractItemView::PositionAtTop);
    }
}

// In a grid that chooses whole rows, moving along the row shows nothing: Home and End go to the
// first and last row a clerk can choose, as in any list. The keys never make a fixed cell the
// current one: Left in the first column that can be chosen stays there (in a list whose first
// column is a narrow fixed one, the row would otherwise lose its highlight and Enter act on the
// fixed cell's empty text).
QModelIndex FlexGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const bool rows = selectionBehavior() == QAbstractItemView::SelectRows;
    // Only Home and End in whole-row mode are worked out below; other moves, and grids whose rows
    // are all fixed, take Qt's own move and then correct it.
    if (!rows || (action != MoveHome && action != MoveEnd) || rowCount() <= fixedRows_) {
        const QModelIndex next = QTableWidget::moveCursor(action, modifiers);
        if (!next.isValid() || (next.row() >= fixedRows_ && next.column() >= fixedCols_))
            return next;
        const int row = qMax(next.row(), fixedRows_);
        const int col = qMax(next.column(), fixedCols_);
        // Nothing can be chosen when the fixed rows or columns fill the grid, so the current cell
        // stays.
        if (row >= rowCount() || col >= columnCount())
            return currentIndex();
        return model()->index(row, col, rootIndex());
    }
    const int step = action == MoveHome ? 1 : -1;
    int row = action == MoveHome ? fixedRows_ : rowCount() - 1;
    // Hidden rows are passed over, downwards for Home and upwards for End. With 6 rows, 1 of them
    // fixed and row 5 hidden, End starts at 5 and stops at 4.
    while (row >= fixedRows_ && row < rowCount() && isRowHidden(row))
        row += step;
    if (row < fixedRows_ || row >= rowCount())
        return currentIndex();
    // Keeps the current column unless it is a fixed one; the limit guards the case where all
    // columns are fixed.
    const int col = col_ >= fixedCols_ ? col_ : qMin(fixedCols_, columnCount() - 1);
    return model()->index(row, col, rootIndex());
}

void FlexGrid::onCurrentCellChanged(int row, int col, int previousRow, int previousCol) {
    // Nothing is raised when row_ and col_ already name this cell.
    if (row == row_ && col == col_) {
        return;
    }
    // The table has already moved, so the old position is put back while LeaveCell runs and its
    // handlers see the cell being left. Going from row 1 to row 2, LeaveCell sees row_ 1,
    // EnterCell sees 2, and RowColChange follows.
    row_ = previousRow;
    col_ = previousCol;
    // A position of -1 means no cell: there is then none to leave, or below none to enter, but
    // RowColChange is still raised.
    if (previousRow >= 0 && previousCol >= 0) {
        Q_EMIT LeaveCell();
    }
    row_ = row;
    col_ = col;
    if (row >= 0 && col >= 0) {
        Q_EMIT EnterCell();
    }
    Q_EMIT RowColChange();
}

}  // namespace ui
