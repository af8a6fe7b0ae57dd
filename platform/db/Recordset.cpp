/*
 * Keeps a cursor over rows already in memory. The constructor fills one block of data that stays
 * constant and is shared by copies, while the position is a plain integer in each object, from -1
 * (before the first row) to the row count (after the last). Reading a value checks the column,
 * then the row, and joins both into one offset.
 */
#include "db/Recordset.h"

#include "db/DbErrors.h"

namespace db {

namespace {
const QString kSource = QStringLiteral("db.Recordset");
}

Recordset::Recordset(Kind kind, QStringList fieldNames, std::vector<QVariant> values)
    : kind_(kind) {
    auto data = std::make_shared<Data>();
    const int columns = int(fieldNames.size());
    data->rows = columns == 0 ? 0 : int(values.size() / size_t(columns));
    // Runs backwards so that the first of equal names wins, since insert replaces an earlier
    // entry: for ID, Name, id the key "id" gets 2, then 0.
    for (int i = columns - 1; i >= 0; --i)
        data->index.insert(fieldNames[i].toLower(), i);
    data->names = std::move(fieldNames);
    data->values = std::move(values);
    data_ = std::move(data);
    current_ = 0;
}

int Recordset::recordCount() const {
    if (!data_)
        return 0;
    return kind_ == Kind::ForwardOnly ? -1 : data_->rows;
}

bool Recordset::bof() const {
    return !data_ || data_->rows == 0 || current_ < 0;
}

bool Recordset::eof() const {
    return !data_ || data_->rows == 0 || current_ >= data_->rows;
}

void Recordset::moveFirst() {
    if (!data_ || data_->rows == 0)
        throw noCurrentRecord(kSource);
    current_ = 0;
}

// Stepping off the last row is allowed: with 3 rows the position goes from 2 to 3, which is EOF,
// and another call there throws. From BOF (-1) it lands on the first row.
void Recordset::moveNext() {
    if (eof())
        throw noCurrentRecord(kSource);
    ++current_;
}

void Recordset::movePrevious() {
    if (kind_ == Kind::ForwardOnly)
        throw notSupported(kSource);
    if (bof())
        throw noCurrentRecord(kSource);
    --current_;
}

void Recordset::moveLast() {
    if (kind_ == Kind::ForwardOnly)
        throw notSupported(kSource);
    if (!data_ || data_->rows == 0)
        throw noCurrentRecord(kSource);
    current_ = data_->rows - 1;
}

int Recordset::absolutePosition() const {
    if (kind_ == Kind::ForwardOnly)
        return PosUnknown;
    // An empty or closed recordset passes both tests, so it reports PosBOF.
    if (bof())
        return PosBOF;
    if (eof())
        return PosEOF;
    return current_ + 1;
}

void Recordset::setAbsolutePosition(int position) {
    if (kind_ == Kind::ForwardOnly)
        throw notSupported(kSource);
    if (!data_ || position < 1 || position > data_->rows)
        throw noCurrentRecord(kSource);
    current_ = position - 1;
}

int Recordset::fieldCount() const {
    return data_ ? int(data_->names.size()) : 0;
}

QStringList Recordset::fieldNames() const {
    return data_ ? data_->names : QStringList();
}

QString Recordset::fieldName(int index) const {
    return data_->names.at(requireIndex(index));
}

int Recordset::fieldIndex(const QString& name) const {
    if (!data_)
        return -1;
    return data_->index.value(name.toLower(), -1);
}

int Recordset::requireCurrent() const {
    if (bof() || eof())
        throw noCurrentRecord(kSource);
    return current_;
}

int Recordset::requireField(const QString& field) const {
    const int i = fieldIndex(field);
    if (i < 0)
        throw itemNotFound(kSource);
    return i;
}

int Recordset::requireIndex(int index) const {
    if (index < 0 || index >= fieldCount())
        throw itemNotFound(kSource);
    return index;
}

QVariant Recordset::value(const QString& field) const {
    const int column = requireField(field);
    const int row = requireCurrent();
    // Both checks throw on a closed recordset, so data_ is set here. With 3 columns, row 2 and
    // column 1 give 2 * 3 + 1 = 7.
    return data_->values[size_t(row) * data_->names.size() + size_t(column)];
}

QVariant Recordset::value(int index) const {
    const int column = requireIndex(index);
    const int row = requireCurrent();
    return data_->values[size_t(row) * data_->names.size() + size_t(column)];
}

}  // namespace db
