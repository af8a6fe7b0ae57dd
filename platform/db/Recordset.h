#pragma once

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT db {

// The rows of a query, held in memory: an exact record count, a current row, BOF and EOF, and
// fields by name (without regard to case) or by position. Values: Null is an invalid QVariant,
// kept apart from the empty text; texts are QString, whole numbers qlonglong, other numbers
// double, dates QDate when they hold no time of day and QDateTime when they do (take them with
// toDate() / toDateTime()). Copies share the rows, not the position.
class Recordset {
public:
    enum class Kind {
        Static,       // any movement, RecordCount exact (keyset, static and client cursors)
        ForwardOnly,  // RecordCount -1, no MovePrevious or MoveLast (the default command cursor)
    };
    // AbsolutePosition outside the rows.
    enum Position : int { PosUnknown = -1, PosBOF = -2, PosEOF = -3 };

    // A closed recordset: no fields, BOF and EOF true.
    Recordset() = default;
    Recordset(Kind kind, QStringList fieldNames, std::vector<QVariant> values);

    bool isOpen() const { return data_ != nullptr; }
    Kind kind() const { return kind_; }

    // Rows held; -1 for a forward-only recordset.
    int recordCount() const;
    // Before the first row / after the last; both true when there are no rows.
    bool bof() const;
    bool eof() const;

    // Errors 3021 (no current row: empty recordset, MoveNext at EOF, MovePrevious at BOF) and
    // 3251 (a backward movement on a forward-only recordset).
    void moveFirst();
    void moveNext();
    void movePrevious();
    void moveLast();
    // 1-based number of the current row, or PosBOF / PosEOF / PosUnknown (forward-only).
    int absolutePosition() const;
    void setAbsolutePosition(int position);

    int fieldCount() const;
    QStringList fieldNames() const;
    QString fieldName(int index) const;
    // The position of a field (first of equal names), compared without regard to case; -1.
    int fieldIndex(const QString& name) const;

    // The value of a field of the current row. Errors: 3265 (no such field), 3021 (no current
    // row).
    QVariant value(const QString& field) const;
    QVariant value(int index) const;
    bool isNull(const QString& field) const { return !value(field).isValid(); }
    bool isNull(int index) const { return !value(index).isValid(); }

private:
    struct Data {
        QStringList names;
        QHash<QString, int> index;     // lower-case name -> position
        std::vector<QVariant> values;  // row-major
        int rows = 0;
    };
    int requireCurrent() const;
    int requireField(const QString& field) const;
    int requireIndex(int index) const;

    Kind kind_ = Kind::Static;
    std::shared_ptr<const Data> data_;
    int current_ = 0;  // -1 BOF, rows EOF
};

}  // namespace db
