/*
 * Builds a list window from a design: the constructor places the band, labels, grid and key line,
 * and Form_Load writes the headings before handing over to the component through loaded(). Row 0
 * of the grid holds the headings, so a current row above 0 means a chosen record; Enter, Delete
 * and the double click test this first. fill writes the cells in the order of design_.columns, and
 * the accessors find them again through that same order.
 */
#include "formkit/RecordList.h"

#include <QLabel>

#include "formkit/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/VbError.h"

namespace forms {

namespace {
// In twips and the same for every component: the grid ends at 825 + 3935 = 4760, so a design's key
// line has to start below that.
constexpr int kGridTop = 825;
constexpr int kGridHeight = 3935;
}  // namespace

RecordList::RecordList(RecordListDesign design) : design_(std::move(design)) {
    setObjectName(QString::fromLatin1(design_.name));
    setCaption(QStringLiteral("Listado"));
    setKeyPreview(true);
    setBorderStyle(FixedSingle);
    if (!design_.controlBox)
        setControlBox(false);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterScreen);
    setClientSizeTwips(design_.width, design_.height);
    bandaTitulo(this, design_.width, design_.title, QStringLiteral("Listado"));
    version_ = etiqueta(this, QString(), design_.versionLeft, 90, design_.versionWidth, 240,
                        "Lbl_DisplayVersion");
    versionComments_ = etiqueta(this, QString(), design_.versionLeft, 360, design_.versionWidth,
                                240, "Lbl_DisplayFecha");
    for (QLabel* label : {version_, versionComments_}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->raise();
    }
    Msfg_ListadoPrl = new ui::FlexGrid(this);
    Msfg_ListadoPrl->setObjectName(QStringLiteral("Msfg_ListadoPrl"));
    Msfg_ListadoPrl->setSelectionByRow(true);
    ui::setGeometryTwips(Msfg_ListadoPrl, 120, kGridTop, design_.width - 240, kGridHeight);
    if (design_.openOnDoubleClick)
        connect(Msfg_ListadoPrl, &ui::FlexGrid::DblClick, this, [this] {
            if (hasChosen())
                IngresarABoleta();
        });
    lineaTeclas(this, design_.keyLine, 120, design_.keyLineTop, design_.width - 240, 0x800000,
                design_.keyLineHeight, design_.keyLineName);
}

void RecordList::Form_Load() {
    try {
        version_->setText(design_.version);
        versionComments_->setText(design_.versionComments);
        const int cols = int(design_.columns.size());
        Msfg_ListadoPrl->setCols(cols);
        Msfg_ListadoPrl->setFixedCols(0);
        Msfg_ListadoPrl->setRows(1);
        for (int c = 0; c < cols; ++c) {
            const ListColumn& column = design_.columns[size_t(c)];
            Msfg_ListadoPrl->setTextMatrix(0, c, QString::fromUtf8(column.caption));
            Msfg_ListadoPrl->setColWidth(c, column.width);
            if (column.alignment)
                Msfg_ListadoPrl->setColAlignment(c, column.alignment);
        }
        loaded();
    } catch (const vb::Error& e) {
        mostrarError(e.description(),
                     QStringLiteral(" %1[Form_Load] ").arg(QString::fromLatin1(design_.name)));
    }
}

void RecordList::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    // Untrapped, a vb::Error from createRecord or confirmDeletion goes on to the caller; one from
    // openRecord is caught in IngresarABoleta either way.
    if (!design_.trapKeyErrors) {
        runKey(keyCode);
        return;
    }
    try {
        runKey(keyCode);
    } catch (const vb::Error& e) {
        mostrarError(e.description(),
                     QStringLiteral(" %1[Form_KeyDown] ").arg(QString::fromLatin1(design_.name)));
    }
}

void RecordList::runKey(int& keyCode) {
    switch (keyCode) {
        case ui::vbKeyReturn:
            // Zeroed before the action, so the key counts as used even when no record is chosen or
            // the action throws.
            keyCode = 0;
            if (hasChosen())
                IngresarABoleta();
            break;
        case ui::vbKeyEscape:
            keyCode = 0;
            Unload();
            break;
        case ui::vbKeyInsert:
            keyCode = 0;
            createRecord();
            break;
        case ui::vbKeyDelete:
            keyCode = 0;
            if (hasChosen())
                confirmDeletion();
            break;
        default:
            break;
    }
}

// Does not test for a chosen record itself: with none, openRecord would get an empty key, so
// callers check hasChosen first.
void RecordList::IngresarABoleta() {
    try {
        openRecord(chosenKey());
    } catch (const vb::Error& e) {
        mostrarError(
            e.description(),
            QStringLiteral(" %1[IngresarABoleta] ").arg(QString::fromLatin1(design_.name)));
    }
}

bool RecordList::hasChosen() const {
    return Msfg_ListadoPrl->Row() > 0;
}

// Finds the cell by the table column's name, so a design may order its columns freely: a key shown
// in the third column is read at (row, 2). A column the list does not show gives an empty text.
QString RecordList::chosen(const char* tableColumn) const {
    if (!hasChosen())
        return QString();
    for (size_t c = 0; c < design_.columns.size(); ++c) {
        const char* shown = design_.columns[c].tableColumn;
        if (shown && qstrcmp(shown, tableColumn) == 0)
            return Msfg_ListadoPrl->TextMatrix(Msfg_ListadoPrl->Row(), int(c));
    }
    return QString();
}

QString RecordList::chosenKey() const {
    return chosen(design_.keyColumn);
}

QString RecordList::chosenDescription() const {
    return chosen(design_.descriptionColumn);
}

QString RecordList::chosenState() const {
    return chosen(design_.stateColumn);
}

void RecordList::clearRecords() {
    Msfg_ListadoPrl->setRows(1);
}

bool RecordList::fill(
    const automation::Object& rs,
    const std::function<QString(const automation::Object& rs, const QString& column)>& value) {
    // Cleared before the test, so a Nothing recordset also empties the list; a recordset without
    // records leaves the headings alone too, but answers true.
    clearRecords();
    if (rs.isNothing())
        return false;
    while (!rs.get(QStringLiteral("EOF")).toBool()) {
        QStringList cells;
        // A column with no table column still adds an empty cell; without it the later values
        // would shift one heading to the left. The values must hold no tab, since the tab parts
        // the cells.
        for (const ListColumn& column : design_.columns)
            cells << (column.tableColumn ? value(rs, QString::fromLatin1(column.tableColumn))
                                         : QString());
        Msfg_ListadoPrl->AddItem(cells.join(u'\t'));
        rs.call(QStringLiteral("MoveNext"));
    }
    // RowSel and ColSel come after Row and Col, because in a FlexGrid setting the latter shrinks
    // the selection to one cell. With 5 columns the selection runs from column 0 to 4.
    if (Msfg_ListadoPrl->Rows() > 1) {
        Msfg_ListadoPrl->setRow(1);
        Msfg_ListadoPrl->setCol(0);
        Msfg_ListadoPrl->setRowSel(1);
        Msfg_ListadoPrl->setColSel(Msfg_ListadoPrl->Cols() - 1);
    }
    return true;
}

}  // namespace forms
