#pragma once

#include <QString>
#include <QVector>
#include <functional>
#include <optional>

#include "automation/Object.h"

namespace forms {

// Where a printed field goes: millimetres from the page's (or its background picture's)
// corner, and the font and size its source names.
struct FieldPosition {
    QString field;
    double x = 0;
    double y = 0;
    QString font;     // empty when the source names none: the caller's own
    double size = 0;  // 0 when the source names none: the caller's own
};

// The printed fields of a form, read in one go from a table of the database ("field -> X, Y"
// rows, as FormConfig and CeoConfig keep them) or from an INI section (keys "<field>X" and
// "<field>Y"). Numbers may carry either decimal mark, "12,5" and "12.5" alike, whatever the
// locale; a number column the database holds as a number is taken as it is.
//
// An entry whose X or Y is missing, blank or not a number is never placed: it is listed
// among the problems instead (with the reason, for the clerk), so a caller can tell a field
// that has no position from one whose position is wrong, and nothing prints at the corner of
// the sheet by mistake.
class FieldPositions {
public:
    // A table of positions: one row per field. Only the rows whose field starts with
    // `fieldPrefix` are read (every row when it is empty). The font and size columns are read
    // when named.
    struct Table {
        QString name;
        QString fieldPrefix;
        QString field = QStringLiteral("Campo");
        QString x = QStringLiteral("ValorX");
        QString y = QStringLiteral("ValorY");
        QString font;
        QString size;
    };
    // Called before each row is read, rows numbered from 1.
    using Progress = std::function<void(qint32 row, qint32 count)>;

    // The rows in the order the database gives them. A database error (no such table, a
    // Nothing object) is raised to the caller.
    static FieldPositions fromTable(const automation::Object& db, const Table& table,
                                    const Progress& progress = {});

    // An INI section: "<field>X" and "<field>Y" hold the position; when a font or size section
    // is named, its key "<field>X" holds the field's font name or size. Fields in the order of
    // their X keys; a Y key without its X is a problem. Names compare without regard to case,
    // as INI names do; the file goes through the suite's INI engine.
    struct IniSection {
        QString file;
        QString section;
        QString fontSection;
        QString sizeSection;
    };
    static FieldPositions fromIni(const IniSection& source);

    struct Problem {
        QString field;
        QString reason;  // "la posición X (\"abc\") no es un número", ...
    };

    // Nothing was read: no row, no key, not even a bad one.
    bool isEmpty() const { return entries_.isEmpty() && problems_.isEmpty(); }
    const QVector<FieldPosition>& entries() const { return entries_; }
    const QVector<Problem>& problems() const { return problems_; }

    // The first entry of the field: compared exactly for a table (as the components always
    // looked their fields up), without regard to case for an INI section.
    std::optional<FieldPosition> find(const QString& field) const;
    // Why the field has no position, when it was read with a bad one.
    std::optional<QString> problemOf(const QString& field) const;

private:
    void add(const QString& field, const QVariant& x, const QVariant& y, const QString& font,
             const QVariant& size);

    QVector<FieldPosition> entries_;
    QVector<Problem> problems_;
    Qt::CaseSensitivity names_ = Qt::CaseSensitive;
};

}  // namespace forms
