#pragma once

#include "formkit/RecordList.h"

namespace pirelda {

// The note list, the component's main window: every note, newest first; Enter opens the
// selected note, Insert creates one, Delete removes one, Esc ends the component's work.
class Frm_PireldaLista : public forms::RecordList {
    Q_OBJECT
public:
    Frm_PireldaLista();

    bool refill() override;

protected:
    void loaded() override;
    void openRecord(const QString& key) override;
    void createRecord() override;
    void confirmDeletion() override;
};

}  // namespace pirelda
