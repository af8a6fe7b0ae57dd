#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT db {

// A connection string as the system writes it, taken apart. The Jet form
// ("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=<file>", keys in any order and case, values
// optionally quoted) names a database file, opened here as an SQLite file; every other string
// is an ODBC connection string.
class ConnectionString {
public:
    enum class Kind { Empty, File, Odbc };

    static ConnectionString parse(const QString& text);

    Kind kind() const { return kind_; }
    // The "Data Source" of the Jet form, as written ("\" allowed, not yet resolved).
    const QString& dataSource() const { return dataSource_; }
    // The keys and values in their order (keys as written, values unquoted).
    const QList<QPair<QString, QString>>& pairs() const { return pairs_; }
    // The value of a key, compared without regard to case; empty when absent.
    QString value(const QString& key) const;
    bool contains(const QString& key) const;

    // The string handed to the ODBC driver manager: an ODBC string without the ADO-only
    // "Provider=MSDASQL" key. Kept whole otherwise.
    QString odbcString() const { return odbc_; }
    // The values that must never be shown (passwords), to scrub from driver messages.
    QStringList secrets() const;

    // An ODBC string with one key set: every pair whose key (without regard to case) is that
    // key or one of its other names goes, and key=value is added at the end; the other pairs
    // stay as written.
    static QString withKey(const QString& odbc, const QString& key, const QString& value,
                           const QStringList& otherNames = {});

private:
    Kind kind_ = Kind::Empty;
    QString dataSource_;
    QString odbc_;
    QList<QPair<QString, QString>> pairs_;
};

}  // namespace db
