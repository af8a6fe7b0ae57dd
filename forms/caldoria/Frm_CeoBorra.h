#pragma once

#include "formkit/RecordDeletion.h"

namespace caldoria {

// The delete confirmation of the certificate selected in the list: Enter deletes it with its
// articles and norms, all or nothing; Esc leaves.
class Frm_CeoBorra : public forms::RecordDeletion {
    Q_OBJECT
public:
    Frm_CeoBorra();

    // Deletes the certificate in one transaction: true when its row was deleted. A failure
    // undoes every delete and says so.
    bool BorrarRegistro(const QString& key);

protected:
    forms::RecordList& list() override;
    std::optional<qint32> deleteRecord(const QString& key) override;
};

}  // namespace caldoria
