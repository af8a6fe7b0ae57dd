#pragma once

#include <QTableWidget>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT ui {

// The flex grid of the windows: a table of text cells addressed by row and column from 0, the
// first FixedRows rows and FixedCols columns drawn as grey title cells that cannot be chosen.
// A single fixed row stays in view as the grid's header while the other rows scroll.
// Widths in twips; a width of 0 hides the column. Row/Col is the current cell: moving it
// raises LeaveCell (with Row/Col still on the cell left), then EnterCell and RowColChange.
// Keys reach the window through ui::events(grid) like any control's.
class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    int Rows() const { return rowCount(); }
    void setRows(int rows);
    int Cols() const { return columnCount(); }
    void setCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int rows);
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int cols);

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // The current cell's text.
    QString Text() const { return TextMatrix(row_, col_); }
    void setText(const QString& text) { setTextMatrix(row_, col_, text); }

    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    void setColAlignment(int col, Qt::Alignment alignment);

    int Row() const { return row_; }
    void setRow(int row);
    int Col() const { return col_; }
    void setCol(int col);
    // The other corner of the selection (the current cell is one corner).
    int RowSel() const;
    void setRowSel(int row);
    int ColSel() const;
    void setColSel(int col);
    // Whole rows are chosen (the list grids).
    void setSelectionByRow(bool byRow);

    // Adds a row (at `index`, or at the end) with its cells from a tab-separated text.
    void AddItem(const QString& tabbedCells, int index = -1);
    // Removes a row; vb::Error 30015 for the last row that is not fixed, as the grid refuses it.
    void RemoveItem(int index);
    // Empties every cell, keeping rows, columns and widths.
    void Clear();

    // Colours of the current cell, or of a given one (&HBBGGRR).
    void setCellBackColor(quint32 bgr) { setCellBackColorAt(row_, col_, bgr); }
    void setCellForeColor(quint32 bgr) { setCellForeColorAt(row_, col_, bgr); }
    void setCellBackColorAt(int row, int col, quint32 bgr);
    void setCellForeColorAt(int row, int col, quint32 bgr);
    quint32 cellBackColorAt(int row, int col) const;

    // The first row shown at the top of the scrolled part.
    int TopRow() const;
    void setTopRow(int row);

Q_SIGNALS:
    void EnterCell();
    void LeaveCell();
    void RowColChange();
    void Click();
    void DblClick();

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    QTableWidgetItem* cell(int row, int col);
    void styleCell(QTableWidgetItem* item, int row, int col) const;
    void restyle();
    void syncTitleRow();
    void ensureCurrent();
    void onCurrentCellChanged(int row, int col, int previousRow, int previousCol);

    int fixedRows_ = 1;
    int fixedCols_ = 1;
    bool titleHeader_ = false;
    int row_ = -1;
    int col_ = -1;
    QHash<int, Qt::Alignment> alignments_;
};

}  // namespace ui
