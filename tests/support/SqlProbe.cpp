/*
 * Runs single SQL statements on a SQLite file over a named Qt connection private to the object,
 * opened at the first statement. value() and count() build on exec(), and after close() the next
 * exec() opens the file again.
 */
#include "SqlProbe.h"

#include <QAtomicInt>
#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>

namespace {

QString newConnectionName() {
    static QAtomicInt next;
    return QStringLiteral("sql-probe-%1").arg(next.fetchAndAddRelaxed(1));
}

}  // namespace

SqlProbe::SqlProbe(const QString& file) : file_(file), connection_(newConnectionName()) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(file_);
}

SqlProbe::~SqlProbe() {
    close();
    // Qt finds connections by name and expects none of their queries to be in use here, so results
    // of exec() must be gone before the probe is.
    QSqlDatabase::removeDatabase(connection_);
}

QSqlQuery SqlProbe::exec(const QString& statement, const QVariantList& values) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.isOpen() && !db.open())
        qWarning() << "cannot open" << file_ << db.lastError().text();
    QSqlQuery q(db);
    q.prepare(statement);
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        qWarning() << q.lastError().text() << statement;
    return q;
}

QVariant SqlProbe::value(const QString& statement, const QVariantList& values) {
    QSqlQuery q = exec(statement, values);
    return q.next() ? q.value(0) : QVariant();
}

// Table and condition are pasted into the SQL as they are; only the values are bound.
int SqlProbe::count(const QString& table, const QString& where, const QVariantList& values) {
    QString statement = QStringLiteral("SELECT COUNT(*) FROM ") + table;
    if (!where.isEmpty())
        statement += QStringLiteral(" WHERE ") + where;
    return value(statement, values).toInt();
}

void SqlProbe::close() {
    QSqlDatabase::database(connection_, false).close();
}
