#pragma once

#include "aladi/EditorItemsNormas.h"

// The certificate of origin of the agreement between Mercosur and the Andean Community
// (type 8): twelve header boxes in CERTIFICADOS_CAN, the goods with code, a description cut
// into rows of 40 characters, weight, unit and FOB value.
class Certificado_CAN : public aladi::EditorItemsNormas {
    Q_OBJECT
public:
    Certificado_CAN();

    void Campo_Validate(int index, bool& cancel);

protected:
    aladi::Formato formato() const override;
    void Form_Load() override;
    void CargarCertificado() override;
    bool ValidarGuardado() override;

private:
    // The exporter's date (box 7) as the certificate was loaded.
    QString fechaCargada_;
};
