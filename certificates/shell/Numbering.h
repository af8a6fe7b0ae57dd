#pragma once

#include <QString>

#include "db/Connection.h"

// Certificate numbers: the running number of each type in TIPO_CERTIFICADOS.
namespace ModIni {

// Takes the next running number of `tipo` and writes it back, both in one transaction, so
// that two programs sharing the database never take the same number. Raises 3021 when the
// type has no counter row. The number is used up whether or not the certificate is saved.
qint64 TomarNumero(db::Connection& connection, int tipo);

// Inside the caller's transaction: raises the counter of `tipo` and reads it back. The raise
// comes first, so it locks the counter row until the transaction ends and a second program
// waits for it instead of reading the same number (on a server, where reads take no lock).
// Empty when the type has no counter row.
db::Recordset SubirContador(db::Connection& connection, int tipo);

// Starts a new certificate of gTipo: takes its number into gNroCertificado, opens the type's
// editor titled for a new certificate with `nombre` in its name box, and shows it.
void IniciarCertificado(const QString& nombre);

// Deletes the header row of certificate `numero` from the header table of `tipo` (by its
// number, never by its name). Its goods and norm rows stay; nothing reads them again.
void BorrarCertificado(int tipo, const QString& numero);

}  // namespace ModIni
