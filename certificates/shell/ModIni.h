#pragma once

#include <QString>
#include <QVariant>
#include <memory>

#include "db/Connection.h"
#include "db/Recordset.h"

namespace shell {
class DatabaseSession;
}

// The program-wide state of the certificates program and the small data helpers every window
// uses. One instance for the whole process, alive until the program ends.
namespace ModIni {

// The program's mark on its database file while it has it open (none for a server database).
extern std::unique_ptr<shell::DatabaseSession> gSesion;
// The one connection to the certificates database, opened at start-up.
extern db::Connection gConexion;
// Values of Config.ini, section Opciones: ODBC, RUTA_BASE (with its trailing separator, made
// absolute against the program's folder when written relative), BASE.
extern QString gDSN;
extern QString gRutaBase;
extern QString gBase;
// The current certificate type (1 to 12; 0 until a menu row is chosen).
extern int gTipo;
// NRO_CERTIFICADO of the certificate being created or edited ("3/42").
extern QString gNroCertificado;
// Statement buffer of the shell's module procedures and of the main window.
extern QString gSQL;
// The menu rows read by the main window.
extern db::Recordset gMenu;

// A recordset of the statement on gConexion, all rows held in memory with an exact record
// count. Rows are only read through it (writes go through statements on the connection), so
// `writable` changes nothing; it is kept for the callers that state it. Values only through
// `params`.
db::Recordset AbrirRecordset(const QString& sql, bool writable, const db::Params& params = {});

// A number typed with a decimal comma as a statement value: the first "," becomes "."; an
// empty text gives the number 0.
QVariant NumeroSQL(const QString& text);

// Pads or cuts a text to `width` characters: "R" text then fill, "L" fill then text, "C"
// centred (the smaller half left); any other alignment gives "" when filling is needed. The
// length that decides is the text's without its surrounding blanks.
QString Alinear(const QString& alignment, const QString& text, int width, const QString& fill);

// Called by the editors' focus handlers; does nothing.
void AlRecibirFoco(QObject* control);

// Resets the state to what it is before Main (closes the connection). For tests and the end.
void Reiniciar();

}  // namespace ModIni
