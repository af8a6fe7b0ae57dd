/*
 * Turns a record filter written as text into conditions, and reads the matching rows through Qt
 * SQL. Parser walks the formula once from left to right and raises an error at the first thing it
 * cannot accept. fetchRows() takes the conditions, replaces their table and column names by the
 * database's own spelling and binds the values to placeholders. It does not look at
 * selectsNothing, so acting on that flag is up to whoever holds the Selection.
 */
#include "report/Selection.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>

#include "report/ReportErrors.h"

namespace report {

namespace {

// One method per piece of the grammar, all moving the same pos_ forward. Nothing resets pos_, so
// an object serves for one parse() only.
class Parser {
public:
    explicit Parser(const QString& text) : s_(text) {}

    // Reads one condition, then AND and another for as long as text remains. A blank formula
    // returns before the loop, with no conditions and an empty table. A trailing AND fails, since
    // condition() then finds no opening brace.
    Selection parse() {
        Selection selection;
        skipBlanks();
        if (atEnd())
            return selection;
        for (;;) {
            selection.conditions.append(condition());
            skipBlanks();
            if (atEnd())
                break;
            if (!keyword(QStringLiteral("AND")))
                fail(QStringLiteral("AND expected"));
        }
        // The first condition's spelling stands for the whole selection; the others may differ
        // from it in case only.
        selection.table = selection.conditions.first().table;
        for (const Condition& c : selection.conditions) {
            if (c.table.compare(selection.table, Qt::CaseInsensitive) != 0)
                fail(QStringLiteral("every condition must name the same table"));
            // One such condition is enough to empty the result, because all are joined with AND. A
            // comparison <> '' does not set the flag, and the condition stays in the list either
            // way.
            if (c.op == QLatin1String("=") && c.value.typeId() == QMetaType::QString &&
                c.value.toString().isEmpty())
                selection.selectsNothing = true;
        }
        return selection;
    }

private:
    [[noreturn]] void fail(const QString& why) const {
        // pos_ counts from 0, the message from 1.
        throw reportError(kSelectionInvalid,
                          QStringLiteral("Selection formula \"%1\" not understood at character "
                                         "%2: %3")
                              .arg(s_)
                              .arg(pos_ + 1)
                              .arg(why));
    }

    bool atEnd() const { return pos_ >= s_.size(); }
    // Past the end this gives a null character, which is no letter, digit or expected sign, so
    // callers may test it without checking for the end first.
    QChar peek() const { return atEnd() ? QChar() : s_[pos_]; }
    void skipBlanks() {
        while (!atEnd() && s_[pos_].isSpace())
            ++pos_;
    }
    void expect(QChar c) {
        skipBlanks();
        if (peek() != c)
            fail(QStringLiteral("'%1' expected").arg(c));
        ++pos_;
    }
    // Matches a whole word: "ANDY" is not AND, while "AND{" is, as a brace ends the word. pos_
    // moves only on a match, and blanks before the word are the caller's to skip.
    bool keyword(const QString& word) {
        if (s_.mid(pos_, word.size()).compare(word, Qt::CaseInsensitive) != 0)
            return false;
        const qsizetype after = pos_ + word.size();
        if (after < s_.size() && (s_[after].isLetterOrNumber() || s_[after] == QLatin1Char('_')))
            return false;
        pos_ = after;
        return true;
    }
    // Names are ASCII letters, digits and underscores and do not start with a digit. Blanks before
    // a name are skipped, so "{ T . A }" reads like "{T.A}".
    QString identifier() {
        skipBlanks();
        const qsizetype start = pos_;
        if (atEnd() || !(peek().isLetter() || peek() == QLatin1Char('_')) || peek().unicode() > 127)
            fail(QStringLiteral("a table or column name expected"));
        while (!atEnd() && peek().unicode() < 128 &&
               (peek().isLetterOrNumber() || peek() == QLatin1Char('_')))
            ++pos_;
        return s_.mid(start, pos_ - start);
    }
    QString op() {
        skipBlanks();
        // The two-character signs come first; otherwise "<=" would be read as "<" and leave "=" to
        // value(). The result is one of these six strings, which fetchRows() relies on when it
        // puts the operator into the statement's text.
        static const char* const kOps[] = {"<>", "<=", ">=", "=", "<", ">"};
        for (const char* o : kOps) {
            const QString candidate = QString::fromLatin1(o);
            if (s_.mid(pos_, candidate.size()) == candidate) {
                pos_ += candidate.size();
                return candidate;
            }
        }
        fail(QStringLiteral("a comparison (=, <>, <, >, <=, >=) expected"));
    }
    QVariant value() {
        skipBlanks();
        if (peek() == QLatin1Char('\'')) {
            ++pos_;
            QString text;
            for (;;) {
                if (atEnd())
                    fail(QStringLiteral("closing apostrophe missing"));
                if (peek() == QLatin1Char('\'')) {
                    // A doubled apostrophe stands for one inside the text: 'a''b' gives a'b. A
                    // single one closes it.
                    if (pos_ + 1 < s_.size() && s_[pos_ + 1] == QLatin1Char('\'')) {
                        text += QLatin1Char('\'');
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    return text;
                }
                text += s_[pos_++];
            }
        }
        // Gathers sign, digits and points first and judges them after: 5 becomes a whole number,
        // 1.5 a double, while 1.2.3 or nothing at all fails both conversions. A whole number too
        // large for 64 bits also ends up as a double.
        const qsizetype start = pos_;
        if (peek() == QLatin1Char('-') || peek() == QLatin1Char('+'))
            ++pos_;
        while (!atEnd() && (peek().isDigit() || peek() == QLatin1Char('.')))
            ++pos_;
        const QString number = s_.mid(start, pos_ - start);
        bool ok = false;
        const qlonglong whole = number.toLongLong(&ok);
        if (ok)
            return whole;
        const double real = number.toDouble(&ok);
        if (!ok)
            fail(QStringLiteral("a quoted text or a number expected"));
        return real;
    }
    Condition condition() {
        expect(QLatin1Char('{'));
        Condition c;
        c.table = identifier();
        expect(QLatin1Char('.'));
        c.column = identifier();
        expect(QLatin1Char('}'));
        c.op = op();
        c.value = value();
        return c;
    }

    QString s_;
    qsizetype pos_ = 0;
};

QString actualColumnName(const QSqlRecord& record, const QString& column) {
    for (int i = 0; i < record.count(); ++i) {
        if (record.fieldName(i).compare(column, Qt::CaseInsensitive) == 0)
            return record.fieldName(i);
    }
    return {};
}

}  // namespace

Selection parseSelection(const QString& formula) {
    return Parser(formula).parse();
}

// AllTables includes views and system tables, so a report may read from a view. The first name
// that matches wins.
QString actualTableName(const QSqlDatabase& db, const QString& table) {
    const QStringList tables = db.tables(QSql::AllTables);
    for (const QString& t : tables) {
        if (t.compare(table, Qt::CaseInsensitive) == 0)
            return t;
    }
    return {};
}

QList<QSqlRecord> fetchRows(const QSqlDatabase& db, const QString& table,
                            const QList<Condition>& conditions, const QString& orderColumn) {
    const QString realTable = actualTableName(db, table);
    if (realTable.isEmpty())
        throw reportError(kSelectionInvalid,
                          QStringLiteral("The database has no table \"%1\"").arg(table));
    const QSqlRecord columns = db.record(realTable);
    // Each column name that enters the statement passes through here, for conditions and order
    // alike: looked up in the table's record, then quoted as the driver requires.
    const auto column = [&](const QString& name) {
        const QString real = actualColumnName(columns, name);
        if (real.isEmpty())
            throw reportError(kSelectionInvalid, QStringLiteral("The table \"%1\" has no column "
                                                                "\"%2\"")
                                                     .arg(realTable, name));
        return db.driver()->escapeIdentifier(real, QSqlDriver::FieldName);
    };
    const bool sqlite = db.driverName() == QLatin1String("QSQLITE");
    QString sql = QStringLiteral("SELECT * FROM ") +
                  db.driver()->escapeIdentifier(realTable, QSqlDriver::TableName);
    QStringList where;
    // Gives, for instance, "NRO_ORDEN" > ? for a number, and on SQLite "A" = ? COLLATE NOCASE for
    // a text. Other drivers compare by the column's own collation. The condition's own table is
    // not consulted: rows come from the table argument.
    for (const Condition& c : conditions) {
        // Text keys compare without regard to case, as the original databases did.
        const bool text = c.value.typeId() == QMetaType::QString;
        where << column(c.column) + QLatin1Char(' ') + c.op + QStringLiteral(" ?") +
                     (text && sqlite ? QStringLiteral(" COLLATE NOCASE") : QString());
    }
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    if (!orderColumn.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + column(orderColumn);
    QSqlQuery query(db);
    // Rows are read once, in order, and copied into the list, so the driver need not keep them for
    // going back.
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw reportError(
            kDatabaseFailed,
            QStringLiteral("Cannot read \"%1\": %2").arg(realTable, query.lastError().text()));
    // Placeholders are matched by position, so this loop must follow the same order as the one
    // that built the WHERE clause.
    for (const Condition& c : conditions)
        query.addBindValue(c.value);
    if (!query.exec())
        throw reportError(
            kDatabaseFailed,
            QStringLiteral("Cannot read \"%1\": %2").arg(realTable, query.lastError().text()));
    QList<QSqlRecord> rows;
    while (query.next())
        rows.append(query.record());
    return rows;
}

}  // namespace report
