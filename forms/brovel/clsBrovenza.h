#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include "brovel/clsBrovenzaItem.h"

namespace brovel {

// 01/01/1900 stands for "no date" in memory; it is stored as Null.
QDate noDate();
// The short-date text of 01/01/1900, the "no date" of GuardaFecha.
QString noDateText();

// A private request with its package items, as the windows, the storage and printing pass it.
struct clsBrovenza {
    qint32 Id = 0;
    QString NumeroInterno;
    QDate Fecha = noDate();
    QString ImportadorNombre;
    QString ImportadorRegistro;
    QString DespachanteNombre;
    QString DespachanteRegistro;
    QString Solicita;
    QString MotivoSolicitud;
    QString MercaderiaConocimiento;
    QString MercaderiaRegistro;
    QString BuqueAvion;
    QString Bandera;
    QString Arribo;
    QString Zarpo;
    QList<clsBrovenzaItem> Items;
    QString DatosAdicionales;
    QString ResolucionDeniega;
    QDate ResolucionFecha = noDate();
    QString ResolucionConcede;
    QString ResolucionNumero;
    QString ResolucionCustodia;
    QString GuardaFecha = noDateText();
    QString GuardaNombre;
    QString GuardaLegajo;

    void AgregarItem(double pCantidad, const QString& pTipoBulto, const QString& pMarca,
                     const QString& pContenido, double pPesoBruto, double pPesoNeto) {
        Items.append({pCantidad, pTipoBulto, pMarca, pContenido, pPesoBruto, pPesoNeto});
    }
};

}  // namespace brovel
