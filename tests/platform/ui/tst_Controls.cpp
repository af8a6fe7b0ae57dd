/*
 * Drives the window layer's controls through their VB-style methods and through Qt key events and
 * signals, then compares what the methods report with what the Qt widget underneath holds. Sizes
 * go in as twips, 15 to a pixel, and colours as VB numbers with red in the low byte. Each test
 * builds its own widgets, so none relies on another having run. The tab and grid key tests wait
 * for their window to be active or exposed before they send keys.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest/QTest>

#include "TestHelpers.h"
#include "ui/CheckBox.h"
#include "ui/ComboSearch.h"
#include "ui/ControlArray.h"
#include "ui/FlexGrid.h"
#include "ui/Fonts.h"
#include "ui/Form.h"
#include "ui/ImageCombo.h"
#include "ui/ListView.h"
#include "ui/MultiLineBox.h"
#include "ui/SendKeys.h"
#include "ui/StatusBar.h"
#include "ui/TabStrip.h"
#include "ui/Tag.h"
#include "ui/Timer.h"
#include "ui/Twips.h"
#include "vb/VbError.h"

namespace {

// A box of a monospaced font wide enough for `columns` characters on a wrapped line.
void sizeForColumns(ui::MultiLineBox& box, int columns) {
    // In a monospaced font each character is one advance wide, so a column count turns straight
    // into a width and the expected breaks can be written as text.
    box.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));
    // A vertical bar would take its width from the text and move the breaks.
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFontMetricsF metrics(box.font());
    const qreal advance = metrics.horizontalAdvance(QLatin1Char('x'));
    // Frame and document margin take space on the left and on the right, hence twice each.
    const qreal chrome = 2 * box.frameWidth() + 2 * box.document()->documentMargin();
    // The half character is slack: for 10 columns the text gets about 10.5 advances, so rounding
    // to whole pixels cannot lose the tenth character and an eleventh still does not fit.
    box.resize(qRound(chrome + (columns + 0.5) * advance), 300);
}

}  // namespace

class TestControls : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void twipsAndColours_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        // With 15 twips to a pixel, 3495 / 15 = 233 and 12345 / 15 = 823 come out whole, while 22
        // / 15 = 1.47 rounds to 1.
        QTest::newRow("one pixel") << 15 << 1;
        QTest::newRow("pane") << 3495 << 233;
        QTest::newRow("editor width") << 12345 << 823;
        QTest::newRow("rounds") << 22 << 1;
    }
    void twipsAndColours() {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(ui::twipsToPx(twips), pixels);
        // Red sits in the low byte, so the constant behind RGB FE E4 D6 is 0xD6E4FE and a
        // conversion that swaps the bytes fails here. kFocusColor, C0 FF C0, would read the same
        // both ways.
        QCOMPARE(ui::vbColor(ui::kNumericFocusColor), QColor(0xFE, 0xE4, 0xD6));
        QCOMPARE(ui::toVbColor(QColor(0xC0, 0xFF, 0xC0)), quint32(ui::kFocusColor));
        QLineEdit box;
        ui::setBackColor(&box, ui::kNumericFocusColor);
        // A line edit fills its inside with the palette's Base role, so the colour has to land
        // there.
        QCOMPARE(box.palette().color(QPalette::Base), QColor(0xFE, 0xE4, 0xD6));
        QCOMPARE(ui::backColor(&box), quint32(ui::kNumericFocusColor));
    }

    void tagsAndControlArrays() {
        QWidget parent;
        ui::ControlArray<QLineEdit> campo;
        for (int i = 0; i <= 7; ++i) {
            // The edits belong to the parent widget, which deletes them when the test ends.
            campo.add(i, new QLineEdit(&parent));
        }
        ui::setTag(campo(0), QStringLiteral("1/125"));
        QCOMPARE(ui::tag(campo(0)), QStringLiteral("1/125"));
        // A control that was never given a tag answers with an empty string.
        QCOMPARE(ui::tag(campo(1)), QString());
        QCOMPARE(campo.count(), 8);
        QCOMPARE(campo.ubound(), 7);
        QCOMPARE(campo.indexOf(campo[5]), 5);
        // The array writes each control's index into its Index property, where it can be read from
        // the control alone.
        QCOMPARE(campo(5)->property("Index").toInt(), 5);
        // An index past the last element gives null; asking neither adds a control nor throws.
        QVERIFY(!campo(8));
        // The VB font name is replaced by Liberation Mono, whose characters are as wide as those
        // of Courier New, so layouts keep their measures.
        QCOMPARE(ui::vbFont(QStringLiteral("Courier New"), 9.75).family(),
                 QStringLiteral("Liberation Mono"));
    }

    void tabChangesSignalAlsoWhenMadeByCode() {
        ui::Form w;
        auto* tabs = new ui::TabStrip(&w);
        tabs->addPage(QStringLiteral("&1. Encabezado"));
        tabs->addPage(QStringLiteral("&2. Detalle de las Denominaciones"));
        tabs->addPage(QStringLiteral("&3. Nomras de Origen"));
        QList<int> previous;
        // The argument is the tab being left, not the new one, which is available from Tab()
        // instead.
        connect(tabs, &ui::TabStrip::Click, &w, [&](int before) { previous << before; });
        tabs->setTab(2);
        tabs->setTab(2);  // no change, no event
        QCOMPARE(previous, QList<int>({0}));
        QCOMPARE(tabs->Tab(), 2);

        w.show();
        w.activateWindow();
        // Mnemonics reach a window only while it is active.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        tabs->setFocus();
        // The % stands for Alt, so this presses Alt+2, the mnemonic in the second page's caption.
        // Tabs count from 0, which makes that page Tab 1.
        ui::sendKeys(QStringLiteral("%2"), true);
        QCOMPARE(tabs->Tab(), 1);
        // A key press signals just as code does: 0 was left by setTab(2), and 2 by the key.
        QCOMPARE(previous, QList<int>({0, 2}));
    }

    // starts holds the offset in the text at which each displayed line begins; the wrapped rows
    // assume the box of 10 columns that the test sets up.
    void multiLineBoxReportsItsDisplayedLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("starts");
        QTest::newRow("empty") << QString() << false << QStringList({QString()}) << QList<int>({0});
        // Three letters and the two characters of the line end put the second line at 5.
        QTest::newRow("crlf counts two")
            << QStringLiteral("abc\r\ndef") << false
            << QStringList({QStringLiteral("abc"), QStringLiteral("def")}) << QList<int>({0, 5});
        QTest::newRow("trailing line end makes an empty line")
            << QStringLiteral("abc\r\n") << false << QStringList({QStringLiteral("abc"), QString()})
            << QList<int>({0, 5});
        QTest::newRow("no wrap keeps long lines")
            << QStringLiteral("hello world foo bar") << false
            << QStringList({QStringLiteral("hello world foo bar")}) << QList<int>({0});
        // "hello world" needs 11 columns, so the line breaks after the blank, which stays with
        // "hello " and counts: the next line starts at 6. "world foo" takes 9 and fits.
        QTest::newRow("wraps at words, keeping the blank")
            << QStringLiteral("hello world foo") << true
            << QStringList({QStringLiteral("hello "), QStringLiteral("world foo")})
            << QList<int>({0, 6});
        QTest::newRow("cuts a word wider than the box")
            << QStringLiteral("abcdefghijklmnop") << true
            << QStringList({QStringLiteral("abcdefghij"), QStringLiteral("klmnop")})
            << QList<int>({0, 10});
        // The paragraph starts at 2 + 2 = 4; its first line "one two " has 8 characters, so
        // "three" starts at 12. Offsets thus count line ends and wrapped lines together.
        QTest::newRow("wrapped paragraphs after a line end")
            << QStringLiteral("ab\r\none two three") << true
            << QStringList(
                   {QStringLiteral("ab"), QStringLiteral("one two "), QStringLiteral("three")})
            << QList<int>({0, 4, 12});
    }
    void multiLineBoxReportsItsDisplayedLines() {
        QFETCH(QString, text);
        QFETCH(bool, wrap);
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, starts);
        ui::MultiLineBox box;
        box.setWordWrap(wrap);
        sizeForColumns(box, 10);
        box.setText(text);
        // A Qt text document keeps a line end as one character, while this box's text and offsets
        // count CR and LF as two; the text has to come back with both.
        QCOMPARE(box.Text(), text);
        QCOMPARE(box.lineCount(), lines.size());
        for (int i = 0; i < lines.size(); ++i) {
            QCOMPARE(box.line(i), lines.at(i));
            QCOMPARE(box.lineIndex(i), starts.at(i));
            // The length leaves out the line end: "abc" before a CRLF is 3 long although the next
            // line starts at 5.
            QCOMPARE(box.lineLength(starts.at(i)), int(lines.at(i).size()));
            QCOMPARE(box.lineFromChar(starts.at(i)), i);
            if (!lines.at(i).isEmpty()) {
                // The last character of a line still belongs to it, which matters at a wrap, where
                // the next offset is already on the following line. An empty line has no such
                // character and is passed over.
                QCOMPARE(box.lineFromChar(starts.at(i) + int(lines.at(i).size()) - 1), i);
            }
        }
        // One past the last line is answered with -1 and an empty string, not with an error.
        QCOMPARE(box.lineIndex(int(lines.size())), -1);
        QCOMPARE(box.line(int(lines.size())), QString());
    }

    void multiLineBoxCaretServices() {
        ui::MultiLineBox box;
        box.setText(QStringLiteral("first\r\nsecond line"));
        box.setSelStart(10);  // "sec|ond"
        QCOMPARE(box.SelStart(), 10);
        QCOMPARE(box.lineFromChar(), 1);
        // Without an argument the line services use the caret's line: "second line" starts at 5 +
        // 2 = 7 and is 11 long.
        QCOMPARE(box.lineIndex(), 7);
        QCOMPARE(box.lineLength(), 11);
        QCOMPARE(box.SelStart() - box.lineIndex() + 1, 4);  // the caret's column
        box.setSelStart(3);
        // The selection runs from 3 to 9 and takes in the line end as two of its six characters.
        box.setSelLength(6);  // "st\r\nse"
        QCOMPARE(box.SelText(), QStringLiteral("st\r\nse"));
        // With a selection over two lines the length is what lies outside it on both: "fir" gives
        // 3 and "cond line" gives 9.
        QCOMPARE(box.lineLength(), 3 + 9);  // unselected parts of both lines
        // Setting the selected text replaces the selection, line end included, so the two lines
        // become one.
        box.setSelText(QStringLiteral("X"));
        QCOMPARE(box.Text(), QStringLiteral("firXcond line"));
    }

    void multiLineBoxMaxLengthCountsLineEnds() {
        ui::MultiLineBox box;
        // Six characters with CR and LF counted: "abc" and Enter use 5, the d fills the last place
        // and the e is refused.
        box.setMaxLength(6);
        box.show();
        box.setFocus();
        QTest::keyClicks(&box, QStringLiteral("abc"));
        QTest::keyClick(&box, Qt::Key_Return);  // 5 of 6
        QTest::keyClicks(&box, QStringLiteral("de"));
        QCOMPARE(box.Text(), QStringLiteral("abc\r\nd"));
        // Selecting everything first lets the paste replace the old text, so all six places are
        // free for it.
        box.selectAll();
        // The clipboard takes ownership of the data, so the test does not delete it.
        auto* data = new QMimeData;
        data->setText(QStringLiteral("1\r\n2\r\n3"));
        QApplication::clipboard()->setMimeData(data);
        box.paste();
        // The pasted text is 7 characters long; it is cut to the first 6 rather than refused
        // whole, and the cut falls after a complete line end.
        QCOMPARE(box.Text(), QStringLiteral("1\r\n2\r\n"));
    }

    void flexGridCellsRowsAndWidths() {
        ui::FlexGrid grid;
        grid.setCols(3);
        grid.setRows(1);
        grid.setFixedCols(0);
        grid.setTextMatrix(0, 0, QStringLiteral("Nro"));
        // Tabs separate the cells, and without an index the row goes to the end. The last AddItem
        // names row 2, so "segundo" lands between the other two and "tercero" moves to row 3.
        grid.AddItem(QStringLiteral("1\tprimero\tA"));
        grid.AddItem(QStringLiteral("3\ttercero"));
        grid.AddItem(QStringLiteral("2\tsegundo\tB"), 2);
        QCOMPARE(grid.Rows(), 4);
        QCOMPARE(grid.TextMatrix(0, 0), QStringLiteral("Nro"));
        QCOMPARE(grid.TextMatrix(2, 1), QStringLiteral("segundo"));
        // The row for "tercero" was added with two cells only, so its third reads as empty.
        QCOMPARE(grid.TextMatrix(3, 2), QString());
        QCOMPARE(grid.TextMatrix(3, 0), QStringLiteral("3"));
        QVERIFY(!(grid.item(0, 0)->flags() & Qt::ItemIsSelectable));  // a fixed title cell
        // The one fixed row stays in view as the header.
        QVERIFY(grid.isRowHidden(0));
        QVERIFY(!grid.horizontalHeader()->isHidden());
        QCOMPARE(grid.horizontalHeaderItem(0)->text(), QStringLiteral("Nro"));
        // A title changed later must reach both the header shown and the hidden row 0, which
        // TextMatrix answers for.
        grid.setTextMatrix(0, 1, QStringLiteral("Descripción"));
        QCOMPARE(grid.horizontalHeaderItem(1)->text(), QStringLiteral("Descripción"));
        QCOMPARE(grid.TextMatrix(0, 1), QStringLiteral("Descripción"));

        // Width 0 hides the column, as VB programs do for columns that only carry data.
        grid.setColWidth(0, 0);
        QVERIFY(grid.isColumnHidden(0));
        QCOMPARE(grid.ColWidth(0), 0);
        grid.setColWidth(1, 3500);
        // 3500 / 15 = 233.3, so the column gets 233 pixels and reads back as 233 * 15 = 3495.
        QCOMPARE(grid.ColWidth(1), 3495);  // whole pixels
        QVERIFY(!grid.isColumnHidden(1));

        QList<int> left;
        QList<int> entered;
        // LeaveCell comes while Row() is still the old row and EnterCell once it is the new one,
        // so the move from 1 to 3 records 1 and then 3.
        connect(&grid, &ui::FlexGrid::LeaveCell, &grid, [&] { left << grid.Row(); });
        connect(&grid, &ui::FlexGrid::EnterCell, &grid, [&] { entered << grid.Row(); });
        grid.setCol(0);
        grid.setRow(1);
        grid.setRow(3);
        QCOMPARE(left.last(), 1);
        QCOMPARE(entered.last(), 3);
        // Text() reads the current cell, here row 3 and column 0.
        QCOMPARE(grid.Text(), QStringLiteral("3"));

        grid.RemoveItem(1);
        QCOMPARE(grid.Rows(), 3);
        QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("segundo"));
        grid.setCellBackColorAt(1, 1, 0xFF0000);
        QCOMPARE(grid.cellBackColorAt(1, 1), quint32(0xFF0000));
        // Clear empties the texts, the titles included, but keeps the number of rows.
        grid.Clear();
        QCOMPARE(grid.TextMatrix(1, 1), QString());
        QCOMPARE(grid.Rows(), 3);
        QCOMPARE(grid.horizontalHeaderItem(0)->text(), QString());
        // With three rows left the last index is 2, so row 3 is an error and not an empty string.
        QVERIFY_THROWS_EXCEPTION(vb::Error, grid.TextMatrix(3, 0));
        // This leaves the title row and one other; the grid must keep at least one row that is not
        // fixed, so the next removal throws.
        grid.RemoveItem(2);
        QVERIFY_THROWS_EXCEPTION(vb::Error, grid.RemoveItem(1));  // the last row not fixed
        // With no fixed row there is nothing for the header to show: row 0 becomes an ordinary
        // visible row and the header goes.
        grid.setFixedRows(0);
        QVERIFY(!grid.isRowHidden(0));
        QVERIFY(grid.horizontalHeader()->isHidden());
    }

    // Home and End in a list grid go to its first and last row that can be chosen; in a grid
    // of cells they stay on the row.
    void flexGridHomeAndEnd_data() {
        // The grid has rows 0 to 4 and starts on row 2. In a list End gives 4 and Home gives the
        // number of fixed rows, which is the index of the first row after them.
        QTest::addColumn<bool>("byRow");
        QTest::addColumn<int>("fixedRows");
        QTest::addColumn<int>("afterEnd");
        QTest::addColumn<int>("afterHome");
        QTest::newRow("list, title row") << true << 1 << 4 << 1;
        QTest::newRow("list, no title") << true << 0 << 4 << 0;
        QTest::newRow("list, two title rows") << true << 2 << 4 << 2;
        QTest::newRow("cells") << false << 1 << 2 << 2;
    }
    void flexGridHomeAndEnd() {
        QFETCH(bool, byRow);
        QFETCH(int, fixedRows);
        QFETCH(int, afterEnd);
        QFETCH(int, afterHome);
        ui::FlexGrid grid;
        grid.setCols(2);
        grid.setRows(5);
        grid.setFixedRows(fixedRows);
        grid.setSelectionByRow(byRow);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.setRow(2);
        grid.setCol(1);
        QTest::keyClick(&grid, Qt::Key_End);
        QCOMPARE(grid.Row(), afterEnd);
        // Choosing another row leaves the column alone; in the grid of cells, column 1 is also the
        // last of two, where End belongs.
        QCOMPARE(grid.Col(), 1);
        QTest::keyClick(&grid, Qt::Key_Home);
        QCOMPARE(grid.Row(), afterHome);
    }

    // The keys stop at the first row and column that can be chosen: a fixed cell never becomes
    // the current one (the launcher's forms list has a narrow fixed first column, and Enter
    // there acted on its empty text).
    void flexGridKeysNeverChooseAFixedCell_data() {
        // Two rows and one column are fixed, so the first cell that can be chosen is row 2, column
        // 1. Each key pushes towards the fixed cells and row and col tell where it has to stop.
        QTest::addColumn<bool>("byRow");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::newRow("list, Left") << true << int(Qt::Key_Left) << 3 << 1;
        QTest::newRow("list, Up from the first row") << true << int(Qt::Key_Up) << 2 << 1;
        QTest::newRow("list, Page Up") << true << int(Qt::Key_PageUp) << 2 << 1;
        QTest::newRow("cells, Left") << false << int(Qt::Key_Left) << 3 << 1;
        QTest::newRow("cells, Home") << false << int(Qt::Key_Home) << 3 << 1;
        QTest::newRow("cells, Up from the first row") << false << int(Qt::Key_Up) << 2 << 1;
    }
    void flexGridKeysNeverChooseAFixedCell() {
        QFETCH(bool, byRow);
        QFETCH(int, key);
        QFETCH(int, row);
        QFETCH(int, col);
        ui::FlexGrid grid;
        grid.setCols(3);
        grid.setRows(6);
        grid.setFixedRows(2);  // two title rows: the second is drawn as a row
        grid.setFixedCols(1);
        grid.setSelectionByRow(byRow);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // The Up rows start on row 2, already at the edge, so the key must do nothing. The others
        // start on 3, which lets Page Up move one row and stop at 2.
        grid.setRow(key == Qt::Key_Up ? 2 : 3);
        grid.setCol(1);
        QTest::keyClick(&grid, Qt::Key(key));
        QCOMPARE(grid.Row(), row);
        QCOMPARE(grid.Col(), col);
    }

    // A cell is grey while it is fixed and white again when it is not, unless its colour was
    // set for the cell itself.
    void flexGridTitleColourFollowsFixedRowsAndCols_data() {
        // The grid starts with one fixed row and one fixed column; each row of data moves from
        // there to other counts, dropping, adding or keeping titles.
        QTest::addColumn<int>("fixedRows");
        QTest::addColumn<int>("fixedCols");
        QTest::newRow("titles dropped") << 0 << 0;
        QTest::newRow("row titles only") << 1 << 0;
        QTest::newRow("column titles only") << 0 << 1;
        QTest::newRow("two title rows") << 2 << 1;
        QTest::newRow("unchanged") << 1 << 1;
    }

    void flexGridTitleColourFollowsFixedRowsAndCols() {
        QFETCH(int, fixedRows);
        QFETCH(int, fixedCols);
        ui::FlexGrid grid;
        grid.setCols(3);
        grid.setRows(4);
        grid.setTextMatrix(0, 1, QStringLiteral("Nro"));
        grid.setTextMatrix(2, 2, QStringLiteral("dato"));
        grid.setCellBackColorAt(0, 2, 0x00FFFF);  // a title the program coloured itself
        // Going through vbColor and back gives the grey as the plain number that cellBackColorAt
        // returns.
        const quint32 grey = ui::toVbColor(ui::vbColor(ui::kButtonFace));
        QCOMPARE(grid.cellBackColorAt(0, 1), grey);
        QCOMPARE(grid.cellBackColorAt(1, 0), grey);

        grid.setFixedRows(fixedRows);
        grid.setFixedCols(fixedCols);
        for (int r = 0; r < grid.Rows(); ++r) {
            for (int c = 0; c < grid.Cols(); ++c) {
                const bool fixed = r < fixedRows || c < fixedCols;
                // The cell at row 0, column 2 comes first in the choice because its own colour
                // wins, fixed or not. With two fixed rows, row 1, column 2 is grey; with none it
                // is white.
                const quint32 expected = r == 0 && c == 2 ? 0x00FFFF : fixed ? grey : ui::kWhite;
                QCOMPARE(grid.cellBackColorAt(r, c), expected);
                // A cell that was never written may have no item; it then counts as one that can
                // be selected, which is right only where nothing is fixed.
                const auto flags = grid.item(r, c) ? grid.item(r, c)->flags()
                                                   : Qt::ItemFlags(Qt::ItemIsSelectable);
                QCOMPARE(bool(flags & Qt::ItemIsSelectable), !fixed);
            }
        }
        // Fixed again: the title colour comes back.
        grid.setFixedRows(1);
        // From whatever counts the data row left, returning to one and one must colour the titles
        // again, with the program's own colour still in place.
        grid.setFixedCols(1);
        QCOMPARE(grid.cellBackColorAt(0, 1), grey);
        QCOMPARE(grid.cellBackColorAt(2, 0), grey);
        QCOMPARE(grid.cellBackColorAt(0, 2), quint32(0x00FFFF));
    }

    void listViewSearchSortAndColumns() {
        ui::ListView list;
        list.addColumn(QStringLiteral("Descripción"), 3000);
        list.addColumn(QStringLiteral("Código"), 0);
        list.addColumn(QStringLiteral("Valor"), 1200, Qt::AlignRight);
        // Position -1 adds at the end and 0 at the front, so the list reads ajos, manzanas,
        // Bananas before it is sorted. The texts after the icon fill the columns from the second
        // on.
        list.addItem(QStringLiteral("manzanas"), -1, QIcon(),
                     {QStringLiteral("M1"), QStringLiteral("10")});
        list.addItem(QStringLiteral("Bananas"), -1, QIcon(),
                     {QStringLiteral("B1"), QStringLiteral("7")});
        list.addItem(QStringLiteral("ajos"), 0, QIcon(),
                     {QStringLiteral("A1"), QStringLiteral("3")});
        // Items count from 1, unlike columns, which count from 0.
        QCOMPARE(list.listItem(1)->text(0), QStringLiteral("ajos"));
        QVERIFY(list.isColumnHidden(1));
        QCOMPARE(list.columnWidthTwips(1), 0);
        QCOMPARE(list.listItem(3)->data(2, Qt::TextAlignmentRole).value<Qt::Alignment>() &
                     Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);

        // The search matches the start of the text without regard to case, in the first column
        // unless another is named, and gives null when nothing matches.
        QCOMPARE(list.findItem(QStringLiteral("BAN"))->text(1), QStringLiteral("B1"));
        QCOMPARE(list.findItem(QStringLiteral("m"))->text(0), QStringLiteral("manzanas"));
        QVERIFY(!list.findItem(QStringLiteral("zz")));
        QCOMPARE(list.findItem(QStringLiteral("b1"), 1)->text(0), QStringLiteral("Bananas"));

        list.setSortOnHeaderClick(true);
        QSignalSpy clicks(&list, &ui::ListView::ColumnClick);
        // The header's signal is sent directly, which takes the path of a click without depending
        // on where the header is drawn.
        Q_EMIT list.header()->sectionClicked(0);
        QStringList order;
        for (int i = 1; i <= list.itemCount(); ++i) {
            order << list.listItem(i)->text(0);
        }
        // Case is ignored: by character codes the capital B would put Bananas before ajos.
        QCOMPARE(order, QStringList({QStringLiteral("ajos"), QStringLiteral("Bananas"),
                                     QStringLiteral("manzanas")}));
        // A second click on the same column turns the order round, and ColumnClick is still
        // signalled both times.
        Q_EMIT list.header()->sectionClicked(0);
        QCOMPARE(list.listItem(1)->text(0), QStringLiteral("manzanas"));
        QCOMPARE(clicks.count(), 2);

        list.setSelectedItem(list.listItem(2));
        QCOMPARE(list.selectedItem(), list.listItem(2));
        ui::ListView::setItemColor(list.listItem(2), 0x0000FF);
        // The colour is read from the third column to show that it covers the whole row and not
        // the first cell alone; 0x0000FF is red in VB's order.
        QCOMPARE(list.listItem(2)->foreground(2).color(), QColor(Qt::red));
    }

    void comboSearchAndImageComboTags() {
        QComboBox combo;
        combo.addItems({QStringLiteral("Kilogramo"), QStringLiteral("Abeja"), QStringLiteral("abc"),
                        QStringLiteral("Litro")});
        QCOMPARE(ui::findString(&combo, QStringLiteral("ab")), 1);
        // The search starts after the given index, so passing the last hit finds the next: "Abeja"
        // at 1, then "abc" at 2.
        QCOMPARE(ui::findString(&combo, QStringLiteral("ab"), 1), 2);
        QCOMPARE(ui::findString(&combo, QStringLiteral("k"), 2), 0);  // searches round
        QCOMPARE(ui::selectByPrefix(&combo, QStringLiteral("x")), -1);
        // A combo filled from empty selects its first item, so -1 here shows that a failed search
        // clears the selection.
        QCOMPARE(combo.currentIndex(), -1);

        ui::ImageCombo units;
        units.addItemWithTag(QStringLiteral("Kilogramo"), QStringLiteral("01"));
        units.addItemWithTag(QStringLiteral("Litro"), QStringLiteral("07"));
        // Inserting at 0 moves the others down one, each with its tag, so Litro and its "07" are
        // found at 2.
        units.addItemWithTag(QStringLiteral("Docena"), QStringLiteral("03"), QIcon(), 0);
        QCOMPARE(units.itemTag(0), QStringLiteral("03"));
        QCOMPARE(units.selectByTag(QStringLiteral("07")), 2);
        QCOMPARE(units.selectedTag(), QStringLiteral("07"));
    }

    void smallControls() {
        QCheckBox box;
        // The grey third state has to be kept apart from checked; a plain true or false would lose
        // it.
        ui::setCheckValue(&box, ui::vbGrayed);
        QCOMPARE(ui::checkValue(&box), int(ui::vbGrayed));
        ui::setCheckValue(&box, ui::vbChecked);
        QCOMPARE(ui::checkValue(&box), int(ui::vbChecked));

        ui::StatusBar bar;
        bar.addPanel(3000, QStringLiteral("Version 1.0.26"));
        bar.addPanel();
        // Panels count from 1, and a panel that does not exist reads as empty text.
        bar.setPanelText(2, QStringLiteral("[ESC] - Cerrar"));
        QCOMPARE(bar.panelText(1), QStringLiteral("Version 1.0.26"));
        QCOMPARE(bar.panelText(2), QStringLiteral("[ESC] - Cerrar"));
        QCOMPARE(bar.panelText(3), QString());

        ui::Timer timer;
        int ticks = 0;
        connect(&timer, &ui::Timer::Tick, &timer, [&] {
            // The timer is switched off from inside its own event, the usual way to make it stop;
            // a tick already on its way must not be delivered afterwards.
            if (++ticks == 2) {
                timer.setEnabled(false);
            }
        });
        // Setting the interval is enough to start it, since the timer is enabled from the outset.
        timer.setInterval(5);
        QTRY_COMPARE(ticks, 2);
        // A timer of the same interval started now ticks three times: the disabled one had
        // every chance to tick again.
        QTimer reference;
        int referenceTicks = 0;
        connect(&reference, &QTimer::timeout, &reference, [&] { ++referenceTicks; });
        reference.start(5);
        QTRY_VERIFY(referenceTicks >= 3);
        QCOMPARE(ticks, 2);
    }

    void screenshotOfAWindow() {
        ui::Form w;
        w.setCaption(QStringLiteral("Carga de Datos"));
        // 9000 / 15 = 600 and 6000 / 15 = 400 pixels, the size the picture is checked for below.
        w.setClientSizeTwips(9000, 6000);
        w.setBorderStyle(ui::Form::FixedSingle);
        ui::setBackColor(&w, 0xE0E0E0);
        auto* title = new QLabel(QStringLiteral("Pirelda"), &w);
        title->setFont(ui::vbFont(QStringLiteral("Tahoma"), 9.75, true));
        ui::setGeometryTwips(title, 120, 60, 3000, 300);
        auto* tabs = new ui::TabStrip(&w);
        ui::setGeometryTwips(tabs, 120, 420, 8760, 3600);
        // Controls placed on a page take their position from the page's corner, not the window's.
        QWidget* page = tabs->addPage(QStringLiteral("&1. Encabezado"));
        tabs->addPage(QStringLiteral("&2. Detalle"));
        auto* label = new QLabel(QStringLiteral("CUIT:"), page);
        ui::setGeometryTwips(label, 120, 180, 1200, 285);
        auto* cuit = new QLineEdit(QStringLiteral("30-12345678-9"), page);
        ui::setGeometryTwips(cuit, 1440, 150, 2400, 315);
        ui::setBackColor(cuit, ui::kFocusColor);
        auto* grid = new ui::FlexGrid(page);
        ui::setGeometryTwips(grid, 120, 600, 4000, 2200);
        grid->setCols(3);
        grid->setTextMatrix(0, 1, QStringLiteral("NCM"));
        grid->setTextMatrix(0, 2, QStringLiteral("Peso"));
        // The leading tab leaves the first column empty, as it is the fixed one.
        grid->AddItem(QStringLiteral("\t1806.32\t12,50"));
        auto* list = new ui::ListView(page);
        ui::setGeometryTwips(list, 4300, 600, 4200, 2200);
        list->addColumn(QStringLiteral("Norma"), 2000);
        list->addColumn(QStringLiteral("Texto"), 2000);
        list->addItem(QStringLiteral("Art. 3"), -1, QIcon(), {QStringLiteral("Decisión 01/04")});
        auto* save = new QPushButton(QStringLiteral("&Guardar"), &w);
        ui::setGeometryTwips(save, 6240, 4200, 1200, 375);
        auto* leave = new QPushButton(QStringLiteral("&Salir"), &w);
        ui::setGeometryTwips(leave, 7560, 4200, 1200, 375);
        auto* legend =
            new QLabel(QStringLiteral("[F11]  Guardar  -  [F12]  Imprimir  -  [ESC]  Salir"), &w);
        legend->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, true));
        ui::setForeColor(legend, 0x800000);
        ui::setGeometryTwips(legend, 120, 4800, 6000, 300);
        w.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The picture is of the client area, without the frame the window system draws, so its
        // size can be compared exactly.
        const QImage shot = w.grab().toImage();
        QCOMPARE(shot.size(), QSize(600, 400));
        testing::saveScreenshot(&w, QStringLiteral("ui-window"));
    }
};

// Widgets need a full application object and a platform to show them on, which this main provides.
QTEST_MAIN(TestControls)
#include "tst_Controls.moc"
