#pragma once

#include "formkit/RecordDeletion.h"

namespace pirelda {

// Asks before deleting the note of the list's current row.
class Frm_PireldaBorra : public forms::RecordDeletion {
    Q_OBJECT
public:
    Frm_PireldaBorra();

    // Deletes the note; false when no note had the key (the list is then emptied to its
    // headings) or the delete failed (said here).
    bool BorrarRegistro(QString& key);

protected:
    forms::RecordList& list() override;
    std::optional<qint32> deleteRecord(const QString& key) override;
};

}  // namespace pirelda
