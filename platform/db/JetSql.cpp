#include "db/JetSql.h"

#include <QDateTime>
#include <QRegularExpression>

#include "db/Param.h"

namespace db {

namespace {

int fullYear(int year, qsizetype digits) {
    if (digits > 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

QTime parseTime(const QString& text, bool* ok) {
    *ok = true;
    const QString t = text.trimmed();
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
    const QTime time(h, min, s);
    *ok = time.isValid();
    return time;
}

}  // namespace

QDateTime parseJetDateLiteral(const QString& text) {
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

QString translateJetSql(const QString& sql) {
    QString out;
    out.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('[')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == close) {
                    if (close != QLatin1Char(']') && j + 1 < n && sql[j + 1] == close) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            out += QStringView(sql).mid(i, qMin(j + 1, n) - i);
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
        if ((c == QLatin1Char('D') || c == QLatin1Char('d')) &&
            (i == 0 || !(sql[i - 1].isLetterOrNumber() || sql[i - 1] == QLatin1Char('_')))) {
            static const QRegularExpression del(QStringLiteral(R"(DELETE\s+\*\s*(?=FROM\b))"),
                                                QRegularExpression::CaseInsensitiveOption);
            const auto m = del.match(sql, i, QRegularExpression::NormalMatch,
                                     QRegularExpression::AnchorAtOffsetMatchOption);
            if (m.hasMatch()) {
                out += QStringLiteral("DELETE ");
                i += m.capturedLength();
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace db
