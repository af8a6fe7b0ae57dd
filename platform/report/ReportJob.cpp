/*
 * Turns a template, formula values and rows from a database or recordset into one print job. run()
 * finds the template, parses the formulas and fetches the rows before it makes a Printer, so a
 * failure up to there prints nothing. Page items are then fitted to their boxes by drawItem, while
 * the detail band wraps its own columns and starts new pages as it fills. printReport() and
 * layOut() share run(), so a preview follows the same path as a print. A database file is opened
 * on first need, and its connection stays in ownConnection_ until setDatabase() or the destructor
 * drops it.
 */
#include "report/ReportJob.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QUuid>
#include <QtMath>

#include "paths/Paths.h"
#include "printing/Printer.h"
#include "printing/Recorder.h"
#include "report/BoxText.h"
#include "report/Formula.h"
#include "report/ReportErrors.h"
#include "report/Selection.h"
#include "report/Template.h"

namespace report {

namespace {

// An inch is 25.4 mm or 1440 twips, so a margin of 720 twips is 12.7 mm.
constexpr double kMmPerTwip = 25.4 / 1440.0;

// The environment variable wins over the locale, and only its first character is used.
QChar decimalSeparator() {
    const QString env = qEnvironmentVariable("COMEX_DECIMAL_SEPARATOR");
    if (!env.isEmpty())
        return env.front();
    return QLocale().decimalPoint().front();
}

// A column's value as the report prints it: dates day first, numbers in their shortest form
// with the user's decimal separator, Null as nothing.
QString valueText(const QVariant& value) {
    if (value.isNull())
        return {};
    switch (value.typeId()) {
        case QMetaType::QDate:
            return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        case QMetaType::QDateTime: {
            const QDateTime dt = value.toDateTime();
            return dt.time() == QTime(0, 0) ? dt.date().toString(QStringLiteral("dd/MM/yyyy"))
                                            : dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        }
        case QMetaType::Double:
        case QMetaType::Float: {
            // Fifteen significant digits hide binary rounding, so a total of 0.1 and 0.2 prints as
            // 0.3; 1234.50 prints as 1234,5 where the separator is a comma.
            QString text = QString::number(value.toDouble(), 'g', 15);
            text.replace(QLatin1Char('.'), decimalSeparator());
            return text;
        }
        default:
            break;
    }
    // SQLite keeps dates as ISO text; they print like the dates of any other database.
    static const QRegularExpression isoDate(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})(?:[T ](\\d{2}):(\\d{2})(?::(\\d{2}))?(?:\\.\\d+)?)?$"));
    const QString text = value.toString();
    if (const QRegularExpressionMatch m = isoDate.match(text); m.hasMatch()) {
        const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        // Groups that did not take part convert to 0, so a date without a time counts as midnight
        // and prints as a date alone: "2024-03-05" gives 05/03/2024. Fractions of a second are
        // dropped.
        const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        // Text that only looks like a date, such as "2024-13-05", falls through and prints
        // unchanged. The recursion ends after one step, because the value passed on is a real date
        // type.
        if (date.isValid() && time.isValid())
            return valueText(time == QTime(0, 0) ? QVariant(date)
                                                 : QVariant(QDateTime(date, time)));
    }
    return text;
}

Q_LOGGING_CATEGORY(lcReport, "comex.report")

void applyFont(printing::Printer& p, const TemplateItem& item) {
    p.setFontName(item.fontName);
    p.setFontSize(item.fontSize);
    p.setFontBold(item.bold);
    p.setFontItalic(item.italic);
}

// One line of an item with its top at `top`, placed by the item's alignment in its width.
void drawLine(printing::Printer& p, const TemplateItem& item, const QString& line, double left,
              double top) {
    // A blank line prints nothing but keeps its place, since the callers work out each line's top
    // from its index.
    if (line.trimmed().isEmpty())
        return;
    const double w = p.textWidth(line);
    double x = left + item.x;
    switch (item.align) {
        case TemplateItem::Left:
            break;
        case TemplateItem::Right:
            // With x 20, width 30 and text 12 wide, the line starts at 38. Without a width, x
            // itself is the right edge and the line starts at 8.
            x += (item.width > 0 ? item.width : 0) - w;
            break;
        case TemplateItem::Center:
            // The same item centred starts at 20 + 15 - 6 = 29; without a width the text is
            // centred on x.
            x += (item.width > 0 ? item.width / 2 : 0) - w / 2;
            break;
    }
    p.setCurrentX(x);
    p.setCurrentY(top);
    p.print(line, false);
}

// A value in the item's box (BoxText): every character inside it. An item without a width
// or a count of lines has no box: its lines print as they are.
void drawItem(printing::Printer& p, const TemplateItem& item, const QString& value,
              QPointF origin) {
    if (value.trimmed().isEmpty())
        return;
    // The font must be set before anything is measured, as textHeight(), textWidth() and the
    // layout all work in the printer's current font.
    applyFont(p, item);
    if (item.width <= 0 && item.lines <= 0) {
        const QStringList lines = BoxText::normaliseBreaks(value).split(QLatin1Char('\n'));
        const double lineHeight = p.textHeight();
        for (int i = 0; i < lines.size(); ++i)
            drawLine(p, item, lines[i], origin.x(), origin.y() + item.y + i * lineHeight);
        return;
    }
    // Without a height of its own, the box is as tall as its count of lines in the item's full
    // font size, and at least one line.
    double height = item.height > 0 ? item.height : qMax(1, item.lines) * p.textHeight();
    // The pitch caps the whole box of a multi-line item: three lines of 4 mm with a pitch of 10
    // get 10 mm, not 12.
    if (item.pitch > 0 && item.lines > 1)
        height = qMin(height, item.pitch);
    // A box without a width of its own reaches the sheet's right edge.
    const double width = item.width > 0 ? item.width : 2000;
    // The floor is held at or below the starting size, so a minSize larger than the item's font
    // cannot make the text grow.
    const BoxText box =
        BoxText::layout(p, value, width, height, item.fontSize, qMin(item.minSize, item.fontSize));
    if (!box.fits)
        qCWarning(lcReport) << "A value overflows its box on line" << item.line
                            << "of the template even at" << box.fontSize << "points";
    for (int i = 0; i < box.lines.size(); ++i)
        drawLine(p, item, box.lines[i], origin.x(),
                 origin.y() + item.y + box.top + i * box.lineHeight);
}

// Gives empty text, not an error, when there is no record, the item belongs to another table or
// the record lacks the column. Table names are compared without regard to case.
QString columnValue(const QString& column, const QString& itemTable, const QString& table,
                    const QSqlRecord* record) {
    if (!record || itemTable.compare(table, Qt::CaseInsensitive) != 0)
        return {};
    const int index = record->indexOf(column);
    return index < 0 ? QString() : valueText(record->value(index));
}

// A detail column over the rows of one entry: their texts joined in order (an item's text cut
// into print rows comes out whole), or with `sum` their numbers added up.
QString entryValue(const TemplateItem& column, const QString& table,
                   const QList<QSqlRecord>& rows) {
    if (!column.sum) {
        QString text;
        for (const QSqlRecord& row : rows)
            text += columnValue(column.text, column.table, table, &row);
        return text;
    }
    double total = 0;
    // Tells a sum of zero from no numbers at all: 2.5, Null and 4 print 6.5, but a column of Nulls
    // prints nothing rather than 0.
    bool any = false;
    for (const QSqlRecord& row : rows) {
        const int index = row.indexOf(column.text);
        if (index < 0 || row.isNull(index))
            continue;
        bool ok = false;
        const double v = row.value(index).toDouble(&ok);
        total += ok ? v : 0;
        any = any || ok;
    }
    return any ? valueText(QVariant(total)) : QString();
}

// The rows of the group `row` belongs to: the band's table's rows sharing its group columns.
QList<QSqlRecord> groupRows(const QSqlDatabase& db, const DetailBand& band, const QSqlRecord& row) {
    QList<Condition> conditions;
    for (const QString& column : band.group) {
        const int index = row.indexOf(column);
        if (index < 0)
            throw reportError(kSelectionInvalid,
                              QStringLiteral("The detail table has no column \"%1\"").arg(column));
        // A Null equals nothing in a query, so a row with a Null group column stands as a group of
        // its own.
        if (row.isNull(index))
            return {row};
        conditions.append(Condition{band.table, column, QStringLiteral("="), row.value(index)});
    }
    const QList<QSqlRecord> rows = fetchRows(db, band.table, conditions, band.groupOrder);
    // An entry has at least the row it was made from, even if the query brings nothing back.
    return rows.isEmpty() ? QList<QSqlRecord>{row} : rows;
}

// A template as last read: a print command runs one template many times over.
Template loadTemplate(const QString& path) {
    struct Read {
        QDateTime modified;
        qint64 size = -1;
        Template tpl;
    };
    // Each thread keeps its own cache, so no lock is needed. An entry counts only while the file's
    // time and size are unchanged, so an edited template is read again by the next job.
    thread_local QHash<QString, Read> read;
    const QFileInfo info(path);
    auto it = read.find(path);
    if (it != read.end() && it->modified == info.lastModified() && it->size == info.size())
        return it->tpl;
    Template tpl = Template::load(path);
    // Bounds the cache: once 33 templates are held, the next new one empties it first. A template
    // that fails to load throws before this point and leaves the cache as it was.
    if (read.size() > 32)
        read.clear();
    read.insert(path, Read{info.lastModified(), info.size(), tpl});
    return tpl;
}

// Takes the file out of a connection string: "Provider=X;Data Source=C:\data\a.mdb;Mode=Read"
// gives C:\data\a.mdb. Text without a Data Source part is returned whole, as a plain path.
QString jetDataSource(const QString& text) {
    static const QRegularExpression source(QStringLiteral("Data Source\\s*=\\s*([^;]+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = source.match(text);
    return m.hasMatch() ? m.captured(1).trimmed() : text;
}

}  // namespace

// Only the address is kept, so the fallback printer must outlive the job; its device is asked for
// at each print.
ReportJob::ReportJob(const printing::Printer& fallback) : fallback_(&fallback) {}

ReportJob::~ReportJob() {
    if (!ownConnection_.isEmpty()) {
        // Passing false fetches the connection without opening it. The handle is a temporary that
        // is gone before removeDatabase(), which needs all handles to the connection released. A
        // connection the caller named is not touched, as ownConnection_ is set only for files
        // opened here.
        QSqlDatabase::database(ownConnection_, false).close();
        QSqlDatabase::removeDatabase(ownConnection_);
    }
}

// The text is stored unread, so a malformed formula raises its error when the job runs, not here.
void ReportJob::setFormula(int slot, const QString& text) {
    if (slot < 0 || slot > 32767)
        throw vb::Error(vb::kSubscriptOutOfRange,
                        QStringLiteral("Formula slot %1 out of range").arg(slot),
                        QStringLiteral("Report"));
    if (text.isEmpty())
        formulas_.remove(slot);
    else
        formulas_.insert(slot, text);
}

void ReportJob::setCopiesToPrinter(int copies) {
    if (copies < 1 || copies > 9999)
        throw vb::Error(380, QStringLiteral("Invalid property value (CopiesToPrinter)"),
                        QStringLiteral("Report"));
    copies_ = copies;
}

void ReportJob::setDatabase(const QString& connectionNameOrFile) {
    // openDatabase() reuses an own connection without comparing files, so the old one must go here
    // or the next job would read the former database.
    if (!ownConnection_.isEmpty()) {
        QSqlDatabase::database(ownConnection_, false).close();
        QSqlDatabase::removeDatabase(ownConnection_);
        ownConnection_.clear();
    }
    database_ = connectionNameOrFile;
}

// Any action other than 1 is ignored without an error.
void ReportJob::setAction(int action) {
    if (action == 1)
        printReport();
}

QString ReportJob::resolveTemplate() const {
    if (reportFileName_.trimmed().isEmpty())
        throw reportError(kTemplateNotFound, QStringLiteral("No report file was named"));
    const QString path = paths::resolve(reportFileName_);
    if (QFileInfo(path).isFile())
        return path;
    // The installation's default template of that name, when the named folder lacks one.
    const QString name = QFileInfo(paths::fromWindows(reportFileName_)).fileName();
    const QString fallback =
        paths::resolve(paths::defaultsFolder() + QStringLiteral("/reports/") + name);
    if (QFileInfo(fallback).isFile())
        return fallback;
    throw reportError(kTemplateNotFound,
                      QStringLiteral("Report template \"%1\" not found").arg(reportFileName_));
}

QSqlDatabase ReportJob::openDatabase() {
    if (database_.isEmpty())
        throw reportError(kDatabaseFailed,
                          QStringLiteral("The report has a selection but no database"));
    // A registered connection of this name comes before a file of the same name. database() tries
    // to open a closed connection, so the error below means that attempt failed too.
    if (QSqlDatabase::contains(database_)) {
        QSqlDatabase db = QSqlDatabase::database(database_);
        if (!db.isOpen())
            throw reportError(kDatabaseFailed,
                              QStringLiteral("The connection \"%1\" is not open").arg(database_));
        return db;
    }
    if (!ownConnection_.isEmpty())
        return QSqlDatabase::database(ownConnection_);
    const QString file = paths::resolve(jetDataSource(database_));
    if (!QFileInfo(file).isFile())
        throw reportError(kDatabaseFailed,
                          QStringLiteral("The database \"%1\" does not exist").arg(file));
    // A fresh name for each connection keeps jobs apart, since connection names are shared by the
    // whole program and adding one twice replaces the first.
    const QString name =
        QStringLiteral("report-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(file);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open()) {
        // The reason must be read while the handle is still there, and the handle emptied before
        // the connection is removed, as Qt requires it to be out of use.
        const QString why = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw reportError(kDatabaseFailed,
                          QStringLiteral("Cannot open the database \"%1\": %2").arg(file, why));
    }
    // Recorded only after a successful open, so later jobs and the destructor never meet a
    // connection that failed.
    ownConnection_ = name;
    return db;
}

// Only the printer's name is looked up; the driver and port settings have no say in the choice.
printing::PrinterInfo ReportJob::chooseDevice() const {
    if (const std::optional<printing::PrinterInfo> found = printing::findPrinter(printerName_))
        return *found;
    return fallback_->device();
}

QList<QList<QSqlRecord>> ReportJob::dataSourceEntries() const {
    db::Recordset rows = dataSource_;  // a copy moves on its own
    QList<QList<QSqlRecord>> entries;
    // Both ends at once means there are no rows, so there is no first row to move to.
    if (rows.bof() && rows.eof())
        return entries;
    // A Static set may have been left partway through by the caller and is rewound; any other kind
    // is read onward from the row it stands at.
    if (rows.kind() == db::Recordset::Kind::Static)
        rows.moveFirst();
    // The field names are set up once and copied for each row, so that columns can be looked up by
    // name as in a database row.
    QSqlRecord shape;
    for (const QString& name : rows.fieldNames())
        shape.append(QSqlField(name));
    for (; !rows.eof(); rows.moveNext()) {
        QSqlRecord record = shape;
        for (int i = 0; i < rows.fieldCount(); ++i)
            record.setValue(i, rows.value(i));
        // Each row is an entry by itself; nothing is grouped here.
        entries.append({record});
    }
    return entries;
}

void ReportJob::printReport() {
    run(chooseDevice());
}

printing::PrintedDocument ReportJob::layOut() {
    // A successful run() overwrites these three, so they are saved and put back. A failed run
    // throws before it reaches them and needs no restoring.
    const QString lastTemplate = lastTemplate_;
    const QString lastDevice = lastDevice_;
    const QString lastOutput = lastOutput_;
    // The job goes to the recorder, never to the device: it only lends its sheet's size.
    printing::Recorder recorder;
    run(chooseDevice());
    lastTemplate_ = lastTemplate;
    lastDevice_ = lastDevice;
    lastOutput_ = lastOutput;
    return recorder.last();
}

void ReportJob::run(const printing::PrinterInfo& device) {
    const QString templatePath = resolveTemplate();
    const Template tpl = loadTemplate(templatePath);
    const QString where = QStringLiteral(" (report \"%1\")").arg(templatePath);

    QHash<QString, QString> values;
    // Slots come in ascending order, so when two of them name the same formula the higher slot
    // wins. Names are upper-cased here and at lookup, which makes them case-insensitive.
    for (auto it = formulas_.cbegin(); it != formulas_.cend(); ++it) {
        try {
            const Formula f = parseFormula(it.value());
            values.insert(f.name.toUpper(), f.value);
        } catch (const vb::Error& e) {
            throw reportError(
                e.number(),
                QStringLiteral("Formula %1: %2%3").arg(it.key()).arg(e.description(), where));
        }
    }

    // With a data source this stays empty and no header record is set, so column items outside the
    // band print nothing.
    Selection selection;
    QSqlRecord record;
    bool haveRecord = false;
    // The detail band's entries: one row each, or the rows of one group.
    QList<QList<QSqlRecord>> entries;
    try {
        if (hasDataSource()) {
            if (tpl.detail)
                entries = dataSourceEntries();
            else
                qCWarning(lcReport)
                    << "The report has a data source but no detail band:" << templatePath;
        } else {
            selection = parseSelection(selection_);
            // The database is needed only for a detail band or a column among the page items and
            // their parts; a form filled by formulas alone prints without one.
            bool usesColumns = tpl.detail.has_value();
            for (const TemplateItem& item : tpl.items) {
                usesColumns = usesColumns || item.source == TemplateItem::Column;
                for (const TemplateItem::Part& part : item.parts)
                    usesColumns = usesColumns || part.source == TemplateItem::Column;
            }
            if (usesColumns && !selection.table.isEmpty() && !selection.selectsNothing) {
                const QSqlDatabase db = openDatabase();
                // When the band lists the selected table itself, one query serves both: its rows
                // become the entries, and the first of them, in the band's order, fills the page
                // items.
                const bool detailIsSelection =
                    tpl.detail &&
                    tpl.detail->table.compare(selection.table, Qt::CaseInsensitive) == 0;
                const QList<QSqlRecord> rows =
                    fetchRows(db, selection.table, selection.conditions,
                              detailIsSelection ? tpl.detail->order : QString());
                if (!rows.isEmpty()) {
                    record = rows.first();
                    haveRecord = true;
                }
                QList<QSqlRecord> listed;
                if (detailIsSelection) {
                    listed = rows;
                } else if (tpl.detail && haveRecord && !tpl.detail->link.isEmpty()) {
                    // The header record's link value picks the band's rows: a header with 7 in
                    // that column lists the detail rows that have 7 there. A missing or Null link
                    // lists none, and the page still prints.
                    const int index = record.indexOf(tpl.detail->link);
                    if (index >= 0 && !record.isNull(index))
                        listed = fetchRows(db, tpl.detail->table,
                                           {Condition{tpl.detail->table, tpl.detail->link,
                                                      QStringLiteral("="), record.value(index)}},
                                           tpl.detail->order);
                }
                for (const QSqlRecord& row : std::as_const(listed))
                    entries.append(tpl.detail->group.isEmpty() ? QList<QSqlRecord>{row}
                                                               : groupRows(db, *tpl.detail, row));
            }
        }
    } catch (const vb::Error& e) {
        throw reportError(e.number(), e.description() + where);
    }

    printing::Printer printer(device);
    printer.setDocumentName(QFileInfo(templatePath).completeBaseName());
    printer.setScaleMode(printing::Printer::Millimetres);
    printer.setPaperSize(tpl.paperSize);
    printer.setOrientation(tpl.orientation);
    printer.setCopies(copies_);
    // Template positions are from the sheet's edges; the printer's from its printable area.
    const QPointF printable = printer.printableOffsetMm();
    // With a left margin of 1440 twips and a printable area starting 4 mm in, the origin is 25.4 -
    // 4 = 21.4 mm, so positions land where the template measures them on the sheet.
    const QPointF origin(left_ * kMmPerTwip - printable.x(), top_ * kMmPerTwip - printable.y());

    const QSqlRecord* header = haveRecord ? &record : nullptr;
    const auto value = [&](TemplateItem::Source source, const QString& text,
                           const QString& table) -> QString {
        switch (source) {
            case TemplateItem::Literal:
                return text;
            case TemplateItem::Formula:
                // A formula the template uses but no slot sets prints as nothing.
                return values.value(text.toUpper());
            case TemplateItem::Column:
                return columnValue(text, table, selection.table, header);
        }
        return {};
    };
    const auto draw = [&](const TemplateItem& item, QPointF at) {
        QStringList lines{value(item.source, item.text, item.table)};
        for (const TemplateItem::Part& part : item.parts)
            lines.append(value(part.source, part.text, part.table));
        // Empty parts at the end are dropped so they do not use up the box's height; one in the
        // middle stays as a blank line. "A", "", "B", "" becomes three lines.
        while (lines.size() > 1 && lines.last().trimmed().isEmpty())
            lines.removeLast();
        drawItem(printer, item, lines.join(QLatin1Char('\n')), at);
    };
    bool started = false;
    // The band's top on the page being drawn: below the report header on the first.
    double top = 0;
    // Draws the fixed items of a page and leaves the band's start in top, so callers must set
    // their own y from it afterwards. The first page also gets the report header and moves
    // everything below it down; later pages are not shifted.
    const auto startPage = [&] {
        const bool first = !started;
        if (started)
            printer.newPage();
        started = true;
        const double shift = first ? tpl.reportHeaderHeight : 0;
        if (first) {
            for (const TemplateItem& item : tpl.reportHeader)
                draw(item, origin);
        }
        for (const TemplateItem& item : tpl.items)
            draw(item, origin + QPointF(0, shift));
        top = (tpl.detail ? tpl.detail->top : 0) + shift;
    };
    try {
        startPage();
        if (tpl.detail) {
            const DetailBand& band = *tpl.detail;
            // Without a bottom of its own the band ends after its rows: top 60 with 20 rows of 5
            // mm gives 160. The report header does not move this limit, so the first page simply
            // holds fewer entries.
            const double bottom =
                band.bottom > 0 ? band.bottom : band.top + band.rows * band.height;
            double y = top;
            for (const QList<QSqlRecord>& entry : std::as_const(entries)) {
                // Each column's value broken into lines of its width; the entry is as tall
                // as its longest column, so no line reaches the next entry.
                QList<QStringList> lines;
                double pitch = 0;
                // Starts at one so that an entry with no text still takes up a line.
                qsizetype count = 1;
                for (const TemplateItem& column : band.columns) {
                    // Wrapping measures in the current font, so each column's font is set first,
                    // and again before drawing.
                    applyFont(printer, column);
                    const QString text = entryValue(column, band.table, entry);
                    lines.append(column.width > 0
                                     ? BoxText::wrap(printer, text, column.width)
                                     : BoxText::normaliseBreaks(text).split(QLatin1Char('\n')));
                    // All columns share the tallest font's pitch, which keeps line i level across
                    // the entry.
                    pitch = qMax(pitch, printer.textHeight());
                    count = qMax(count, lines.last().size());
                }
                // Keeps an entry together: with the bottom at 160, three lines of 4 mm from y 150
                // would reach 162 and move to a new page. An entry already at the top stays, since
                // a new page would give it no more room. The 0.01 absorbs rounding in the sums.
                if (y > top && y + double(count) * pitch > bottom + 0.01) {
                    startPage();
                    y = top;
                }
                int onPage = 0;
                for (qsizetype i = 0; i < count; ++i, ++onPage) {
                    // An entry taller than the whole band goes on over the next pages.
                    if (onPage > 0 && y + (onPage + 1) * pitch > bottom + 0.01) {
                        startPage();
                        y = top;
                        onPage = 0;
                    }
                    for (int c = 0; c < band.columns.size(); ++c) {
                        if (i >= lines[c].size())
                            continue;
                        applyFont(printer, band.columns[c]);
                        drawLine(printer, band.columns[c], lines[c][i], origin.x(),
                                 origin.y() + y + onPage * pitch);
                    }
                }
                // Short entries keep the band's row height and tall ones push the next down: with
                // height 5 and pitch 4, one line advances 5 and three advance 12. After a page
                // break, onPage counts only the lines on the last page.
                y += qMax(band.height, onPage * pitch);
            }
        }
        printer.endDoc();
    } catch (const vb::Error& e) {
        // Abandons the job under way before the error goes on to the caller with its number kept
        // and the template named.
        printer.killDoc();
        throw reportError(e.number(), e.description() + where);
    }
    // Set only once the job has ended without an error, so after a failure they still describe the
    // last job that succeeded.
    lastTemplate_ = templatePath;
    lastDevice_ = device.deviceName;
    lastOutput_ = printer.lastOutputFile();
}

}  // namespace report
