/*
 * Splits SQL scripts into single statements and runs them as one unit. The splitter scans once,
 * copying quoted runs whole and replacing comments with blank space, so a ";" it meets on its own
 * ends a statement. The runner feeds each result to the connection and ends the transaction only
 * if it began it.
 */
#include "db/SchemaScript.h"

#include "db/Connection.h"
#include "vb/VbError.h"

namespace db {

QStringList scriptStatements(const QString& script) {
    QStringList out;
    QString current;
    const auto finish = [&] {
        const QString statement = current.trimmed();
        if (!statement.isEmpty()) {
            out << statement;
        }
        current.clear();
    };
    const qsizetype n = script.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = script.at(i);
        const QChar next = i + 1 < n ? script.at(i + 1) : QChar();
        if (c == u'-' && next == u'-') {
            while (i < n && script.at(i) != u'\n') {
                ++i;
            }
            current += u'\n';
            continue;
        }
        if (c == u'/' && next == u'*') {
            const qsizetype end = script.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 1;
            current += u' ';
            continue;
        }
        if (c == u'\'' || c == u'"' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            // A doubled quote inside stays part of the text, and so does everything up to the
            // closing one.
            qsizetype j = i + 1;
            while (j < n && script.at(j) != close) {
                ++j;
            }
            // For 'it''s' this copies 'it' and, on the next pass, 's', which together restore the
            // original text. Without a closing quote, mid() stops at the end of the script.
            current += script.mid(i, j + 1 - i);
            i = j;
            continue;
        }
        if (c == u';') {
            finish();
            continue;
        }
        current += c;
    }
    finish();
    return out;
}

void runScripts(Connection& connection, const QStringList& scripts) {
    const bool own = !connection.inTransaction();
    if (own) {
        connection.beginTransaction();
    }
    try {
        for (const QString& script : scripts) {
            for (const QString& statement : scriptStatements(script)) {
                try {
                    connection.execute(statement);
                } catch (const vb::Error& e) {
                    // Number and source are kept, so callers can still tell errors apart by them.
                    throw vb::Error(e.number(),
                                    e.description() + QStringLiteral(": ") + statement.left(80),
                                    e.source());
                }
            }
        }
    } catch (...) {
        // The failure may already have ended the transaction, and then there is nothing left to
        // roll back.
        if (own && connection.inTransaction()) {
            connection.rollbackTransaction();
        }
        throw;
    }
    if (own) {
        connection.commitTransaction();
    }
}

}  // namespace db
