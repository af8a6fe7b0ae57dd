#pragma once

#include <QObject>
#include <QVariant>
#include <memory>

#include "automation/Object.h"
#include "db/Recordset.h"

namespace plimsoy {

// What a recordset object and the field objects taken from it share: the rows, the current
// position, and whether the recordset has been closed.
struct RecordsetState {
    db::Recordset rows;
    bool open = true;
    // Error 3704 once the recordset is closed.
    const db::Recordset& require() const;
    db::Recordset& require();
};

// The recordset CrearRs hands to its caller: every row held in memory, so it stays readable
// after the statement's connection is gone. Members as callers use them on recordsets:
//   RecordCount (exact; -1 for the forward-only recordset of the command path), EOF, BOF,
//   AbsolutePosition (read and write; -2 before the first row, -3 after the last, -1 on a
//   forward-only recordset), State (1 open, 0 closed), MoveFirst, MoveNext, MovePrevious,
//   MoveLast, Close, Fields (the collection: Count, Item(name or position)),
//   Fields(name or position) (a field: Name, Value), Collect(name or position) (a value).
// Values: texts, numbers and dates; Null for a database Null (kept apart from ""). Field
// names compare without regard to case; positions count from 0.
// Errors: 3021 no current row, 3251 moving back on a forward-only recordset, 3265 no such
// field, 3704 the recordset is closed.
class Recordset : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint32 RecordCount READ RecordCount)
    // Spelled so that the C library's EOF macro leaves them alone; callers' "EOF" and "BOF"
    // find them, member names comparing without regard to case.
    Q_PROPERTY(bool Eof READ atEnd)
    Q_PROPERTY(bool Bof READ atStart)
    Q_PROPERTY(qint32 AbsolutePosition READ AbsolutePosition WRITE setAbsolutePosition)
    Q_PROPERTY(qint32 State READ State)

public:
    explicit Recordset(db::Recordset rows, QObject* parent = nullptr);

    qint32 RecordCount() const;
    bool atEnd() const;
    bool atStart() const;
    qint32 AbsolutePosition() const;
    void setAbsolutePosition(qint32 position);
    qint32 State() const { return state_->open ? 1 : 0; }

    Q_INVOKABLE void MoveFirst();
    Q_INVOKABLE void MoveNext();
    Q_INVOKABLE void MovePrevious();
    Q_INVOKABLE void MoveLast();
    Q_INVOKABLE void Close();
    // Without Index the collection; with it, that field.
    Q_INVOKABLE automation::Object Fields(const QVariant& Index);
    Q_INVOKABLE QVariant Collect(const QVariant& Index) const;

private:
    std::shared_ptr<RecordsetState> state_;
};

// A value read from the data layer as late-bound callers receive it: Null as VB's Null.
QVariant automationValue(const QVariant& value);

// The position of a field named or numbered by `index` (3265 when there is none).
int fieldPosition(const db::Recordset& rows, const QVariant& index);

}  // namespace plimsoy
