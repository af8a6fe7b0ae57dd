#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>

#include "automation/Object.h"

namespace plimsoy {

struct RecordsetState;

// One field of a recordset: its Name, and its Value in the recordset's current row (it follows
// the recordset as it moves). Error 3021 without a current row, 3704 once it is closed.
class Field : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name)
    Q_PROPERTY(QVariant Value READ Value)

public:
    Field(std::shared_ptr<RecordsetState> state, int position, QObject* parent = nullptr);

    QString Name() const;
    QVariant Value() const;

private:
    std::shared_ptr<RecordsetState> state_;
    int position_;
};

// The fields of a recordset: Count and Item(name or position).
class Fields : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint32 Count READ Count)

public:
    explicit Fields(std::shared_ptr<RecordsetState> state, QObject* parent = nullptr);

    qint32 Count() const;
    Q_INVOKABLE automation::Object Item(const QVariant& Index) const;

private:
    std::shared_ptr<RecordsetState> state_;
};

}  // namespace plimsoy
