#include "report_mail/Aplicacion.h"

#include <QPointer>

#include "automation/CreateObject.h"
#include "report_mail/Global.h"
#include "report_mail/frmEnviar.h"
#include "report_mail/frmPreview.h"
#include "ui/MsgBox.h"

namespace sorvenna {

namespace {

// The Aplicacion objects alive on this thread. The file-system object is theirs together:
// each new object creates a fresh one, and it goes when the last of them goes (not with the
// first, which would leave the others without it).
int& livingObjects() {
    thread_local int count = 0;
    return count;
}

}  // namespace

Aplicacion::Aplicacion(QObject* parent) : QObject(parent) {
    fileSystem() = automation::CreateObject(QStringLiteral("Murrowin.clSistema"));
    ++livingObjects();
}

Aplicacion::~Aplicacion() {
    if (--livingObjects() == 0)
        fileSystem().reset();
}

void Aplicacion::Mail_Desde(QString& value) {
    mailValues().mailDesde = value;
}

void Aplicacion::Nombre_Desde(QString& value) {
    mailValues().nombreDesde = value;
}

void Aplicacion::Mail_Para(QString& value) {
    mailValues().mailPara = value;
}

void Aplicacion::Nombre_Para(QString& value) {
    mailValues().nombrePara = value;
}

void Aplicacion::Servidor(QString& value) {
    mailValues().servidor = value;
}

void Aplicacion::Asunto(QString& value) {
    mailValues().asunto = value;
}

void Aplicacion::MensajeHTML(QString& value) {
    mailValues().mensajeHtml = value;
}

void Aplicacion::ArchivoPreliminar(QString& value) {
    mailValues().archivoPreliminar = value;
}

void Aplicacion::Path_App(QString& value) {
    mailValues().pathApp = value;
}

void Aplicacion::EnviarMail() {
    checkMailValues(mailValues());
    QPointer<ui::Form> window = new frmEnviar;
    try {
        window->Show(ui::vbModal);
    } catch (...) {
        gp_DescargarForm(window);
        throw;
    }
}

void Aplicacion::MostrarPreliminar() {
    const QString path = mailValues().archivoPreliminar;
    const automation::Object& fso = fileSystem();
    if (!fso.call(QStringLiteral("ExisteArchivo"), {path}).toBool()) {
        ui::MsgBox(
            QStringLiteral("No se encuentra el archivo para vista preliminar\r\n\r\n") + path,
            ui::vbCritical, appTitle());
        return;
    }
    QPointer<ui::Form> window = new frmPreview;
    window->Show(ui::vbModal);
}

}  // namespace sorvenna
