/*
 * Reads fields through the RecordsetState they share with their recordset. A Field keeps only a
 * position and calls require() at each read, so it gives the value of the row current at that
 * moment.
 */
#include "database/Field.h"

#include "database/Recordset.h"

namespace plimsoy {

Field::Field(std::shared_ptr<RecordsetState> state, int position, QObject* parent)
    : QObject(parent), state_(std::move(state)), position_(position) {}

QString Field::Name() const {
    return state_->require().fieldName(position_);
}

QVariant Field::Value() const {
    return automationValue(state_->require().value(position_));
}

Fields::Fields(std::shared_ptr<RecordsetState> state, QObject* parent)
    : QObject(parent), state_(std::move(state)) {}

qint32 Fields::Count() const {
    return state_->require().fieldCount();
}

automation::Object Fields::Item(const QVariant& Index) const {
    return automation::Object::adopt(new Field(state_, fieldPosition(state_->require(), Index)));
}

}  // namespace plimsoy
