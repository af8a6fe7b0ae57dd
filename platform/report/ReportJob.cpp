#include "report/ReportJob.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlError>
#include <QUuid>
#include <QtMath>

#include "paths/Paths.h"
#include "printing/Printer.h"
#include "report/Formula.h"
#include "report/ReportErrors.h"
#include "report/Selection.h"
#include "report/Template.h"

namespace report {

namespace {

constexpr double kMmPerTwip = 25.4 / 1440.0;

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
        const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        if (date.isValid() && time.isValid())
            return valueText(time == QTime(0, 0) ? QVariant(date)
                                                 : QVariant(QDateTime(date, time)));
    }
    return text;
}

QString clipToWidth(const printing::Printer& p, QString line, double width) {
    if (p.textWidth(line) <= width)
        return line;
    qsizetype low = 0;
    qsizetype high = line.size();
    while (low < high) {  // the longest prefix that fits
        const qsizetype mid = (low + high + 1) / 2;
        if (p.textWidth(line.left(mid)) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    return line.left(low);
}

QStringList wrapToWidth(const printing::Printer& p, const QString& text, double width) {
    QStringList lines;
    QString current;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString word : words) {
        const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (p.textWidth(candidate) <= width) {
            current = candidate;
            continue;
        }
        if (!current.isEmpty())
            lines.append(current);
        // A word wider than the field is broken where it must be.
        while (p.textWidth(word) > width) {
            QString piece = clipToWidth(p, word, width);
            if (piece.isEmpty())
                piece = word.left(1);
            lines.append(piece);
            word = word.mid(piece.size());
        }
        current = word;
    }
    if (!current.isEmpty() || lines.isEmpty())
        lines.append(current);
    return lines;
}

void drawItem(printing::Printer& p, const TemplateItem& item, const QString& value,
              QPointF origin) {
    if (value.isEmpty())
        return;
    p.setFontName(item.fontName);
    p.setFontSize(item.fontSize);
    p.setFontBold(item.bold);
    p.setFontItalic(item.italic);
    QString normalised = value;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines;
    const QStringList pieces = normalised.split(QLatin1Char('\n'));
    for (const QString& piece : pieces)
        lines +=
            item.width > 0 && item.wrap ? wrapToWidth(p, piece, item.width) : QStringList{piece};
    if (item.lines > 0 && lines.size() > item.lines)
        lines = lines.mid(0, item.lines);
    const double lineHeight = p.textHeight();
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = item.width > 0 ? clipToWidth(p, lines[i], item.width) : lines[i];
        if (line.trimmed().isEmpty())
            continue;
        const double w = p.textWidth(line);
        double x = origin.x() + item.x;
        switch (item.align) {
            case TemplateItem::Left:
                break;
            case TemplateItem::Right:
                x += (item.width > 0 ? item.width : 0) - w;
                break;
            case TemplateItem::Center:
                x += (item.width > 0 ? item.width / 2 : 0) - w / 2;
                break;
        }
        p.setCurrentX(x);
        p.setCurrentY(origin.y() + item.y + i * lineHeight);
        p.print(line, false);
    }
}

QString columnValue(const TemplateItem& item, const QString& table, const QSqlRecord* record) {
    if (!record || item.table.compare(table, Qt::CaseInsensitive) != 0)
        return {};
    const int index = record->indexOf(item.text);
    return index < 0 ? QString() : valueText(record->value(index));
}

// A template as last read: a print command runs one template many times over.
Template loadTemplate(const QString& path) {
    struct Read {
        QDateTime modified;
        qint64 size = -1;
        Template tpl;
    };
    thread_local QHash<QString, Read> read;
    const QFileInfo info(path);
    auto it = read.find(path);
    if (it != read.end() && it->modified == info.lastModified() && it->size == info.size())
        return it->tpl;
    Template tpl = Template::load(path);
    if (read.size() > 32)
        read.clear();
    read.insert(path, Read{info.lastModified(), info.size(), tpl});
    return tpl;
}

QString jetDataSource(const QString& text) {
    static const QRegularExpression source(QStringLiteral("Data Source\\s*=\\s*([^;]+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = source.match(text);
    return m.hasMatch() ? m.captured(1).trimmed() : text;
}

}  // namespace

ReportJob::ReportJob(const printing::Printer& fallback) : fallback_(&fallback) {}

ReportJob::~ReportJob() {
    if (!ownConnection_.isEmpty()) {
        QSqlDatabase::database(ownConnection_, false).close();
        QSqlDatabase::removeDatabase(ownConnection_);
    }
}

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
    if (!ownConnection_.isEmpty()) {
        QSqlDatabase::database(ownConnection_, false).close();
        QSqlDatabase::removeDatabase(ownConnection_);
        ownConnection_.clear();
    }
    database_ = connectionNameOrFile;
}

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
    const QString name =
        QStringLiteral("report-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(file);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open()) {
        const QString why = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw reportError(kDatabaseFailed,
                          QStringLiteral("Cannot open the database \"%1\": %2").arg(file, why));
    }
    ownConnection_ = name;
    return db;
}

printing::PrinterInfo ReportJob::chooseDevice() const {
    if (const std::optional<printing::PrinterInfo> found = printing::findPrinter(printerName_))
        return *found;
    return fallback_->device();
}

void ReportJob::printReport() {
    const QString templatePath = resolveTemplate();
    const Template tpl = loadTemplate(templatePath);
    const QString where = QStringLiteral(" (report \"%1\")").arg(templatePath);

    QHash<QString, QString> values;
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

    Selection selection;
    QSqlRecord record;
    bool haveRecord = false;
    QList<QSqlRecord> detailRows;
    try {
        selection = parseSelection(selection_);
        bool usesColumns = tpl.detail.has_value();
        for (const TemplateItem& item : tpl.items)
            usesColumns = usesColumns || item.source == TemplateItem::Column;
        if (usesColumns && !selection.table.isEmpty() && !selection.selectsNothing) {
            const QSqlDatabase db = openDatabase();
            const bool detailIsSelection =
                tpl.detail && tpl.detail->table.compare(selection.table, Qt::CaseInsensitive) == 0;
            const QList<QSqlRecord> rows =
                fetchRows(db, selection.table, selection.conditions,
                          detailIsSelection ? tpl.detail->order : QString());
            if (!rows.isEmpty()) {
                record = rows.first();
                haveRecord = true;
            }
            if (detailIsSelection) {
                detailRows = rows;
            } else if (tpl.detail && haveRecord && !tpl.detail->link.isEmpty()) {
                const int index = record.indexOf(tpl.detail->link);
                if (index >= 0 && !record.isNull(index))
                    detailRows = fetchRows(db, tpl.detail->table,
                                           {Condition{tpl.detail->table, tpl.detail->link,
                                                      QStringLiteral("="), record.value(index)}},
                                           tpl.detail->order);
            }
        }
    } catch (const vb::Error& e) {
        throw reportError(e.number(), e.description() + where);
    }

    const printing::PrinterInfo device = chooseDevice();
    printing::Printer printer(device);
    printer.setDocumentName(QFileInfo(templatePath).completeBaseName());
    printer.setScaleMode(printing::Printer::Millimetres);
    printer.setPaperSize(tpl.paperSize);
    printer.setOrientation(tpl.orientation);
    printer.setCopies(copies_);
    // Template positions are from the sheet's edges; the printer's from its printable area.
    const QPointF printable = printer.printableOffsetMm();
    const QPointF origin(left_ * kMmPerTwip - printable.x(), top_ * kMmPerTwip - printable.y());

    const QSqlRecord* header = haveRecord ? &record : nullptr;
    const int perPage = tpl.detail ? tpl.detail->rows : 1;
    const int pages = qMax(1, int((detailRows.size() + perPage - 1) / perPage));
    try {
        for (int page = 0; page < pages; ++page) {
            if (page > 0)
                printer.newPage();
            for (const TemplateItem& item : tpl.items) {
                QString value;
                switch (item.source) {
                    case TemplateItem::Literal:
                        value = item.text;
                        break;
                    case TemplateItem::Formula:
                        value = values.value(item.text.toUpper());
                        break;
                    case TemplateItem::Column:
                        value = columnValue(item, selection.table, header);
                        break;
                }
                drawItem(printer, item, value, origin);
            }
            if (!tpl.detail)
                continue;
            const int first = page * perPage;
            for (int r = first; r < qMin(first + perPage, int(detailRows.size())); ++r) {
                const QPointF rowOrigin(
                    origin.x(), origin.y() + tpl.detail->top + (r - first) * tpl.detail->height);
                for (const TemplateItem& column : tpl.detail->columns)
                    drawItem(printer, column,
                             columnValue(column, tpl.detail->table, &detailRows[r]), rowOrigin);
            }
        }
        printer.endDoc();
    } catch (const vb::Error& e) {
        printer.killDoc();
        throw reportError(e.number(), e.description() + where);
    }
    lastTemplate_ = templatePath;
    lastDevice_ = device.deviceName;
    lastOutput_ = printer.lastOutputFile();
}

}  // namespace report
