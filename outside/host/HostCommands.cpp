/*
 * Starts the form components by name: each command creates an object, sets its properties and
 * calls its show method last, since the window works from what was set before. The commands pass
 * their body to run, which turns a vb::Error into a message box after scrubbed has masked
 * connection data in the general case. hostManager loads the connection INI, and both
 * clientRegister and valueDeclaration build on it. Objects are created anew for each command, so
 * nothing is shared between two calls except the stored settings.
 */
#include "HostCommands.h"

#include <QVariant>
#include <functional>

#include "HostSetup.h"
#include "automation/CreateObject.h"
#include "db/ConnectionString.h"
#include "ini/Ini.h"
#include "paths/Paths.h"
#include "printing/Printers.h"
#include "settings/Settings.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

namespace host::commands {

namespace {

using automation::Arg;
using automation::CreateObject;
using automation::Object;

// Visual Basic's error number for a component that cannot be created; run gives it a message of
// its own.
constexpr long kCannotCreate = 429;

// The host's copy of the connection INI, as the client register names it: the folder
// setting followed directly by the file name.
QString connectionIni() {
    // The setting must end in a backslash, as nothing is inserted: "C:\Corvane\" gives
    // "C:\Corvane\GrendwallConfig.ini".
    return paths::concat(folderSetting(), QStringLiteral("GrendwallConfig.ini"));
}

// Whatever a component reports goes through here first: connection strings and their
// passwords never reach the screen.
QString scrubbed(QString text) {
    const QString section = QStringLiteral("dataconfig");
    // The manager may load the suite's copy in place of the host's.
    const QStringList files = {
        paths::resolve(connectionIni()),
        paths::join(paths::programsFolder(), QStringLiteral("Veltrosa/GrendwallConfig.ini"))};
    for (const QString& file : files) {
        // A missing or non-numeric count converts to 0, which skips the file. A count of 2 reads
        // ConnectionString1 and ConnectionString2.
        const int count = ini::readString(file, section, QStringLiteral("ConnectionCount")).toInt();
        for (int i = 1; i <= count; ++i) {
            const QString cs =
                ini::readString(file, section, QStringLiteral("ConnectionString%1").arg(i));
            if (cs.isEmpty()) {
                continue;
            }
            // The whole string goes first: masking a password inside it beforehand would stop it
            // from matching. The separate secrets follow because a message may quote just one of
            // them.
            text.replace(cs, QStringLiteral("***"), Qt::CaseInsensitive);
            const QStringList secrets = db::ConnectionString::parse(cs).secrets();
            for (const QString& secret : secrets) {
                // Replacing an empty string would insert the asterisks between all the characters
                // of the message.
                if (!secret.isEmpty()) {
                    text.replace(secret, QStringLiteral("***"));
                }
            }
        }
    }
    return text;
}

// Runs one command; the console goes on whatever happens inside.
void run(const QString& command, const std::function<void()>& body) {
    try {
        body();
    } catch (const vb::Error& e) {
        if (e.number() == kCannotCreate) {
            ui::MsgBox(
                QStringLiteral("El componente %1 no está instalado.\n\n%2 no está disponible.")
                    .arg(e.source(), command),
                ui::vbExclamation);
            return;
        }
        // The number fills %1 first, then the other three are filled in a single call, so a
        // description that itself contains "%3" is left as it is.
        ui::MsgBox(scrubbed(QStringLiteral("Error %1 (%2)\nen %3\nOrigen: %4")
                                .arg(e.number())
                                .arg(e.description(), command, e.source())),
                   ui::vbCritical);
    }
}

// The host's data-access manager on its own connection INI, loaded.
Object hostManager() {
    Object gvm = CreateObject(QStringLiteral("Grendwall.GVMMain"));
    // The path must be set before LoadParameters, which reads from it.
    gvm.let(QStringLiteral("setParametersPath"), connectionIni());
    gvm.call(QStringLiteral("LoadParameters"));
    return gvm;
}

// The client register with the host's manager handed over, as the host product starts it.
Object clientRegister() {
    Object listado = CreateObject(QStringLiteral("TANDRELL.clListado"));
    Object gvm = hostManager();
    listado.let(QStringLiteral("OrigenCorvane"), true);
    // Passing by reference needs a named variable that lives until the call returns.
    QVariant manager = QVariant::fromValue(gvm);
    listado.call(QStringLiteral("SetDataConnection"), {Arg::byRef(manager)});
    return listado;
}

void startCertificates(const QString& interno) {
    Object cls = CreateObject(QStringLiteral("Caldoria.Cls_Main"));
    const QString base = folderSetting();
    cls.let(QStringLiteral("DBCorvane"), base);
    cls.let(QStringLiteral("FRMDIR"), paths::concat(base, QStringLiteral("forms\\")));
    cls.let(QStringLiteral("PRGPRINTER"), hostPrinter());
    cls.let(QStringLiteral("DBDIR"), paths::concat(base, QStringLiteral("DB\\")));
    // Without an interno CdoData is left unset, and the component shows its list instead of one
    // certificate.
    if (!interno.isEmpty()) {
        cls.let(QStringLiteral("CdoData"), interno);
    }
    cls.call(QStringLiteral("IniciaProyecto"));
}

}  // namespace

QString hostPrinter() {
    return printing::DefaultPrinter().deviceName;
}

void certificateList() {
    run(QStringLiteral("Certificados de origen"), [] { startCertificates(QString()); });
}

void certificateOfOperation(const QString& interno) {
    run(QStringLiteral("Certificado de origen del interno %1").arg(interno),
        [&] { startCertificates(interno); });
}

void valueDeclaration(const QString& interno, bool exportSheet) {
    const QString command = exportSheet
                                ? QStringLiteral("Hoja de valor de exportación del interno %1")
                                : QStringLiteral("Hoja de valor de importación del interno %1");
    run(command.arg(interno), [&] {
        Object hoja = CreateObject(QStringLiteral("Mendrix.clMain"));
        Object gvm = hostManager();
        const auto connection = [&](const char* entity) {
            return QVariant::fromValue(
                gvm.call(QStringLiteral("getDataConnectionByEntity"), {QString::fromLatin1(entity)})
                    .toObject());
        };
        // Named variables again, for passing by reference. Coneccion takes them by position:
        // PERSONAL, INTERNOS, SYSTABLAS.
        QVariant per = connection("PERSONAL");
        QVariant internos = connection("INTERNOS");
        QVariant sys = connection("SYSTABLAS");
        hoja.let(QStringLiteral("NROInte"), interno);
        hoja.let(QStringLiteral("INIPath"), folderSetting());
        hoja.let(QStringLiteral("Impresora"), hostPrinter());
        hoja.let(QStringLiteral("TamFuente"), 8);
        // 1 selects the export sheet and 0 the import sheet, sent as a 16-bit value, the size of a
        // Visual Basic Integer.
        hoja.let(QStringLiteral("TipoDespacho"), qint16(exportSheet ? 1 : 0));
        hoja.let(QStringLiteral("Vinculado"), qint16(1));
        hoja.call(QStringLiteral("Coneccion"),
                  {Arg::byRef(per), Arg::byRef(internos), Arg::byRef(sys)});
        hoja.call(QStringLiteral("Mostrar"));
    });
}

void clientList() {
    run(QStringLiteral("Clientes"), [] {
        Object listado = clientRegister();
        listado.call(QStringLiteral("MostrarListadoEx"));
    });
}

void modifyClient(const QString& cuit) {
    run(QStringLiteral("Modificar el cliente %1").arg(cuit), [&] {
        // clModificar works on the manager that a clListado of the process holds.
        Object listado = clientRegister();
        // listado is not used again but must stay in scope until Mostrar returns, because it holds
        // the manager this object works on.
        Object modificar = CreateObject(QStringLiteral("TANDRELL.clModificar"));
        modificar.let(QStringLiteral("CLICUIT"), cuit);
        // The same setting the console reads its client list from, so both work on one file.
        modificar.let(QStringLiteral("BaseDatos"),
                      settings::GetSetting(QStringLiteral("CORVANE"), QStringLiteral("BASES"),
                                           QStringLiteral("PERSONAL")));
        modificar.call(QStringLiteral("Mostrar"));
    });
}

}  // namespace host::commands
