/*
 * Splits a connection string into ordered key and value pairs and decides from the Provider
 * whether it names a database file or goes to ODBC. Parsing and key replacement share one
 * splitter, which leaves quotes and braces in each part, so ODBC parts can be joined again with
 * their quoting intact; only the stored pairs are unquoted. Lookups walk those pairs in order, so
 * the first of a repeated key wins.
 */
#include "db/ConnectionString.h"

#include <QStringList>

namespace db {

namespace {

// Splits "k1=v1;k2=v2" at the semicolons that stand outside quotes ('..' or "..", a doubled
// quote standing for itself) and outside ODBC braces ({..}).
QStringList splitPairs(const QString& text) {
    QStringList parts;
    QString current;
    QChar quote;
    bool brace = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            current += c;
            if (c == quote) {
                // Both quotes of a doubled pair are taken at once, so the value stays open and a
                // semicolon after them does not split.
                if (i + 1 < text.size() && text[i + 1] == quote)
                    current += text[++i];
                else
                    quote = QChar();
            }
        } else if (brace) {
            current += c;
            if (c == QLatin1Char('}'))
                brace = false;
        } else if (c == QLatin1Char(';')) {
            parts << current;
            current.clear();
        } else {
            // A quote or brace opens a value only as the first non-blank character after the first
            // "=". In Data Source=C:\Bob's;X=1 the apostrophe is plain text and the semicolon
            // still splits.
            const bool startsValue =
                current.contains(QLatin1Char('=')) &&
                current.mid(current.indexOf(QLatin1Char('=')) + 1).trimmed().isEmpty();
            if (startsValue && (c == QLatin1Char('"') || c == QLatin1Char('\'')))
                quote = c;
            else if (startsValue && c == QLatin1Char('{'))
                brace = true;
            current += c;
        }
    }
    // The last part has no semicolon behind it. After a trailing semicolon this part is empty, and
    // both callers skip blank parts.
    parts << current;
    return parts;
}

// Strips outer quotes only when first and last are the same, then halves doubled ones: 'it''s'
// gives it's. Braces stay.
QString unquote(const QString& value) {
    const QString v = value.trimmed();
    if (v.size() >= 2) {
        const QChar q = v.front();
        if ((q == QLatin1Char('"') || q == QLatin1Char('\'')) && v.back() == q) {
            QString inner = v.mid(1, v.size() - 2);
            inner.replace(QString(2, q), QString(q));
            return inner;
        }
    }
    return v;
}

bool isJetProvider(const QString& provider) {
    return provider.startsWith(QLatin1String("Microsoft.Jet.OLEDB"), Qt::CaseInsensitive) ||
           provider.startsWith(QLatin1String("Microsoft.ACE.OLEDB"), Qt::CaseInsensitive);
}

}  // namespace

ConnectionString ConnectionString::parse(const QString& text) {
    ConnectionString cs;
    if (text.trimmed().isEmpty())
        return cs;
    const QStringList parts = splitPairs(text);
    QStringList odbcParts;
    for (const QString& part : parts) {
        if (part.trimmed().isEmpty())
            continue;
        // Only the first "=" divides, so a value may hold more of them; a part without one becomes
        // a key with an empty value.
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        const QString key = (eq < 0 ? part : part.left(eq)).trimmed();
        const QString value = eq < 0 ? QString() : unquote(part.mid(eq + 1));
        cs.pairs_.append({key, value});
        const bool adoOdbcProvider =
            key.compare(QLatin1String("Provider"), Qt::CaseInsensitive) == 0 &&
            value.startsWith(QLatin1String("MSDASQL"), Qt::CaseInsensitive);
        if (!adoOdbcProvider)
            odbcParts << part.trimmed();
    }
    // Decided after the loop because Provider may stand anywhere; a string without one goes to
    // ODBC.
    if (isJetProvider(cs.value(QStringLiteral("Provider")))) {
        cs.kind_ = Kind::File;
        cs.dataSource_ = cs.value(QStringLiteral("Data Source"));
    } else {
        cs.kind_ = Kind::Odbc;
        cs.odbc_ = odbcParts.join(QLatin1Char(';'));
    }
    return cs;
}

QString ConnectionString::value(const QString& key) const {
    for (const auto& [k, v] : pairs_) {
        if (k.compare(key, Qt::CaseInsensitive) == 0)
            return v;
    }
    return {};
}

bool ConnectionString::contains(const QString& key) const {
    for (const auto& pair : pairs_) {
        if (pair.first.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QStringList ConnectionString::secrets() const {
    QStringList out;
    for (const auto& [k, v] : pairs_) {
        // An empty text would match everywhere when searched for in a message.
        if (v.isEmpty())
            continue;
        const QString key = k.toLower();
        if (key == QLatin1String("pwd") || key.contains(QLatin1String("password")))
            out << v;
    }
    return out;
}

// The value is appended as given, so one holding a semicolon must arrive already quoted or braced.
// Setting Database to c in "DSN=A;Database=b;UID=x" gives "DSN=A;UID=x;Database=c".
QString ConnectionString::withKey(const QString& odbc, const QString& key, const QString& value,
                                  const QStringList& otherNames) {
    QStringList kept;
    for (const QString& part : splitPairs(odbc)) {
        if (part.trimmed().isEmpty())
            continue;
        const QString k = part.section(QLatin1Char('='), 0, 0).trimmed();
        if (k.compare(key, Qt::CaseInsensitive) == 0 || otherNames.contains(k, Qt::CaseInsensitive))
            continue;
        kept << part.trimmed();
    }
    kept << key + QLatin1Char('=') + value;
    return kept.join(QLatin1Char(';'));
}

}  // namespace db
