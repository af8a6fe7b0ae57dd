#pragma once

#include <QString>

namespace brovel {

// One package item of a private request.
struct clsBrovenzaItem {
    double Cantidad = 0;
    QString TipoBulto;
    QString Marca;
    QString Contenido;
    double PesoBruto = 0;
    double PesoNeto = 0;
};

}  // namespace brovel
