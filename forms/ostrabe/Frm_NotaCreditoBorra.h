#pragma once

#include "formkit/RecordDeletion.h"

namespace ostrabe {

// Asks before deleting the slip of the list's current row.
class Frm_NotaCreditoBorra : public forms::RecordDeletion {
    Q_OBJECT
public:
    Frm_NotaCreditoBorra();

protected:
    forms::RecordList& list() override;
    std::optional<qint32> deleteRecord(const QString& key) override;
};

}  // namespace ostrabe
