#pragma once

#include <QString>

// Start-up of the certificates program: settings, data source, connection, main window.
namespace ModIni {

// The program's folder in the data tree and its settings file.
QString carpetaPrograma();
QString archivoConfiguracion();

// The whole start-up: reads Config.ini (missing: the message "No se encuentra el archivo de
// inicialización" and false, the program must end), registers the data source when needed,
// opens gConexion and shows the main window MDI. Raises vb::Error when a step fails (the
// program reports it and ends).
bool Main();

// Reads ODBC, RUTA_BASE and BASE into gDSN, gRutaBase and gBase, then VerificarDSN. False when
// Config.ini is missing (after the message).
bool LeerConfiguracion();
// Registers the data source CERTIFICADOS when gDSN is empty or "DSN="; "DSN=CERTIFICADOS" is
// written back only when the registration succeeded, so a later start tries again.
void VerificarDSN();
// Removes the data source and adds it again for the database file; true when it was added.
bool CrearDSN(const QString& path);
// One SQLConfigDataSource call adding a system data source.
bool ConfigurarOrigenDatos(const QString& driver, const QString& attributes);
void BorrarDSN();
void GuardarDSN();
// Opens gConexion on gRutaBase + gBase, or on the database server that key CONEXION names (a
// connection string or "DSN=..."; RUTA_BASE then serves the report templates only), and
// checks the database (creating the program's tables on an empty server database).
void AbrirConexion();
// Tells the clerk, once, that the database file takes no writes (SQLite opened it read-only or
// refuses a write there), naming the file and its folder; the program goes on for reading. A
// file another program has locked is not read-only and is not mentioned.
void AvisarSoloLectura();
// Key CONEXION of Config.ini: empty when the database is the file RUTA_BASE + BASE.
QString conexionServidor();

// The database file named by gRutaBase and gBase.
QString rutaBaseDeDatos();
// RUTA_BASE as the program uses it: a relative folder is taken in the program's folder; the
// text keeps its trailing separator, since names are joined to it directly.
QString rutaBaseAbsoluta(const QString& rutaBase);

// Ends the program at once (Esc in the menu): unloads every window and leaves the event loop.
void TerminarPrograma();
// Unloads every window of the program and resets the module state; used at the end and by
// tests between runs.
void CerrarPrograma();

}  // namespace ModIni
