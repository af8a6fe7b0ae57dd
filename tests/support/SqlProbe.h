#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

// A second connection to a component's database file, as another program would open it, for
// the test to look at what the component stored (and to put rows in its way). Statements take
// their values as parameters; one that fails is logged with its text and gives an empty result.
class SqlProbe {
public:
    explicit SqlProbe(const QString& file);
    ~SqlProbe();
    SqlProbe(const SqlProbe&) = delete;
    SqlProbe& operator=(const SqlProbe&) = delete;

    QString file() const { return file_; }

    // Runs a statement (opening the file when it is closed); the query, positioned before its
    // first row, with lastError() telling a failure.
    QSqlQuery exec(const QString& statement, const QVariantList& values = {});
    // The first column of the first row; invalid when there is none.
    QVariant value(const QString& statement, const QVariantList& values = {});
    template <class T>
    T value(const QString& statement, const QVariantList& values = {}) {
        return value(statement, values).value<T>();
    }
    // The rows of a table, or of those matching `where` (an SQL condition with "?" for each
    // of `values`).
    int count(const QString& table, const QString& where = QString(),
              const QVariantList& values = {});

    // Lets go of the file, so a component that opens it next finds no other reader in the way;
    // the next statement opens it again.
    void close();

private:
    QString file_;
    QString connection_;
};
