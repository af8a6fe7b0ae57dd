/*
 * Lets late-bound callers move through and read rows held in a shared RecordsetState. The moves
 * and reads here go through require(), which throws once Close has cleared the open flag; as the
 * flag is in the shared state, fields taken earlier fail too.
 */
#include "database/Recordset.h"

#include "database/Field.h"
#include "db/DbErrors.h"
#include "vb/Null.h"
#include "vb/VbError.h"

namespace plimsoy {

namespace {

const QString kSource = QStringLiteral("Plimsoy.Recordset");
constexpr long kObjectClosed = 3704;

// Looks at the type, not the value: a Double passes whatever it holds, and fieldPosition checks
// the range.
bool isWholeNumber(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
            return true;
        default:
            return false;
    }
}

}  // namespace

const db::Recordset& RecordsetState::require() const {
    if (!open)
        throw vb::Error(kObjectClosed,
                        QStringLiteral("Operation is not allowed when the object is closed."),
                        kSource);
    return rows;
}

db::Recordset& RecordsetState::require() {
    // as_const picks the const overload, which does the check; without it this function would call
    // itself without end.
    return const_cast<db::Recordset&>(std::as_const(*this).require());
}

QVariant automationValue(const QVariant& value) {
    // Null is an invalid QVariant in the rows; an empty string is valid and passes unchanged.
    return value.isValid() ? value : vb::Null();
}

int fieldPosition(const db::Recordset& rows, const QVariant& index) {
    int position = -1;
    // Text is always taken as a name: "2" looks for a field called 2, not for position 2.
    if (index.typeId() == QMetaType::QString) {
        position = rows.fieldIndex(index.toString());
    } else if (isWholeNumber(index)) {
        const double n = index.toDouble();
        // Compared as a double before the cast, so a huge number cannot overflow int. With 3
        // fields, 2 is accepted, while 3 and -1 leave position at -1 and raise the error below.
        if (n >= 0 && n < rows.fieldCount())
            position = int(n);
    }
    if (position < 0)
        throw db::itemNotFound(kSource);
    return position;
}

Recordset::Recordset(db::Recordset rows, QObject* parent)
    : QObject(parent), state_(std::make_shared<RecordsetState>()) {
    state_->rows = std::move(rows);
}

qint32 Recordset::RecordCount() const {
    return state_->require().recordCount();
}

bool Recordset::atEnd() const {
    return state_->require().eof();
}

bool Recordset::atStart() const {
    return state_->require().bof();
}

qint32 Recordset::AbsolutePosition() const {
    return state_->require().absolutePosition();
}

void Recordset::setAbsolutePosition(qint32 position) {
    state_->require().setAbsolutePosition(position);
}

void Recordset::MoveFirst() {
    state_->require().moveFirst();
}

void Recordset::MoveNext() {
    state_->require().moveNext();
}

void Recordset::MovePrevious() {
    state_->require().movePrevious();
}

void Recordset::MoveLast() {
    state_->require().moveLast();
}

void Recordset::Close() {
    // Called for its check alone: closing a second time raises 3704.
    state_->require();
    state_->open = false;
}

automation::Object Recordset::Fields(const QVariant& Index) {
    const db::Recordset& rows = state_->require();
    if (!Index.isValid())
        return automation::Object::adopt(new plimsoy::Fields(state_));
    return automation::Object::adopt(new Field(state_, fieldPosition(rows, Index)));
}

QVariant Recordset::Collect(const QVariant& Index) const {
    const db::Recordset& rows = state_->require();
    return automationValue(rows.value(fieldPosition(rows, Index)));
}

}  // namespace plimsoy
