#pragma once

#include <QDateTime>
#include <QString>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT db {

// The SQL a connection speaks: SQLite files, a PostgreSQL server (through its ODBC driver), or
// another ODBC database, which receives the text with only the Jet-only forms below rewritten.
enum class SqlDialect { Sqlite, PostgreSql, Other };

// Rewrites the Jet-only syntax that the system's own statement texts use into SQL that SQLite
// (and other ODBC servers) understand. Only statement text written by the program passes here;
// values always travel as parameters. Text inside quotes ('..', "..") and brackets ([..]) is
// left alone.
//  - "DELETE * FROM t" becomes "DELETE FROM t".
//  - "SELECT TOP n ..." becomes "SELECT ... LIMIT n" where that means the same: a TOP of the
//    whole statement, not of a subquery, not in a UNION, not "TOP n PERCENT".
//  - "&" joining texts becomes "||".
//  - On PostgreSQL: VAL(x) calls the connection's own Val function (see Connection), MID(x, s[,
//    n]) is substr, and a bracketed name [A B] is the quoted lower-case name "a b" (the
//    server folds unquoted names to lower case, so that is how an unquoted CREATE stored it).
//  - A date literal between "#" signs becomes the quoted text that dates are stored as
//    ('yyyy-MM-dd' or 'yyyy-MM-dd HH:mm:ss'). As in Jet, "#a/b/y#" is month/day/year, read as
//    day/month/year only when a is not a month; "#y-m-d#" is year-month-day; a time of day
//    ("hh:mm[:ss]", optionally "AM"/"PM") may follow. Two-digit years 00-29 are 2000-2029,
//    30-99 are 1930-1999. A "#" text that is not a date is left as written.
QString translateJetSql(const QString& sql, SqlDialect dialect = SqlDialect::Sqlite);

// Reads the inside of a Jet date literal (without the "#" signs); invalid when it is none.
QDateTime parseJetDateLiteral(const QString& text);

}  // namespace db
