#pragma once

#include <QPointer>
#include <QString>

#include "automation/Object.h"

class QWidget;

namespace ui {
class Form;
}

// The component's module state and its send command. The mail values are kept per thread
// and shared by every Aplicacion object of the thread; both windows read them directly.
namespace sorvenna {

struct MailValues {
    QString pathApp;            // stored, read by nothing
    QString mailDesde;          // sender's address
    QString nombreDesde;        // sender's name
    QString servidor;           // "host" or "host:port"
    QString asunto;             // subject
    QString mensajeHtml;        // HTML text of the message
    QString mailPara;           // recipient's address
    QString nombrePara;         // recipient's name
    QString archivoPreliminar;  // the HTML file to preview
};

// The mail values of the calling thread.
MailValues& mailValues();

// The file-system object (Murrowin.clSistema) of the calling thread; Nothing when no
// Aplicacion object lives on the thread.
automation::Object& fileSystem();

// The application title that the component's message boxes carry.
QString appTitle();

// The checks of the send command, in order: the seven values must not be empty (blanks
// pass), and the sender's and recipient's names and addresses and the subject must not hold
// a line break (it would write a header or an SMTP command of its own). The first failing
// check raises vb::Error 1 with the source "SendMail".
void checkMailValues(const MailValues& values);

// The component's error box: critical icon, the error's number, " - " and its description.
void showErrorBox(long number, const QString& description);

// The preview window's send command: the checks, shown in the error box when one fails,
// else the sending window, modally. An error raised while that window loads is shown the
// same way.
void gp_EnviarMail();

// Unloads the window and clears the reference given.
void gp_DescargarForm(QPointer<ui::Form>& form);

}  // namespace sorvenna
