#pragma once

#include "aladi/EditorItemsNormas.h"

class QLabel;
class QLineEdit;

// The ALADI certificate of origin: the exporters' certificate (type 7) and the same certificate
// in the chamber-of-commerce layout (type 12). Its header row lives in CERTIFICADOS; the goods
// are a code and a description cut into rows of 60 characters.
class Certificado_ALADI : public aladi::EditorItemsNormas {
    Q_OBJECT
public:
    Certificado_ALADI();

    // The letterheads of type 7 and type 12; both start hidden, the opener shows one.
    QLabel* Picture1 = nullptr;
    QLabel* Picture2 = nullptr;
    // The declaration date ("17-DIC-2026").
    QLineEdit* Fecha = nullptr;

    void Fecha_Validate(bool& cancel);

protected:
    void CargarCertificado() override;
    bool ValidarGuardado() override;
    QStringList columnasPropias() const override;
    void cargarPropias(const QVariantList& valores) override;
    QList<CajaCabecera> cajasPropias() const override;
    aladi::Formato formato() const override;
    void Form_Load() override;

private:
    // The declaration date as the certificate was loaded.
    QString fechaCargada_;
};
