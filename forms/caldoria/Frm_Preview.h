#pragma once

#include "formkit/Frm_Preview.h"

namespace caldoria {

// The print status window, kept hidden: the position load writes its progress lines into it.
class Frm_Preview : public forms::Frm_Preview {
    Q_OBJECT
public:
    Frm_Preview() : forms::Frm_Preview(QStringLiteral("Certificados de Origen")) {}
};

}  // namespace caldoria
