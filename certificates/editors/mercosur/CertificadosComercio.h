#pragma once

#include "mercosur/EditorMercosur.h"

namespace mercosur {

// The chamber-of-commerce certificates of Mercosur, Bolivia and Chile (types 9 to 11): the
// Mercosur editor without the annexes, the print controls on its fourth page, 25 item rows a
// page on every type, and the tariff code looked up in the NCM list on type 9.
class CertificadosComercio : public EditorMercosur {
    Q_OBJECT
public:
    CertificadosComercio();

    int filasPorPagina() const override { return 25; }
};

}  // namespace mercosur
