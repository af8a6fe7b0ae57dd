#pragma once

#include <QString>

#include "ui/Form.h"

class QLabel;
class QMovie;
class QPushButton;

namespace sorvenna {

class SmtpSession;

// The small window that sends the HTML message of the thread's mail values: it connects to
// the server as it loads, carries out the SMTP dialogue, shows the progress, tells the user
// the outcome in a message box and unloads itself. Shown modally; loading raises vb::Error
// when the server setting names a port that is not a whole number.
//
// Keys do nothing here; a dialogue that stalls ends by itself after the reply time-out, and
// the Cancelar button stops it at once.
class frmEnviar : public ui::Form {
    Q_OBJECT

public:
    frmEnviar();
    ~frmEnviar() override;

    // The reply time-out of the windows created from now on (tests shorten it).
    static void setDefaultReplyTimeout(int milliseconds);
    static int defaultReplyTimeout();

    SmtpSession* session() const { return session_; }
    // The status as the window shows it (each line ending with CR LF).
    QString statusText() const { return status_; }
    QString paraText() const;
    QString asuntoText() const;
    QString versionText() const;
    QPushButton* cancelButton() const { return cmdCancelar_; }
    bool animationPlaying() const;

protected:
    void Form_Load() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showStatus(const QString& status);
    void onFinished();

    QLabel* Image1_;
    QLabel* Label1_;
    QLabel* Label2_;
    QLabel* lbPara_;
    QLabel* Label3_;
    QLabel* lbAsunto_;
    QLabel* txtMen_;
    QLabel* Anim_;
    QLabel* lbVersion_;
    QPushButton* cmdCancelar_;
    QMovie* movie_ = nullptr;
    SmtpSession* session_;
    QString status_;
};

}  // namespace sorvenna
