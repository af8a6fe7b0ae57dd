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
    Source source = Literal;
    QString text;   // Literal: the text; Formula: the formula's name; Column: the column
    QString table;  // Column: its table
    double x = 0;   // millimetres from the sheet's left edge
    double y = 0;   // millimetres from the sheet's top edge
    QString fontName;
    double fontSize = 9;
    bool bold = false;
    bool italic = false;
    Align align = Left;
    double width = 0;   // 0: no limit
    bool wrap = false;  // with a width: break into lines at blanks instead of cutting
    int lines = 0;      // most lines printed; 0: no limit
    int line = 0;       // line of the template file, for messages
};

struct DetailBand {
    QString table;
    double top = 0;               // Y of the first row
    double height = 4;            // from one row to the next
    int rows = 1;                 // rows a page; more rows go on further pages
    QString link;                 // column of the detail table matched to the selected record's
    QString order;                // column the rows are listed by
    QList<TemplateItem> columns;  // each at the band's row: Y is added to the row's
};

struct Template {
    QString file;
    int paperSize = 9;    // Windows paper number
    int orientation = 1;  // 1 portrait, 2 landscape
    QList<TemplateItem> items;
    std::optional<DetailBand> detail;

    // Reads a template; a missing file raises kTemplateNotFound, a malformed one
    // kTemplateInvalid naming the file and the line.
    static Template load(const QString& path);
    static Template parse(const QString& text, const QString& file);

    // Every formula name the template prints (@NAME), in the order they appear.
    QStringList formulaNames() const;
};

}  // namespace report
