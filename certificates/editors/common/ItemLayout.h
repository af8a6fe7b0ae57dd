#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

// How one certificate editor keeps its goods items: the table, the columns an item's text is
// cut into print rows by, the columns only the first or the last row of an item carries, the
// rows a printed page holds, and the table of the items' norm rows. Every itemised editor
// (Mercosur, Form A, Form B, ALADI, CAN) describes its table with one of these and leaves the
// row cutting, paging, renumbering and repagination to ItemRows.
namespace editors {

struct ItemColumn {
    enum class Role {
        Cut,       // a text cut into slices of `width` characters, one slice a row
        FirstRow,  // the item's value on its first row, `filler` on the others
        LastRow,   // the item's value on its last row, `filler` on the others
    };
    QString name;
    Role role = Role::Cut;
    int width = 0;
    // The value of the rows that do not carry the item's value; an invalid QVariant is Null.
    QVariant filler;
    // LastRow: what a modification's rewrite puts on the other rows, when it differs from
    // `filler` (Form A rewrites its criterion as Null but inserts it as "").
    QVariant fillerOnRewrite;
    bool rewriteFillerDiffers = false;
    // FirstRow: whether the rows a modification adds to an item carry this column (filled with
    // `filler`); the Mercosur editors leave their code column out of that insert.
    bool writtenOnAddedRows = true;

    static ItemColumn cut(const QString& name, int width) {
        return ItemColumn{name, Role::Cut, width, QVariant(), QVariant(), false, true};
    }
    static ItemColumn firstRow(const QString& name, const QVariant& filler,
                               bool writtenOnAddedRows = true) {
        return ItemColumn{name, Role::FirstRow, 0, filler, QVariant(), false, writtenOnAddedRows};
    }
    static ItemColumn lastRow(const QString& name, const QVariant& filler) {
        return ItemColumn{name, Role::LastRow, 0, filler, QVariant(), false, true};
    }
};

struct ItemLayout {
    QString table;  // "DETALLE_DENOMINACION"
    QList<ItemColumn> columns;
    // Rows of a printed page (25, or 20 on some certificates).
    int pageSize = 25;
    // The table holding one norm row per item ("DETALLE_NORMAS"), or empty.
    QString normsTable;
    // Whether the rows a modification adds get a page at once (otherwise Null until the
    // repagination that follows gives them one).
    bool pageOnAddedRows = false;

    const ItemColumn* column(const QString& name) const {
        for (const ItemColumn& c : columns) {
            if (c.name == name) {
                return &c;
            }
        }
        return nullptr;
    }
};

// The values of one item (or of one row), by column name.
using ItemValues = QHash<QString, QVariant>;

}  // namespace editors
