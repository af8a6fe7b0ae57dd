/*
 * Collects printed-field positions from a database table or an INI section. Both readers reduce
 * their source to raw cells and hand them to add, which converts them through number and files the
 * field under either the entries or the problems, never both for one call. Lookups then scan those
 * lists in reading order, with the case rule the reader set.
 */
#include "formkit/FieldPositions.h"

#include "formkit/Consultas.h"
#include "ini/Ini.h"
#include "vb/TypedNumber.h"

namespace forms {

using automation::Object;

namespace {

// A position as the source holds it: a number column's value, or a text with either decimal
// mark. The reason it cannot be one, otherwise.
struct Reading {
    double value = 0;
    QString problem;
};

// Null and blank cells give the same "falta" reason, and text that does not parse is quoted back.
// An empty problem is what marks a good reading, so the value 0 alone says nothing.
Reading number(const QVariant& cell, const QString& what) {
    if (cell.isNull() || !cell.isValid())
        return {0, QStringLiteral("falta la posición ") + what};
    // Numeric types are taken directly, so their value never goes through text and a decimal mark.
    switch (cell.metaType().id()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            return {cell.toDouble(), QString()};
        default:
            break;
    }
    const QString text = cell.toString().trimmed();
    if (text.isEmpty())
        return {0, QStringLiteral("falta la posición ") + what};
    if (const std::optional<double> n = vb::typedNumber(text))
        return {*n, QString()};
    return {0, QStringLiteral("la posición %1 (\"%2\") no es un número").arg(what, text)};
}

}  // namespace

void FieldPositions::add(const QString& field, const QVariant& x, const QVariant& y,
                         const QString& font, const QVariant& size) {
    const Reading rx = number(x, QStringLiteral("X"));
    const Reading ry = number(y, QStringLiteral("Y"));
    Reading rs;
    // Unlike X and Y, the size is optional: null or blank leaves rs at 0 with no problem. Only a
    // text that is present and unreadable rejects the field, with its own wording in place of the
    // one for positions.
    if (!size.isNull() && size.isValid() && !size.toString().trimmed().isEmpty()) {
        rs = number(size, QString());
        if (!rs.problem.isEmpty())
            rs.problem =
                QStringLiteral("el tamaño (\"%1\") no es un número").arg(size.toString().trimmed());
    }
    // The first problem in the order X, Y, size is the one reported, and it keeps the whole field
    // out of the entries, even if the other values are good.
    for (const QString& problem : {rx.problem, ry.problem, rs.problem}) {
        if (!problem.isEmpty()) {
            problems_ << Problem{field, problem};
            return;
        }
    }
    entries_ << FieldPosition{field, rx.value, ry.value, font.trimmed(), rs.value};
}

FieldPositions FieldPositions::fromTable(const Object& db, const Table& table,
                                         const Progress& progress) {
    FieldPositions positions;
    QString sql = QStringLiteral("SELECT * FROM ") + table.name;
    QVariantList params;
    if (!table.fieldPrefix.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + table.field + QStringLiteral(" LIKE ?");
        // The prefix travels as a parameter, but LIKE still reads any % or _ inside it as a
        // wildcard.
        params << table.fieldPrefix + u'%';
    }
    const Object rs = consulta(db, sql, params);
    if (rs.isNothing())
        return positions;
    // A column left unnamed, as font and size are by default, reads as null without touching the
    // recordset.
    auto cell = [&rs](const QString& column) {
        return column.isEmpty() ? QVariant()
                                : rs.call(QStringLiteral("Collect"), {column}).variant();
    };
    const qint32 count = filas(rs);
    // EOF alone ends the loop; count is only passed on to the progress callback.
    for (qint32 row = 1; !rs.get(QStringLiteral("EOF")).toBool(); ++row) {
        if (progress)
            progress(row, count);
        const QVariant field = cell(table.field);
        positions.add(field.isNull() ? QString() : field.toString(), cell(table.x), cell(table.y),
                      cell(table.font).toString(), cell(table.size));
        rs.call(QStringLiteral("MoveNext"));
    }
    return positions;
}

FieldPositions FieldPositions::fromIni(const IniSection& source) {
    FieldPositions positions;
    // Set before any lookup, since find and problemOf compare with it.
    positions.names_ = Qt::CaseInsensitive;
    const QStringList keys = ini::readKeys(source.file, source.section);
    auto keysOf = [&source](const QString& section) {
        return section.isEmpty() ? QStringList() : ini::readKeys(source.file, section);
    };
    const QStringList fontKeys = keysOf(source.fontSection);
    const QStringList sizeKeys = keysOf(source.sizeSection);
    // A missing key reads as Null, as a table's empty cell does.
    auto read = [&source](const QString& section, const QStringList& present,
                          const QString& key) -> QVariant {
        if (!present.contains(key, Qt::CaseInsensitive))
            return QVariant();
        return ini::readString(source.file, section, key, QString(), ini::NoLimit);
    };
    QStringList fields;
    for (const QString& key : keys) {
        // A bare "X" or "Y" has no field name in front of it.
        if (key.size() < 2)
            continue;
        const QString field = key.chopped(1);
        const bool isX = key.endsWith(u'X', Qt::CaseInsensitive);
        const bool isY = key.endsWith(u'Y', Qt::CaseInsensitive);
        // The second test drops keys repeated in another case, so each field is added once.
        if ((!isX && !isY) || fields.contains(field, Qt::CaseInsensitive))
            continue;
        // A field shows up at its X key; a Y key whose X is missing is reported there.
        if (isY && keys.contains(field + u'X', Qt::CaseInsensitive))
            continue;
        fields << field;
    }
    for (const QString& field : fields) {
        const QString xKey = field + u'X';
        // Font and size are looked up under the X key too, each in its own section; an unnamed
        // section has no keys, so both read as null.
        positions.add(field, read(source.section, keys, xKey),
                      read(source.section, keys, field + u'Y'),
                      read(source.fontSection, fontKeys, xKey).toString(),
                      read(source.sizeSection, sizeKeys, xKey));
    }
    return positions;
}

std::optional<FieldPosition> FieldPositions::find(const QString& field) const {
    for (const FieldPosition& p : entries_)
        if (p.field.compare(field, names_) == 0)
            return p;
    return std::nullopt;
}

// A table may hold several rows for one field, so a field can have a problem here and still be
// found among the entries.
std::optional<QString> FieldPositions::problemOf(const QString& field) const {
    for (const Problem& p : problems_)
        if (p.field.compare(field, names_) == 0)
            return p.reason;
    return std::nullopt;
}

}  // namespace forms
