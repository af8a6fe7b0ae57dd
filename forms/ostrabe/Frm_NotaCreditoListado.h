#pragma once

#include "formkit/RecordList.h"

namespace ostrabe {

// The slip list, the component's first window: every slip, newest first; Enter opens the
// selected slip, Insert creates one, Delete removes one, Esc ends the component's work.
class Frm_NotaCreditoListado : public forms::RecordList {
    Q_OBJECT
public:
    Frm_NotaCreditoListado();

    bool refill() override;

protected:
    void loaded() override;
    void openRecord(const QString& key) override;
    void createRecord() override;
    void confirmDeletion() override;
};

}  // namespace ostrabe
