/*
 * Brings the program up and takes it down again. Main reads Config.ini into the ModIni variables,
 * registers a data source if one is needed, opens the connection, checks the database and only
 * then shows the main window. The order matters, since each step uses what the one before it
 * stored. Closing runs the other way: windows first, shared state last.
 */
#include "shell/Startup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "db/OdbcInstaller.h"
#include "ini/Ini.h"
#include "paths/Paths.h"
#include "shell/DatabaseSession.h"
#include "shell/ErrorBox.h"
#include "shell/FirstRun.h"
#include "shell/MDI.h"
#include "shell/ModIni.h"
#include "shell/Windows.h"
#include "ui/MsgBox.h"
#include "vb/DoEvents.h"

namespace ModIni {

namespace {
const QString kSeccion = QStringLiteral("Opciones");
const QString kDsn = QStringLiteral("DSN=CERTIFICADOS");
}  // namespace

QString carpetaPrograma() {
    return paths::certificatesFolder();
}

QString archivoConfiguracion() {
    return paths::join(carpetaPrograma(), QStringLiteral("Config.ini"));
}

QString rutaBaseAbsoluta(const QString& rutaBase) {
    // An empty folder stays empty instead of turning into the program's folder.
    if (rutaBase.isEmpty() || !QDir::isRelativePath(paths::toLocal(rutaBase))) {
        return rutaBase;
    }
    return paths::join(carpetaPrograma(), rutaBase);
}

QString rutaBaseDeDatos() {
    return paths::resolve(paths::concat(gRutaBase, gBase));
}

bool LeerConfiguracion() {
    const QString file = archivoConfiguracion();
    if (!QFileInfo::exists(paths::resolve(file))) {
        ui::MsgBox(QStringLiteral("No se encuentra el archivo de inicialización"), ui::vbOKOnly);
        return false;
    }
    gDSN = ini::readString(file, kSeccion, QStringLiteral("ODBC"));
    gRutaBase = rutaBaseAbsoluta(ini::readString(file, kSeccion, QStringLiteral("RUTA_BASE")));
    gBase = ini::readString(file, kSeccion, QStringLiteral("BASE"));
    // Comes last because registering the data source needs gRutaBase and gBase already filled.
    VerificarDSN();
    return true;
}

void VerificarDSN() {
    // The data source names the database file; a database on a server needs none.
    if ((!gDSN.isEmpty() && gDSN != QLatin1String("DSN=")) || !conexionServidor().isEmpty()) {
        return;
    }
    if (CrearDSN(rutaBaseDeDatos())) {
        gDSN = kDsn;
        GuardarDSN();
    }
    vb::DoEvents();
}

bool CrearDSN(const QString& path) {
    // The old entry goes first so that the new one carries the current path. Its result is
    // ignored, as there may be nothing to remove.
    BorrarDSN();
    // Each keyword=value pair ends with a NUL character, which is how the ODBC installer separates
    // attributes.
    const QString attributes = kDsn + QChar(0) + QStringLiteral("Database=") + path + QChar(0);
    if (ConfigurarOrigenDatos(db::odbc::kSqliteDriver, attributes)) {
        return true;
    }
    // Only an administrator may write system data sources here; a user's own data source
    // serves the programs he runs just as well.
    namespace odbc = db::odbc;
    // Same remove-then-add sequence for the user's data source; only the result of the add counts.
    odbc::configDataSource(odbc::Request::RemoveDsn, odbc::kSqliteDriver, kDsn);
    return odbc::configDataSource(odbc::Request::AddDsn, odbc::kSqliteDriver, attributes);
}

bool ConfigurarOrigenDatos(const QString& driver, const QString& attributes) {
    return db::odbc::configDataSource(db::odbc::Request::AddSysDsn, driver, attributes);
}

void BorrarDSN() {
    db::odbc::configDataSource(db::odbc::Request::RemoveSysDsn, db::odbc::kSqliteDriver, kDsn);
}

void GuardarDSN() {
    ini::writeString(archivoConfiguracion(), kSeccion, QStringLiteral("ODBC"), gDSN);
}

QString conexionServidor() {
    return ini::readString(archivoConfiguracion(), kSeccion, QStringLiteral("CONEXION"));
}

void AbrirConexion() {
    const QString servidor = conexionServidor();
    // Drops the mark of an earlier session before another database is opened. For a server it then
    // stays null, and the database check below receives that null.
    gSesion.reset();
    if (!servidor.isEmpty()) {
        gConexion.open(servidor);
    } else {
        // Folder and file name are joined directly, so gRutaBase must bring its own trailing
        // separator.
        gConexion.open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") +
                       paths::concat(gRutaBase, gBase) +
                       QStringLiteral(";User ID=admin;Password="));
        // Created after the open because the file path is asked of the connection.
        gSesion = std::make_unique<shell::DatabaseSession>(gConexion.filePath());
    }
    shell::VerificarBaseDeDatos(gConexion, gSesion.get());
    AvisarSoloLectura();
}

void AvisarSoloLectura() {
    // Said once, here: otherwise the clerk learns it from the first save that fails, after the
    // typing, in SQLite's words.
    if (!gConexion.refusesWrites()) {
        return;
    }
    const QFileInfo file(gConexion.filePath());
    ui::MsgBox(QStringLiteral("La base de datos \"%1\" es de solo lectura: se pueden consultar los "
                              "certificados, pero no se guardará ningún cambio.\nPida permiso de "
                              "escritura sobre el archivo y sobre la carpeta \"%2\".")
                   .arg(QDir::toNativeSeparators(file.absoluteFilePath()),
                        QDir::toNativeSeparators(file.absolutePath())),
               ui::vbExclamation);
}

bool Main() {
    ui::setAppTitle(shell::programTitle());
    if (!LeerConfiguracion()) {
        return false;
    }
    // The main window reads its menu rows while loading, so the connection has to be open before
    // Show.
    AbrirConexion();
    ui::defaultInstance<MDI>().Show();
    return true;
}

void CerrarPrograma() {
    // Windows are unloaded while the connection and the settings still exist, since their unload
    // handlers may use them; Reiniciar then clears both.
    shell::descargarVentanas();
    Reiniciar();
}

void TerminarPrograma() {
    // Unlike CerrarPrograma this leaves the module state alone and asks the event loop to end with
    // code 0.
    shell::descargarVentanas();
    QCoreApplication::exit(0);
}

}  // namespace ModIni
