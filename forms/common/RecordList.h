#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "automation/Object.h"
#include "ui/Form.h"

class QLabel;

namespace ui {
class FlexGrid;
}

namespace forms {

// One column of a record list: its heading, its width in twips, the table column whose value
// it shows (none: a column left empty) and the alignment of its cells (none: the grid's own).
struct ListColumn {
    const char* caption;  // UTF-8
    int width;
    const char* tableColumn = nullptr;
    Qt::Alignment alignment = {};
};

// How one component's record list looks and which of its columns hold the record's key, name
// and state.
struct RecordListDesign {
    const char* name;  // the window's object name, also the place its error boxes name
    QString title;     // the band's title
    int width;         // client area, twips
    int height;
    bool controlBox;
    QString version;          // "Versión: " and the component's version, right of the band
    QString versionComments;  // below it
    int versionLeft;
    int versionWidth;
    std::vector<ListColumn> columns;
    const char* keyColumn;
    const char* descriptionColumn;
    const char* stateColumn;
    QString keyLine;
    int keyLineTop;
    int keyLineHeight;
    const char* keyLineName;
    bool openOnDoubleClick;  // a double click on a record opens it, as Enter does
    bool trapKeyErrors;      // the keys' own failures are shown, naming "[Form_KeyDown]"
};

// The main list of a form component's records, newest first: Enter (or, where the design says
// so, a double click) opens the chosen record, Insert creates one, Delete asks before removing
// the chosen one, Esc closes the list. What each key opens is the component's; the other
// windows learn which record is chosen through the typed accessors, never through the grid.
class RecordList : public ui::Form {
    Q_OBJECT
public:
    explicit RecordList(RecordListDesign design);

    ui::FlexGrid* Msfg_ListadoPrl;

    // Whether a record row (not the headings) is chosen.
    bool hasChosen() const;
    // The chosen record's key, name and state as the list shows them; empty with none chosen.
    QString chosenKey() const;
    QString chosenDescription() const;
    QString chosenState() const;

    // Refills the list from a recordset, one row per record in the recordset's order, each
    // column showing its table column's value as `value` reads it; the first record becomes
    // the chosen one. A Nothing recordset leaves the headings alone and answers false.
    bool fill(
        const automation::Object& rs,
        const std::function<QString(const automation::Object& rs, const QString& column)>& value);
    // The headings alone.
    void clearRecords();

    // Opens the chosen record (Enter); the component's failures are shown naming
    // "[IngresarABoleta]".
    void IngresarABoleta();

    // Fills the list again from the database (after a create or a delete); false when that
    // failed or found no records.
    virtual bool refill() = 0;

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

    // The component's part of the load (the list's records, a window prepared beside it);
    // the load's failures are shown naming "[Form_Load]".
    virtual void loaded() {}
    virtual void openRecord(const QString& key) = 0;
    virtual void createRecord() = 0;
    virtual void confirmDeletion() = 0;

private:
    QString chosen(const char* tableColumn) const;
    void runKey(int& keyCode);

    RecordListDesign design_;
    QLabel* version_;
    QLabel* versionComments_;
};

}  // namespace forms
