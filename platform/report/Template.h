#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "PlatformExport.h"

// Report templates: our own text format, one file per report (the file keeps the report's
// name, "CERTIFICADOMERCOSUR.RPT", though it is plain text). The format is described in the
// comment header of every default template and in the README ("Report templates").
namespace COMEX_PLATFORM_EXPORT report {

struct TemplateItem {
    enum Source { Literal, Formula, Column };
    enum Align { Left, Right, Center };
    // A further value printed in the same box, on the lines after the ones before it.
    struct Part {
        Source source = Literal;
        QString text;
        QString table;
    };
    Source source = Literal;
    QString text;       // Literal: the text; Formula: the formula's name; Column: the column
    QString table;      // Column: its table
    QList<Part> parts;  // the box's further values ("field 12 20 @A_1 @A_2 @A_3")
    double x = 0;       // millimetres from the sheet's left edge
    double y = 0;       // millimetres from the sheet's top edge
    QString fontName;
    double fontSize = 9;
    bool bold = false;
    bool italic = false;
    Align align = Left;
    // The box: with a width, the value is printed inside width x height, broken into lines
    // and made smaller down to minSize as it needs (BoxText); nothing is cut off.
    double width = 0;    // 0: no box, the value's lines print as they are
    double height = 0;   // 0: `lines` lines of the item's font
    int lines = 0;       // the box's height in lines of its own font; 0: one
    double pitch = 0;    // repeated fields: from one to the next; the box stops there
    double minSize = 5;  // the legible floor, in points
    bool sum = false;    // detail columns of a grouped band: the group's numbers added up
    int line = 0;        // line of the template file, for messages
};

struct DetailBand {
    QString table;
    double top = 0;     // Y of the first row
    double height = 4;  // from one entry to the next, at least: an entry grows to its text
    int rows = 1;       // the band ends `rows` heights below its top, or at `bottom` when
    double bottom = 0;  // given; what does not fit goes on further pages
    QString link;       // column of the detail table matched to the selected record's
    QString order;      // column the rows are listed by
    // Columns that make one entry of the band out of several rows: each listed row brings
    // every row of the table sharing its values of these columns (an item printed on several
    // rows), in `groupOrder`; their texts are joined and `sum` columns added up.
    QStringList group;
    QString groupOrder;
    QList<TemplateItem> columns;  // each at the band's row: Y is added to the row's
};

struct Template {
    QString file;
    int paperSize = 9;          // Windows paper number
    int orientation = 1;        // 1 portrait, 2 landscape
    QList<TemplateItem> items;  // printed on every page
    std::optional<DetailBand> detail;
    // The report header ("header height=<mm>" ... "end"): printed once, on the first page at
    // its own positions; there the page's items and the detail band's top are moved down by
    // its height, so the page header follows it.
    QList<TemplateItem> reportHeader;
    double reportHeaderHeight = 0;

    // Reads a template; a missing file raises kTemplateNotFound, a malformed one
    // kTemplateInvalid naming the file and the line.
    static Template load(const QString& path);
    static Template parse(const QString& text, const QString& file);

    // Every formula name the template prints (@NAME), in the order they appear.
    QStringList formulaNames() const;
};

}  // namespace report
