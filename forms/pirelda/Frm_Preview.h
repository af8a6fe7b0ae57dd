#pragma once

#include "formkit/Frm_Preview.h"

namespace pirelda {

// The print status window of the note: starts the print of the note by itself two seconds
// after it opens, shows the progress lines, and lets the clerk close it once the print
// attempt has ended.
class Frm_Preview : public forms::Frm_Preview {
    Q_OBJECT
public:
    Frm_Preview() : forms::Frm_Preview(QStringLiteral("Pirelda")) {}

protected:
    void alVencerTimer() override;
};

}  // namespace pirelda
