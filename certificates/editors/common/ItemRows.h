#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "db/Connection.h"
#include "db/Param.h"
#include "editorkit/ItemLayout.h"
#include "editorkit/VersionCertificado.h"

// The goods items of one certificate in its item table: each item stored as one row per
// printed line, its texts cut into fixed slices, numbered 1 to n in order of entry, every row
// carrying its printed page. Every operation that writes several statements runs them in one
// transaction.
namespace editors {

// Rows an item's text needs: the whole part of (length / width), plus one. A text whose length
// is an exact multiple of the width gets one more, empty, row. Lengths count characters, and
// cuts fall between them (see shell/TextSlices.h).
int rowsForText(const QString& text, int width);
// Slice k (from 1) of a text cut every `width` characters; "" past the end.
QString textSlice(const QString& text, int width, int k);
// The page of the row that follows `rowsBefore` rows: whole part of (rowsBefore / pageSize) + 1.
int pageAfter(int rowsBefore, int pageSize);
// The rows of an item, each with every column of the layout (item number and page apart).
QList<ItemValues> cutItem(const ItemLayout& layout, const ItemValues& item);
// A value as a statement parameter: invalid is Null, a text stays a text ("" never Null),
// whole and other numbers keep their kind.
db::Param toParam(const QVariant& value);

class ItemRows {
public:
    // With `version`, every write checks and raises the certificate's version (see
    // VersionCertificado); without it, writes are not checked.
    ItemRows(db::Connection& connection, const ItemLayout& layout, const QString& certificate,
             VersionCertificado* version = nullptr);

    // The layout's columns of one stored row, by name. A certificate's rows are read by the
    // hundred into a grid: each keeps a list of its values beside the column names all of them
    // share, rather than a table of its own per row.
    class RowValues {
    public:
        RowValues() = default;
        RowValues(QStringList names, QVariantList values)
            : names_(std::move(names)), values_(std::move(values)) {}
        // The column's value; invalid when the layout has no such column.
        QVariant value(const QString& name) const {
            const qsizetype i = names_.indexOf(name);
            return i < 0 ? QVariant() : values_.value(i);
        }

    private:
        QStringList names_;
        QVariantList values_;
    };

    // One stored row.
    struct Row {
        qint64 ingreso = 0;
        QVariant nroOrden;  // the item number on an item's first row, Null on the others
        QVariant grupo;     // GRUPO_ORDEN
        QVariant pagina;
        RowValues values;  // every column of the layout
    };
    // The certificate's rows in print order: item number, then order of entry.
    QList<Row> rows() const;
    int rowCount() const;
    // The highest item number; Null when the certificate has no item.
    QVariant maxItemNumber() const;

    // Writes the item after the certificate's rows (each row paged by the rows before it)
    // with its norm row right after its first row. Its number is the highest stored one plus
    // one, read inside the add's transaction, so two programs adding at once never share a
    // number. Returns the page of its last row; `number` receives the item's number.
    int add(const ItemValues& item, int* number = nullptr);

    // An item read back: its row keys in order of entry, its texts joined again, the first
    // row's and the last row's columns, and the rows themselves.
    struct Picked {
        int group = 0;
        QList<qint64> keys;
        ItemValues item;
        QList<ItemValues> rows;
        bool isValid() const { return !keys.isEmpty(); }
    };
    Picked pick(int group) const;

    // Rewrites a picked item with new values: rows rewritten in place, added or dropped as
    // the row count changes. Returns true when the row count changed (and the certificate was
    // repaginated).
    bool modify(const Picked& picked, const ItemValues& item);

    // Deletes an item with its norm rows, renumbers the later items and their norm rows (also
    // the numbers inside grouped norm rows such as "3/4") and repaginates. Returns the highest
    // item number left, Null when none.
    QVariant remove(int group);

    // Rewrites every row's page in print order, `pageSize` rows a page, and moves each norm
    // row to the page of the first row of the item its number begins with.
    void repaginate();

private:
    void insertRow(const ItemValues& values, const QVariant& nroOrden, int grupo,
                   const QVariant& pagina, bool addedByModify);
    void renumberNormsAfterDelete(int group);

    db::Connection& connection_;
    ItemLayout layout_;
    QString certificate_;
    VersionCertificado* version_ = nullptr;
};

}  // namespace editors
