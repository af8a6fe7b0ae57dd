#pragma once

#include <QList>
#include <QString>

#include "brovel/clsBrovenzaItem.h"

namespace brovel {

// The calibration file: the form-image folder with its last folder "forms" (any letter case)
// read as "cfg", then "formularios.ini".
QString calibrationFile();
// A key of section "Brovenza" of the calibration file, "0" when missing.
QString readCalibration(const QString& key);

// Prints one request onto the official form, eight items to a page, every page repeating the
// header; dates are "dd/mm/yyyy" or empty. Tells its own failures.
void printRequest(const QString& Fecha, const QString& ImportadorNombre,
                  const QString& ImportadorRegistro, const QString& DespachanteNombre,
                  const QString& DespachanteRegistro, const QString& Solicita,
                  const QString& MotivoSolicitud, const QString& MercaderiaConocimiento,
                  const QString& MercaderiaRegistro, const QString& BuqueAvion,
                  const QString& Bandera, const QString& Arribo, const QString& Zarpo,
                  const QString& DatosAdicionales, const QString& ResolucionFecha,
                  const QString& ResolucionDeniega, const QString& ResolucionConcede,
                  const QString& ResolucionNumero, const QString& ResolucionCustodia,
                  const QString& GuardaFecha, const QString& GuardaNombre,
                  const QString& GuardaLegajo, const QList<clsBrovenzaItem>& Items);

}  // namespace brovel
