/*
 * Connects goods items kept by code, description and, on some certificates, weight and value with
 * the grid and the entry boxes of an editor. The Peso box decides for both amounts: where it is
 * null, neither weight nor value is shown, cleared or filled in, and where it is set, Valor must
 * be set as well.
 */
#include "editorkit/ItemsDenominacion.h"

#include <QLineEdit>

#include "ui/MultiLineBox.h"
#include "vb/Format.h"

namespace editors {

// Gives two columns, or four with weight and value. Null converts to 0, so a missing amount shows
// blank like a zero one, and the unit appears only beside a weight.
QStringList ItemsDenominacion::columnas(const ItemRows::Row& row) const {
    QStringList columns{row.values.value(QStringLiteral("CODIGOS")).toString(),
                        row.values.value(QStringLiteral("DENOMINACION")).toString()};
    if (cajas_.Peso) {
        const double peso = row.values.value(QStringLiteral("PESO")).toDouble();
        const double valor = row.values.value(QStringLiteral("VALOR")).toDouble();
        QString valorTexto;
        if (valor != 0) {
            valorTexto = cajas_.formatoValor.isEmpty() ? numero(valor)
                                                       : vb::Format(valor, cajas_.formatoValor);
        }
        columns << (peso != 0 ? numero(peso) + QLatin1Char(' ') +
                                    row.values.value(QStringLiteral("UNIDAD")).toString()
                              : QString())
                << valorTexto;
    }
    return columns;
}

void ItemsDenominacion::limpiarEntrada() {
    cajas_.NCM->clear();
    cajas_.Denominacion->setText(QString());
    if (cajas_.Peso) {
        cajas_.Peso->clear();
        cajas_.Valor->clear();
    }
}

void ItemsDenominacion::mostrarItem(const ItemValues& item) {
    cajas_.NCM->setText(item.value(QStringLiteral("CODIGOS")).toString());
    cajas_.Denominacion->setText(item.value(QStringLiteral("DENOMINACION")).toString());
    if (cajas_.Peso) {
        mostrarNumero(cajas_.Peso, item.value(QStringLiteral("PESO")));
        mostrarNumero(cajas_.Valor, item.value(QStringLiteral("VALOR")));
    }
}

QWidget* ItemsDenominacion::primeraCaja(bool edicion) const {
    // A picked item keeps its code.
    return edicion ? static_cast<QWidget*>(cajas_.Denominacion) : cajas_.NCM;
}

// Works both ways: leaving edit mode unlocks the code box for the next new item.
void ItemsDenominacion::alCambiarModo(bool edicion) {
    cajas_.NCM->setReadOnly(edicion);
}

}  // namespace editors
