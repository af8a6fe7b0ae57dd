/*
 * Rewrites Jet statement text for SQLite or PostgreSQL in one left-to-right pass, without building
 * a parse tree. Quoted texts and bracketed names are taken whole, so no other rule applies inside
 * them. Elsewhere dates, "&", DELETE * and TOP are rewritten for both dialects, VAL and MID only
 * for PostgreSQL. TOP is held back and becomes a LIMIT at the end, once the scan has shown whether
 * a UNION stands outside parentheses. A "#" text that does not parse as a date stays as written.
 */
#include "db/JetSql.h"

#include <QDateTime>
#include <QRegularExpression>

#include "db/Param.h"

namespace db {

namespace {

// Short years turn at 30: 29 gives 2029 and 30 gives 1930. Three or more digits are kept.
int fullYear(int year, qsizetype digits) {
    if (digits > 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

QTime parseTime(const QString& text, bool* ok) {
    *ok = true;
    const QString t = text.trimmed();
    // A literal with only a date arrives here with an empty time and counts as midnight.
    if (t.isEmpty())
        return QTime(0, 0);
    static const QRegularExpression re(
        QStringLiteral(R"(^(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([AaPp][Mm])?$)"));
    const auto m = re.match(t);
    if (!m.hasMatch()) {
        *ok = false;
        return {};
    }
    int h = m.captured(1).toInt();
    const int min = m.captured(2).toInt();
    const int s = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    const QString ampm = m.captured(4).toUpper();
    // With AM or PM the hour must be 1 to 12: 12:30 AM becomes 0:30, 12:30 PM stays, 1:00 PM
    // becomes 13:00, and 13:00 PM is refused.
    if (!ampm.isEmpty()) {
        if (h < 1 || h > 12) {
            *ok = false;
            return {};
        }
        if (ampm == QLatin1String("AM") && h == 12)
            h = 0;
        else if (ampm == QLatin1String("PM") && h != 12)
            h += 12;
    }
    // The pattern checks only digit counts; QTime refuses values out of range, such as 10:75.
    const QTime time(h, min, s);
    *ok = time.isValid();
    return time;
}

}  // namespace

QDateTime parseJetDateLiteral(const QString& text) {
    // The \2 demands the same separator twice: 1/2/2024 matches, 1/2-2024 does not.
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*(\d{1,4})([/\-.])(\d{1,2})\2(\d{1,4})(?:\s+(.*?))?\s*$)"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return {};
    const QString a = m.captured(1), b = m.captured(3), c = m.captured(4);
    QDate day;
    if (a.size() > 2) {  // year first
        day = QDate(a.toInt(), b.toInt(), c.toInt());
    } else {
        const int year = fullYear(c.toInt(), c.size());
        day = QDate(year, a.toInt(), b.toInt());
        // Month first is tried before day first: 3/4/24 is 4 March 2024, while 25/12/2023 has no
        // month 25 and is read as 25 December. A first number up to 12 is never swapped, so
        // 2/30/2024 is invalid.
        if (!day.isValid() && a.toInt() > 12)
            day = QDate(year, b.toInt(), a.toInt());
    }
    if (!day.isValid())
        return {};
    bool ok = false;
    const QTime time = parseTime(m.captured(5), &ok);
    if (!ok)
        return {};
    return QDateTime(day, time);
}

namespace {

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// The word that ends just before `pos` (blanks skipped), upper-cased.
QString wordBefore(const QString& text, qsizetype pos) {
    qsizetype end = pos;
    while (end > 0 && text[end - 1].isSpace())
        --end;
    qsizetype begin = end;
    while (begin > 0 && isWordChar(text[begin - 1]))
        --begin;
    return text.mid(begin, end - begin).toUpper();
}

}  // namespace

QString translateJetSql(const QString& sql, SqlDialect dialect) {
    const bool postgres = dialect == SqlDialect::PostgreSql;
    QString out;
    out.reserve(sql.size());
    QString limit;  // from SELECT TOP n
    // Where the TOP clause stood in the output, and its text: a statement that turns out to be
    // a UNION gets it back, since its LIMIT would apply to the union, not to the first SELECT.
    qsizetype topAt = -1;
    QString topText;
    bool topLevelUnion = false;
    int depth = 0;  // of parentheses: a TOP inside a subquery stays
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('[')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == close) {
                    // A doubled quote belongs to the text, so both are passed; a "]" always closes
                    // the name.
                    if (close != QLatin1Char(']') && j + 1 < n && sql[j + 1] == close) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // PostgreSQL folds unquoted names to lower case but keeps quoted ones, so the name is
            // lowered to match: [Order Date] becomes "order date". An unclosed bracket is copied
            // as written.
            if (postgres && c == QLatin1Char('[') && j < n) {
                QString name = sql.mid(i + 1, j - i - 1).toLower();
                name.replace(QLatin1Char('"'), QStringLiteral("\"\""));
                out += QLatin1Char('"') + name + QLatin1Char('"');
            } else {
                out += QStringView(sql).mid(i, qMin(j + 1, n) - i);
            }
            i = j + 1;
            continue;
        }
        if (c == QLatin1Char('#')) {
            const qsizetype end = sql.indexOf(QLatin1Char('#'), i + 1);
            if (end > i) {
                const QDateTime moment = parseJetDateLiteral(sql.mid(i + 1, end - i - 1));
                if (moment.isValid()) {
                    out += QLatin1Char('\'') + sqliteDateText(moment) + QLatin1Char('\'');
                    i = end + 1;
                    continue;
                }
            }
        }
        if (c == QLatin1Char('&')) {
            out += QStringLiteral("||");
            ++i;
            continue;
        }
        // A word starts only where no word character precedes it, so the e in 1e5 is skipped.
        // Words are then taken whole, so STOP is not seen as TOP.
        if ((c.isLetter() || c == QLatin1Char('_')) && (i == 0 || !isWordChar(sql[i - 1]))) {
            static const QRegularExpression del(QStringLiteral(R"(DELETE\s+\*\s*(?=FROM\b))"),
                                                QRegularExpression::CaseInsensitiveOption);
            // The lookahead leaves FROM in place, to be copied by a later round.
            const auto m = del.match(sql, i, QRegularExpression::NormalMatch,
                                     QRegularExpression::AnchorAtOffsetMatchOption);
            if (m.hasMatch()) {
                out += QStringLiteral("DELETE ");
                i += m.capturedLength();
                continue;
            }
            qsizetype j = i;
            while (j < n && isWordChar(sql[j]))
                ++j;
            const QString word = sql.mid(i, j - i).toUpper();
            qsizetype next = j;
            while (next < n && sql[next].isSpace())
                ++next;
            const bool call = next < n && sql[next] == QLatin1Char('(');
            if (depth == 0 && word == QLatin1String("UNION"))
                topLevelUnion = true;
            if (word == QLatin1String("TOP") && limit.isEmpty() && depth == 0) {
                const QString before = wordBefore(sql, i);
                // TOP n PERCENT has no LIMIT form.
                static const QRegularExpression count(QStringLiteral(R"((\d+)\b(?!\s*PERCENT\b))"),
                                                      QRegularExpression::CaseInsensitiveOption);
                // The \b keeps the count from backing off to fewer digits; without it, 10 PERCENT
                // would match as 1.
                const auto rows = count.match(sql, next, QRegularExpression::NormalMatch,
                                              QRegularExpression::AnchorAtOffsetMatchOption);
                if ((before == QLatin1String("SELECT") || before == QLatin1String("DISTINCT")) &&
                    rows.hasMatch()) {
                    limit = rows.captured(1);
                    qsizetype end = next + rows.capturedLength();
                    while (end < n && sql[end].isSpace())
                        ++end;
                    // The position is in the output, since earlier rewrites may have changed
                    // lengths. The saved text includes the blanks after the count, so putting it
                    // back restores the clause exactly.
                    topAt = out.size();
                    topText = sql.mid(i, end - i);
                    i = end;
                    continue;
                }
            }
            // Only the name is replaced; the arguments pass through the same loop, so
            // VAL(MID(a,2)) becomes pg_temp.comex_val(substr(a,2)).
            if (postgres && call && word == QLatin1String("VAL")) {
                out += QStringLiteral("pg_temp.comex_val");
                i = j;
                continue;
            }
            if (postgres && call && word == QLatin1String("MID")) {
                out += QStringLiteral("substr");
                i = j;
                continue;
            }
            out += QStringView(sql).mid(i, j - i);
            i = j;
            continue;
        }
        // A stray ")" must not take the depth below zero, or later TOP and UNION words would no
        // longer count as top level.
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')') && depth > 0)
            --depth;
        out += c;
        ++i;
    }
    if (!limit.isEmpty() && topLevelUnion) {
        out.insert(topAt, topText);
    } else if (!limit.isEmpty()) {
        // LIMIT goes before trailing blanks and semicolons: "SELECT TOP 5 a FROM t;" becomes
        // "SELECT a FROM t LIMIT 5;".
        qsizetype end = out.size();
        while (end > 0 && (out[end - 1].isSpace() || out[end - 1] == QLatin1Char(';')))
            --end;
        out = out.left(end) + QStringLiteral(" LIMIT ") + limit + out.mid(end);
    }
    return out;
}

}  // namespace db
