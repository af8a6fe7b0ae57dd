/*
 * Stores a certificate's goods items as print rows and keeps their numbers and pages consistent.
 * cutItem turns an item into rows, which add inserts and modify lays over the stored ones; pick
 * does the reverse and supplies the row keys modify needs. GRUPO_ORDEN ties the rows of an item
 * together, NRO_ORDEN stands only on the first, and INGRESO gives their order within the item.
 * add, modify and remove do their work in one transaction, raise the version inside it and confirm
 * it after the commit. remove, and modify when the row count changes, end in repaginate, which
 * also moves the norm rows.
 */
#include "editorkit/ItemRows.h"

#include <QHash>

#include "editorkit/NormRows.h"
#include "editorkit/Transaccion.h"
#include "shell/TextSlices.h"

namespace editors {

int rowsForText(const QString& text, int width) {
    return shell::rowsForText(text, width);
}

QString textSlice(const QString& text, int width, int k) {
    return shell::textSlice(text, width, k);
}

// rowsBefore is also the zero-based position of the new row: with 25 rows a page, 24 gives page 1
// and 25 gives page 2. A page size of zero or less puts everything on page 1 rather than dividing
// by it.
int pageAfter(int rowsBefore, int pageSize) {
    return pageSize > 0 ? rowsBefore / pageSize + 1 : 1;
}

// The longest cut text sets the row count, and shorter texts give empty slices on the remaining
// rows. With a width of 40, a text of 90 characters needs 90 / 40 + 1 = 3 rows. An item without
// any text still gets one row, which is then both first and last and carries both kinds of column.
QList<ItemValues> cutItem(const ItemLayout& layout, const ItemValues& item) {
    int n = 1;
    for (const ItemColumn& c : layout.columns) {
        if (c.role == ItemColumn::Role::Cut) {
            n = std::max(n, rowsForText(item.value(c.name).toString(), c.width));
        }
    }
    QList<ItemValues> rows;
    rows.reserve(n);
    for (int k = 1; k <= n; ++k) {
        ItemValues row;
        for (const ItemColumn& c : layout.columns) {
            switch (c.role) {
                case ItemColumn::Role::Cut:
                    row.insert(c.name, textSlice(item.value(c.name).toString(), c.width, k));
                    break;
                case ItemColumn::Role::FirstRow:
                    row.insert(c.name, k == 1 ? item.value(c.name) : c.filler);
                    break;
                case ItemColumn::Role::LastRow:
                    row.insert(c.name, k == n ? item.value(c.name) : c.filler);
                    break;
            }
        }
        rows.append(row);
    }
    return rows;
}

// Signed and unsigned whole numbers alike travel as a 64-bit signed value. Types not named here,
// such as dates, are left to fromVariant.
db::Param toParam(const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        return db::Null;
    }
    switch (value.typeId()) {
        case QMetaType::QString:
            return db::Param(value.toString());
        case QMetaType::Double:
        case QMetaType::Float:
            return db::Param(value.toDouble());
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::Long:
            return db::Param(value.toLongLong());
        default:
            return db::Param::fromVariant(value);
    }
}

ItemRows::ItemRows(db::Connection& connection, const ItemLayout& layout, const QString& certificate,
                   VersionCertificado* version)
    : connection_(connection), layout_(layout), certificate_(certificate), version_(version) {}

QList<ItemRows::Row> ItemRows::rows() const {
    QStringList names;
    for (const ItemColumn& c : layout_.columns) {
        names << c.name;
    }
    // Table and column names cannot be bound as parameters, so they are put into the text from the
    // layout, while the certificate number is bound. Four fixed columns come first, which is why
    // the layout's values are read from index 4 on.
    db::Recordset rs = connection_.openRecordset(
        QStringLiteral("SELECT INGRESO, NRO_ORDEN, GRUPO_ORDEN, PAGINA, %1 FROM %2 "
                       "WHERE NRO_CERTIFICADO = ? ORDER BY GRUPO_ORDEN, INGRESO")
            .arg(names.join(QStringLiteral(", ")), layout_.table),
        {certificate_});
    QList<Row> result;
    result.reserve(rs.recordCount());
    for (; !rs.eof(); rs.moveNext()) {
        Row row;
        row.ingreso = rs.value(0).toLongLong();
        row.nroOrden = rs.value(1);
        row.grupo = rs.value(2);
        row.pagina = rs.value(3);
        QVariantList values;
        values.reserve(names.size());
        for (int i = 0; i < names.size(); ++i) {
            values.append(rs.value(4 + i));
        }
        row.values = RowValues(names, std::move(values));
        result.append(std::move(row));
    }
    return result;
}

int ItemRows::rowCount() const {
    db::Recordset rs = connection_.openRecordset(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NRO_CERTIFICADO = ?").arg(layout_.table),
        {certificate_});
    return rs.eof() ? 0 : rs.value(0).toInt();
}

// MAX skips the Nulls that NRO_ORDEN holds on an item's further rows. For a certificate without
// items the result converts to 0, so add gives the first item number 1.
QVariant ItemRows::maxItemNumber() const {
    db::Recordset rs = connection_.openRecordset(
        QStringLiteral("SELECT MAX(NRO_ORDEN) FROM %1 WHERE NRO_CERTIFICADO = ?")
            .arg(layout_.table),
        {certificate_});
    return rs.eof() ? QVariant() : rs.value(0);
}

// Column names and parameters must grow in step, since the question marks are matched to them by
// position. INGRESO is not among the columns, and the order of rows within an item relies on a new
// row getting a higher one than the rows already there.
void ItemRows::insertRow(const ItemValues& values, const QVariant& nroOrden, int grupo,
                         const QVariant& pagina, bool addedByModify) {
    QStringList columns{QStringLiteral("NRO_CERTIFICADO"), QStringLiteral("NRO_ORDEN")};
    db::Params params{certificate_, toParam(nroOrden)};
    for (const ItemColumn& c : layout_.columns) {
        if (addedByModify && c.role == ItemColumn::Role::FirstRow && !c.writtenOnAddedRows) {
            continue;
        }
        columns << c.name;
        params << toParam(values.value(c.name));
    }
    columns << QStringLiteral("GRUPO_ORDEN");
    params << db::Param(grupo);
    if (!addedByModify || layout_.pageOnAddedRows) {
        columns << QStringLiteral("PAGINA");
        params << toParam(pagina);
    }
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i) {
        marks << QStringLiteral("?");
    }
    connection_.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(layout_.table, columns.join(QStringLiteral(", ")),
                                 marks.join(QStringLiteral(", "))),
                        params);
}

int ItemRows::add(const ItemValues& item, int* numberOut) {
    Transaccion work(connection_);
    if (version_) {
        version_->subir(connection_);
    }
    const int number = maxItemNumber().toInt() + 1;
    // Counted once and then raised for each inserted row. With 24 rows stored and 25 a page, an
    // item of three rows goes to pages 1, 2 and 2, and 2 is returned.
    int before = rowCount();
    const QList<ItemValues> cut = cutItem(layout_, item);
    int page = 1;
    for (int k = 0; k < cut.size(); ++k) {
        page = pageAfter(before, layout_.pageSize);
        insertRow(cut.at(k), k == 0 ? QVariant(number) : QVariant(), number, page, false);
        // The norm row is written while page still holds the page of the item's first row, which
        // is where repaginate would also put it.
        if (k == 0 && !layout_.normsTable.isEmpty()) {
            connection_.execute(QStringLiteral("INSERT INTO %1 (NRO_CERTIFICADO, NRO_ORDEN, "
                                               "PAGINA) VALUES (?, ?, ?)")
                                    .arg(layout_.normsTable),
                                {certificate_, QString::number(number), page});
        }
        ++before;
    }
    work.commit();
    if (version_) {
        version_->confirmar();
    }
    if (numberOut) {
        *numberOut = number;
    }
    return page;
}

// Reading in INGRESO order puts the slices back in the order they were cut, so joining them
// without a separator restores the text. A group with no rows gives a Picked without keys, which
// modify refuses.
ItemRows::Picked ItemRows::pick(int group) const {
    QStringList names;
    for (const ItemColumn& c : layout_.columns) {
        names << c.name;
    }
    db::Recordset rs = connection_.openRecordset(
        QStringLiteral("SELECT INGRESO, %1 FROM %2 WHERE NRO_CERTIFICADO = ? AND GRUPO_ORDEN = ? "
                       "ORDER BY INGRESO")
            .arg(names.join(QStringLiteral(", ")), layout_.table),
        {certificate_, group});
    Picked picked;
    picked.group = group;
    for (; !rs.eof(); rs.moveNext()) {
        picked.keys << rs.value(0).toLongLong();
        ItemValues row;
        for (int i = 0; i < names.size(); ++i) {
            row.insert(names.at(i), rs.value(1 + i));
        }
        picked.rows << row;
    }
    // first() and last() below need at least one row.
    if (picked.rows.isEmpty()) {
        return picked;
    }
    for (const ItemColumn& c : layout_.columns) {
        switch (c.role) {
            case ItemColumn::Role::Cut: {
                QString joined;
                for (const ItemValues& row : picked.rows) {
                    joined += row.value(c.name).toString();
                }
                picked.item.insert(c.name, joined);
                break;
            }
            case ItemColumn::Role::FirstRow:
                picked.item.insert(c.name, picked.rows.first().value(c.name));
                break;
            case ItemColumn::Role::LastRow:
                picked.item.insert(c.name, picked.rows.last().value(c.name));
                break;
        }
    }
    return picked;
}

// The new rows are laid over the stored ones by position. Going from 2 rows to 3 rewrites two and
// inserts one; going from 3 to 1 rewrites one and deletes two. First-row columns keep their stored
// values, so a change to one of them in `item` is not written.
bool ItemRows::modify(const Picked& picked, const ItemValues& item) {
    if (!picked.isValid()) {
        return false;
    }
    Transaccion work(connection_);
    if (version_) {
        version_->verificarYSubir(connection_);
    }
    const QList<ItemValues> cut = cutItem(layout_, item);
    const int n = static_cast<int>(cut.size());
    const int o = static_cast<int>(picked.keys.size());

    // Rewrites stored row k (from 0): its slices, and the last-row columns with the item's
    // values when it is the new last row, the rewrite's filler otherwise.
    const auto rewrite = [&](int k) {
        QStringList sets;
        db::Params params;
        for (const ItemColumn& c : layout_.columns) {
            if (c.role == ItemColumn::Role::FirstRow) {
                continue;
            }
            sets << c.name + QStringLiteral(" = ?");
            // The last row can move. When an item grows from 2 rows to 3, its second row held the
            // last-row values and must now get the filler, because the inserted third row carries
            // them.
            if (c.role == ItemColumn::Role::Cut || k == n - 1) {
                params << toParam(cut.at(k).value(c.name));
            } else {
                params << toParam(c.rewriteFillerDiffers ? c.fillerOnRewrite : c.filler);
            }
        }
        // The key goes in last, to match the question mark of the WHERE clause after those of the
        // SET list.
        params << db::Param(picked.keys.at(k));
        connection_.execute(QStringLiteral("UPDATE %1 SET %2 WHERE INGRESO = ?")
                                .arg(layout_.table, sets.join(QStringLiteral(", "))),
                            params);
    };

    for (int k = 0; k < std::min(n, o); ++k) {
        rewrite(k);
    }
    for (int k = o; k < n; ++k) {
        ItemValues row = cut.at(k);
        for (const ItemColumn& c : layout_.columns) {
            if (c.role == ItemColumn::Role::FirstRow) {
                row.insert(c.name, c.filler);
            }
        }
        // No page is passed: adding a row changes the row count, so repaginate below gives it one
        // before the commit.
        insertRow(row, QVariant(), picked.group, QVariant(), true);
    }
    for (int k = n; k < o; ++k) {
        connection_.execute(QStringLiteral("DELETE FROM %1 WHERE INGRESO = ?").arg(layout_.table),
                            {db::Param(picked.keys.at(k))});
    }
    // With an equal row count no later row shifts, and the stored pages still hold.
    const bool changed = n != o;
    if (changed) {
        repaginate();
    }
    work.commit();
    if (version_) {
        version_->confirmar();
    }
    return changed;
}

// The order of steps matters. Norm rows are renumbered by the item's old number, and both they and
// the items must have their new numbers before repaginate matches one with the other.
QVariant ItemRows::remove(int group) {
    Transaccion work(connection_);
    if (version_) {
        version_->verificarYSubir(connection_);
    }
    connection_.execute(
        QStringLiteral("DELETE FROM %1 WHERE NRO_CERTIFICADO = ? AND GRUPO_ORDEN = ?")
            .arg(layout_.table),
        {certificate_, group});
    renumberNormsAfterDelete(group);
    // Item numbers are unique per certificate and checked row by row: the later numbers go
    // negative first, so that no row meets the number of one not moved yet.
    connection_.execute(QStringLiteral("UPDATE %1 SET NRO_ORDEN = 1 - NRO_ORDEN "
                                       "WHERE NRO_CERTIFICADO = ? AND NRO_ORDEN > ?")
                            .arg(layout_.table),
                        {certificate_, group});
    // Completes the shift: with item 2 deleted, item 4 became 1 - 4 = -3 and now becomes 3. Rows
    // whose number is Null meet neither condition and stay Null.
    connection_.execute(QStringLiteral("UPDATE %1 SET NRO_ORDEN = -NRO_ORDEN "
                                       "WHERE NRO_CERTIFICADO = ? AND NRO_ORDEN < 0")
                            .arg(layout_.table),
                        {certificate_});
    // The rows of an item share their GRUPO_ORDEN, so this shift needs no detour through negative
    // numbers. It has to match the one above, as the two columns hold the same item number.
    connection_.execute(QStringLiteral("UPDATE %1 SET GRUPO_ORDEN = GRUPO_ORDEN - 1 "
                                       "WHERE NRO_CERTIFICADO = ? AND GRUPO_ORDEN > ?")
                            .arg(layout_.table),
                        {certificate_, group});
    const QVariant highest = maxItemNumber();
    repaginate();
    work.commit();
    if (version_) {
        version_->confirmar();
    }
    return highest;
}

void ItemRows::renumberNormsAfterDelete(int group) {
    if (layout_.normsTable.isEmpty()) {
        return;
    }
    const QList<NormRows::Norm> norms =
        NormRows(connection_, certificate_, layout_.normsTable).all();
    for (const NormRows::Norm& norm : norms) {
        // No value means the norm row goes with the item, and an unchanged number needs no write.
        // Rows are addressed by INGRESO, which renumbering leaves alone.
        const std::optional<QString> after = NormRows::afterItemDeleted(norm.orden, group);
        if (!after) {
            connection_.execute(
                QStringLiteral("DELETE FROM %1 WHERE INGRESO = ?").arg(layout_.normsTable),
                {db::Param(norm.ingreso)});
        } else if (*after != norm.orden) {
            connection_.execute(QStringLiteral("UPDATE %1 SET NRO_ORDEN = ? WHERE INGRESO = ?")
                                    .arg(layout_.normsTable),
                                {*after, db::Param(norm.ingreso)});
        }
    }
}

// Can be called alone, so it opens its own Transaccion; from modify and remove it runs while
// theirs is open. Only rows whose stored page differs are written.
void ItemRows::repaginate() {
    Transaccion work(connection_);
    db::Recordset rs = connection_.openRecordset(
        QStringLiteral("SELECT INGRESO, NRO_ORDEN, PAGINA FROM %1 WHERE NRO_CERTIFICADO = ? "
                       "ORDER BY GRUPO_ORDEN, INGRESO")
            .arg(layout_.table),
        {certificate_});
    QHash<qint64, int> firstRowPage;  // item number -> page of its first row
    int page = 1;
    int onPage = 0;
    for (; !rs.eof(); rs.moveNext()) {
        // Checked before a row is placed, so 25 rows fill page 1 exactly and page 2 starts only
        // with a 26th.
        if (onPage == layout_.pageSize) {
            ++page;
            onPage = 0;
        }
        const QVariant stored = rs.value(2);
        // The comparison as a double catches a fraction such as 1.2, which as a whole number would
        // pass for page 1. Null converts to 0 and pages start at 1, so a row without a page is
        // written too.
        if (!stored.isValid() || stored.toInt() != page || stored.toDouble() != page) {
            connection_.execute(
                QStringLiteral("UPDATE %1 SET PAGINA = ? WHERE INGRESO = ?").arg(layout_.table),
                {page, db::Param(rs.value(0).toLongLong())});
        }
        const QVariant number = rs.value(1);
        if (number.isValid() && !firstRowPage.contains(number.toLongLong())) {
            firstRowPage.insert(number.toLongLong(), page);
        }
        ++onPage;
    }
    if (!layout_.normsTable.isEmpty()) {
        const QList<NormRows::Norm> norms =
            NormRows(connection_, certificate_, layout_.normsTable).all();
        for (const NormRows::Norm& norm : norms) {
            const int lead = NormRows::leadingNumber(norm.orden);
            const auto found = firstRowPage.constFind(lead);
            // A norm whose leading number belongs to no item keeps its page.
            if (found == firstRowPage.constEnd()) {
                continue;
            }
            if (!norm.pagina.isValid() || norm.pagina.toDouble() != *found) {
                connection_.execute(QStringLiteral("UPDATE %1 SET PAGINA = ? WHERE INGRESO = ?")
                                        .arg(layout_.normsTable),
                                    {*found, db::Param(norm.ingreso)});
            }
        }
    }
    work.commit();
}

}  // namespace editors
