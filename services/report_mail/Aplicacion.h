#pragma once

#include <QObject>
#include <QString>

namespace sorvenna {

// Sorvenna.Aplicacion: shows an HTML report its caller has written to a file in a preview
// window that prints it and sends it by mail, and sends an HTML message over SMTP. The
// values set here are kept per thread and shared by every Aplicacion object of the thread;
// they stay after the object is released.
//
// The properties can only be written (obj.Asunto = "..."); each is a method of its name
// taking the text, stored unchanged.
//
// Errors: EnviarMail raises vb::Error 1 with the source "SendMail" for a missing or
// unusable mail value; errors of the file-system object and of the sending window's load
// (a server port that is not a whole number: 13) reach the caller. Construction fails with
// the error of creating the file-system object Murrowin.clSistema.
class Aplicacion : public QObject {
    Q_OBJECT

public:
    explicit Aplicacion(QObject* parent = nullptr);
    ~Aplicacion() override;

    Q_INVOKABLE void Mail_Desde(QString& value);
    Q_INVOKABLE void Nombre_Desde(QString& value);
    Q_INVOKABLE void Mail_Para(QString& value);
    Q_INVOKABLE void Nombre_Para(QString& value);
    Q_INVOKABLE void Servidor(QString& value);
    Q_INVOKABLE void Asunto(QString& value);
    Q_INVOKABLE void MensajeHTML(QString& value);
    // Checks the seven mail values and runs the sending window; returns when it has closed.
    // Whether the message went out is told to the user, not to the caller.
    Q_INVOKABLE void EnviarMail();
    Q_INVOKABLE void ArchivoPreliminar(QString& value);
    // Shows the HTML file modally; a missing file is told in a message box instead.
    Q_INVOKABLE void MostrarPreliminar();
    Q_INVOKABLE void Path_App(QString& value);
};

}  // namespace sorvenna
