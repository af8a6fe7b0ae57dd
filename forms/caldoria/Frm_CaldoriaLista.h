#pragma once

#include "formkit/RecordList.h"

namespace caldoria {

// The list of certificates, newest key first, modeless beside the host's windows: Enter or a
// double click opens the selected certificate, Insert creates one, Delete removes one, Esc
// closes the list.
class Frm_CaldoriaLista : public forms::RecordList {
    Q_OBJECT
public:
    Frm_CaldoriaLista();

    bool refill() override;

protected:
    void loaded() override;
    void openRecord(const QString& key) override;
    void createRecord() override;
    void confirmDeletion() override;
};

}  // namespace caldoria
