/*
 * Keeps one set of mail values and one file-system reference for each thread, and runs the send
 * command on them. The accessors return references, so a write through them changes the state the
 * whole thread shares. gp_EnviarMail checks those values first and opens the sending window only
 * if they pass. A vb::Error from the checks or from showing the window ends in the same error box
 * and does not reach the caller.
 */
#include "report_mail/Global.h"

#include "report_mail/SmtpMessage.h"
#include "report_mail/frmEnviar.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"
#include "vb/VbError.h"

namespace sorvenna {

namespace {

const QString kCheckSource = QStringLiteral("SendMail");

// Pairs a pointer to member with its text, so that the checks run as a table and the order of its
// rows decides which failure is reported when several values are bad.
struct Check {
    QString MailValues::*value;
    const char* description;
};

[[noreturn]] void refuse(const char* description) {
    throw vb::Error(1, QString::fromUtf8(description), kCheckSource);
}

}  // namespace

MailValues& mailValues() {
    // Built on the thread's first call and destroyed when the thread ends, so the reference must
    // not be handed to another thread or kept beyond that.
    thread_local MailValues values;
    return values;
}

automation::Object& fileSystem() {
    thread_local automation::Object object;
    return object;
}

QString appTitle() {
    return QStringLiteral("Sorvenna");
}

void checkMailValues(const MailValues& v) {
    static const Check empty[] = {
        {&MailValues::mailDesde, "Su E-Mail no esta ingresado en el sistema"},
        {&MailValues::nombreDesde,
         "El nombre relacionado a su E-Mail no esta ingresado en el sistema"},
        {&MailValues::servidor, "La dirección de su servidor no esta ingresado en el sistema"},
        {&MailValues::asunto, "Falta ASUNTO"},
        {&MailValues::mensajeHtml, "Falta Mensaje del correo"},
        {&MailValues::mailPara, "Falta E-Mail del destinatiario"},
        {&MailValues::nombrePara, "Falta Nombre del destinatario"},
    };
    for (const Check& check : empty) {
        if ((v.*check.value).isEmpty())
            refuse(check.description);
    }
    // These go into the header and into SMTP commands, where a line break would start a
    // header or a command of its own.
    static const Check oneLine[] = {
        {&MailValues::mailDesde, "Su E-Mail no puede contener saltos de línea"},
        {&MailValues::nombreDesde,
         "El nombre relacionado a su E-Mail no puede contener saltos de línea"},
        {&MailValues::asunto, "El ASUNTO no puede contener saltos de línea"},
        {&MailValues::mailPara, "El E-Mail del destinatario no puede contener saltos de línea"},
        {&MailValues::nombrePara, "El Nombre del destinatario no puede contener saltos de línea"},
    };
    for (const Check& check : oneLine) {
        if (hasLineBreak(v.*check.value))
            refuse(check.description);
    }
}

void showErrorBox(long number, const QString& description) {
    ui::MsgBox(QString::number(number) + QStringLiteral(" - ") + description, ui::vbCritical,
               appTitle());
}

void gp_EnviarMail() {
    try {
        checkMailValues(mailValues());
    } catch (const vb::Error& e) {
        showErrorBox(e.number(), e.description());
        return;
    }
    // A QPointer turns null when the window is destroyed, so the handler below cannot reach a
    // window that has already gone.
    QPointer<ui::Form> window = new frmEnviar;
    try {
        window->Show(ui::vbModal);
    } catch (const vb::Error& e) {
        // The window goes before the message box opens, so the user does not see the error over a
        // half-loaded window.
        gp_DescargarForm(window);
        showErrorBox(e.number(), e.description());
    }
}

void gp_DescargarForm(QPointer<ui::Form>& form) {
    if (form)
        form->Unload();
    form.clear();
}

}  // namespace sorvenna
