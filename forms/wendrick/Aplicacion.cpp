/*
 * Stores the host's settings in the state that both windows share, then runs the declaration
 * window modally. The folder has to be set before Mostrar, which otherwise shows a message and
 * returns. Mostrar also creates the late-bound helper objects behind the INI, number and file
 * calls, so those calls work only after it has got that far.
 */
#include "wendrick/Aplicacion.h"

#include "automation/CreateObject.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"
#include "wendrick/Declaraciones.h"
#include "wendrick/frmMain.h"

namespace wendrick {

void Aplicacion::Mostrar() {
    Declaraciones& m = module();
    // Forgets a data set opened in an earlier run: frmMain unloads itself on activation while this
    // is false.
    m.abierto = false;
    // Without a folder the data sets would land in a folder "out" at the root of the drive.
    if (m.ubicacion.isEmpty() || m.ubicacion == QLatin1String("\\")) {
        ui::MsgBox(QStringLiteral("No se ha indicado la carpeta de salida de los formularios; "
                                  "verifique la configuración."),
                   ui::vbCritical);
        return;
    }
    m.sistema = automation::CreateObject(QStringLiteral("Murrowin.clSistema"));
    m.manejo = automation::CreateObject(QStringLiteral("Murrowin.clManejo"));
    m.numeros = automation::CreateObject(QStringLiteral("Jessamy.MAIN"));
    if (m.ini.isNothing())
        m.ini = automation::CreateObject(QStringLiteral("Kettrin.clINI"));
    ui::unload<frmMain>();
    ui::defaultInstance<frmMain>().Show(ui::vbModal);
}

qint16 Aplicacion::tamanoFuente() const {
    return module().tamanoFuente;
}

void Aplicacion::setTamanoFuente(qint16 value) {
    module().tamanoFuente = value;
}

QString Aplicacion::impresora() const {
    return module().impresora;
}

void Aplicacion::setImpresora(const QString& value) {
    module().impresora = value;
}

QString Aplicacion::ubicacion() const {
    return module().ubicacion;
}

void Aplicacion::setUbicacion(const QString& value) {
    // "C:\Sal" is stored as "C:\Sal\". An empty value becomes a lone "\", which is why Mostrar
    // tests for both.
    module().ubicacion = value.endsWith(u'\\') ? value : value + u'\\';
}

QObject* createClass(const QString& className) {
    if (className.compare(QLatin1String("Aplicacion"), Qt::CaseInsensitive) == 0)
        return new Aplicacion;
    return nullptr;
}

}  // namespace wendrick
