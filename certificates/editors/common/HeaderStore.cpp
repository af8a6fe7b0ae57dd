/*
 * Stores a certificate's rows by deleting and reinserting them, and skips the write when a header
 * save would change nothing. A load notes each column's stored value and shown text with anotar;
 * on a save, valor picks what to write and keeps its choice aside. saveHeaderRows then compares,
 * checks for changes by others, writes and commits, and only after that does alGuardar turn those
 * choices into the loaded state. Both replaceRows and saveHeaderRows confirm the version only
 * after their commit.
 */
#include "editorkit/HeaderStore.h"

#include "editorkit/Transaccion.h"

namespace editors {

// With a null `version` the caller looks after the version itself, as saveHeaderRows does.
void replaceRows(db::Connection& connection, const QString& certificate,
                 const QList<StoredRow>& rows, VersionCertificado* version) {
    Transaccion work(connection);
    if (version) {
        version->verificarYSubir(connection, true);
    }
    // Each table is cleared once, before the first insert: with two rows for one table, a delete
    // made per row would remove the first row again. A table without a row in `rows` is left
    // untouched, so an empty list deletes nothing.
    QStringList cleared;
    for (const StoredRow& row : rows) {
        if (!cleared.contains(row.table)) {
            connection.execute(
                QStringLiteral("DELETE FROM %1 WHERE NRO_CERTIFICADO = ?").arg(row.table),
                {certificate});
            cleared << row.table;
        }
    }
    // Table and column names go into the SQL text while values are bound. The marks are counted
    // from `columns`, so `values` must have the same length and order.
    for (const StoredRow& row : rows) {
        QStringList marks;
        for (qsizetype i = 0; i < row.columns.size(); ++i) {
            marks << QStringLiteral("?");
        }
        connection.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(row.table, row.columns.join(QStringLiteral(", ")),
                                    marks.join(QStringLiteral(", "))),
                           row.values);
    }
    work.commit();
    if (version) {
        version->confirmar();
    }
}

namespace {

// The column's case is ignored but the table's is not, so a table must be spelled alike
// everywhere. sigueGuardado splits the key at its first dot, which requires table names without
// one.
QString key(const QString& table, const QString& column) {
    return table + QLatin1Char('.') + column.toUpper();
}

// Values as both engines give them back compare by their text; Null apart from "".
QString comparable(const QVariant& value) {
    // The control character keeps a stored Null from matching a text box that holds the word
    // "null".
    if (!value.isValid() || value.isNull())
        return QStringLiteral("\x01null");
    // Fifteen digits hide binary rounding: 0.1 + 0.2 and 0.3 both give "0.3", and 5.0 gives "5"
    // like an integer 5.
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

QString comparable(const db::Param& value) {
    return value.isNull() ? comparable(QVariant()) : comparable(value.value());
}

// The day of the save is no change of the user's.
bool isSaveDay(const QString& column) {
    return column.compare(QLatin1String("FECHA"), Qt::CaseInsensitive) == 0;
}

// Whether the certificate's rows in the tables of `rows` are exactly `rows`.
bool alreadyStored(db::Connection& connection, const QString& certificate,
                   const QList<StoredRow>& rows) {
    QStringList tables;
    for (const StoredRow& row : rows) {
        if (!tables.contains(row.table))
            tables << row.table;
    }
    for (const QString& table : tables) {
        QList<const StoredRow*> mine;
        for (const StoredRow& row : rows) {
            if (row.table == table)
                mine << &row;
        }
        const QStringList& columns = mine.first()->columns;
        db::Recordset rs =
            connection.openRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE NRO_CERTIFICADO = ?")
                                         .arg(columns.join(QStringLiteral(", ")), table),
                                     {certificate});
        qsizetype index = 0;
        for (; !rs.eof(); rs.moveNext(), ++index) {
            // A stored row beyond those given, or rows of one table with differing column lists,
            // count as a difference.
            if (index >= mine.size() || mine.at(index)->columns != columns)
                return false;
            for (qsizetype i = 0; i < columns.size(); ++i) {
                if (isSaveDay(columns.at(i)))
                    continue;
                if (i >= mine.at(index)->values.size() ||
                    comparable(rs.value(int(i))) != comparable(mine.at(index)->values.at(i)))
                    return false;
            }
        }
        // Catches the opposite case, fewer stored rows than given: a new certificate has index 0
        // against one row.
        if (index != mine.size())
            return false;
    }
    return true;
}

}  // namespace

void ValoresCargados::anotar(const QString& table, const QString& column, const QVariant& stored,
                             const QString& shown, QWidget* box) {
    valores_.insert(key(table, column), {stored, shown, box, shown});
}

// Only `visto` moves; `shown` stays as loaded. If a column loaded as "" gets a default text from
// the window, tecleados does not report it as typed, yet valor sees it differ from "" and writes
// it.
void ValoresCargados::alMostrar(const std::function<QString(QWidget*)>& textOf) {
    for (Cargado& loaded : valores_) {
        if (loaded.box)
            loaded.visto = textOf(loaded.box);
    }
}

// If "ACERO  " was stored and the box showed "ACERO", an unchanged box writes back "ACERO  " with
// its blanks, while "ACERO 2" is written as typed. Either way the choice is recorded in
// `propuestos_`, and `valores_` stays as it was in case the save fails.
db::Param ValoresCargados::valor(const QString& table, const QString& column, QWidget* box,
                                 const QString& shown, const db::Param& typed) const {
    const QString k = key(table, column);
    const auto found = valores_.constFind(k);
    if (found == valores_.constEnd() || found->shown != shown) {
        // A call that names no box keeps the one noted at load, so tecleados can still watch it
        // after the save.
        QPointer<QWidget> shownIn = box;
        if (!shownIn && found != valores_.constEnd())
            shownIn = found->box;
        propuestos_.insert(k, {typed.isNull() ? QVariant() : typed.value(), shown, shownIn, shown});
        return typed;
    }
    // The stored value and the loaded text are kept, but `visto` takes the current text, so once
    // saved the box no longer counts as changed.
    Cargado kept = *found;
    kept.visto = shown;
    propuestos_.insert(k, kept);
    return db::Param::fromVariant(found->stored);
}

bool ValoresCargados::sigueGuardado(db::Connection& connection, const QString& certificate,
                                    const QList<StoredRow>& rows) const {
    QHash<QString, QStringList> columnsOf;
    for (auto it = valores_.constBegin(); it != valores_.constEnd(); ++it) {
        const qsizetype dot = it.key().indexOf(QLatin1Char('.'));
        columnsOf[it.key().left(dot)] << it.key().mid(dot + 1);
    }
    for (const StoredRow& row : rows) {
        // take() removes the table's entry, so a table with several rows is checked once, and only
        // against the first row readRow finds. Tables from which nothing was loaded are skipped.
        const QStringList columns = columnsOf.take(row.table);
        if (columns.isEmpty())
            continue;
        const QVariantList stored = readRow(connection, row.table, columns, certificate);
        if (stored.isEmpty())
            return false;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (comparable(stored.at(i)) !=
                comparable(valores_.value(key(row.table, columns.at(i))).stored))
                return false;
        }
    }
    return true;
}

// Columns the save did not ask valor about keep what the load noted. Clearing the choices stops
// them from being applied again by a later save.
void ValoresCargados::alGuardar() {
    for (auto it = propuestos_.constBegin(); it != propuestos_.constEnd(); ++it)
        valores_.insert(it.key(), it.value());
    propuestos_.clear();
}

QList<QPair<QPointer<QWidget>, QString>> ValoresCargados::tecleados(
    const std::function<QString(QWidget*)>& textOf) const {
    QList<QPair<QPointer<QWidget>, QString>> typed;
    for (const Cargado& loaded : valores_) {
        // A box destroyed since the load has become a null QPointer and is passed over.
        if (loaded.box && textOf(loaded.box) != loaded.visto)
            typed.append({loaded.box, textOf(loaded.box)});
    }
    return typed;
}

HeaderSave saveHeaderRows(db::Connection& connection, const QString& certificate,
                          const QList<StoredRow>& rows, VersionCertificado& version,
                          ValoresCargados& loaded) {
    // A save that writes nothing (every change of page makes one) takes no write lock: it
    // neither waits for another station's save nor has the database write and drop a journal.
    // A certificate deleted or changed meanwhile is not stored as it is here, and takes the
    // path below.
    if (!connection.inTransaction() && alreadyStored(connection, certificate, rows)) {
        return HeaderSave::Unchanged;
    }
    Transaccion work(connection);
    // The version row taken first: a second station's save of this certificate waits here.
    const bool current = version.vigente(connection);
    // Repeated inside the transaction because another station may have stored the same rows since
    // the first check. It is also the only check when the caller already had a transaction open.
    if (alreadyStored(connection, certificate, rows)) {
        return HeaderSave::Unchanged;
    }
    // An outdated version alone does not refuse the save: if only an item was added elsewhere, the
    // loaded header values still match and the write goes on.
    if (!current && !loaded.sigueGuardado(connection, certificate, rows)) {
        throw CertificadoModificado(false);
    }
    // No version is passed because it was checked above and is raised just below; passing it would
    // check and raise it a second time.
    replaceRows(connection, certificate, rows, nullptr);
    version.subirCabecera(connection, current);
    work.commit();
    // The version and the loaded values follow the commit, so an exception before it leaves
    // `loaded` describing the rows as last read or saved.
    version.confirmar();
    loaded.alGuardar();
    return HeaderSave::Written;
}

QVariantList readRow(db::Connection& connection, const QString& table, const QStringList& columns,
                     const QString& certificate) {
    db::Recordset rs =
        connection.openRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE NRO_CERTIFICADO = ?")
                                     .arg(columns.join(QStringLiteral(", ")), table),
                                 {certificate});
    QVariantList values;
    // An empty list means no row at all. A row whose columns are all Null still gives one entry
    // per column, which is how sigueGuardado tells a deleted row from an empty one.
    if (rs.eof()) {
        return values;
    }
    for (int i = 0; i < columns.size(); ++i) {
        values << rs.value(i);
    }
    return values;
}

}  // namespace editors
