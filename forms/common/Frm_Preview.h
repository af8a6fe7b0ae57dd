#pragma once

#include "ui/Form.h"

class QPlainTextEdit;
class QPushButton;

namespace ui {
class Timer;
}

namespace forms {

// The print status window the form components carry: a log of the print's progress lines.
// Its load disables "Cerrar" and starts a two-second timer; what the timer starts is the
// carrier's (the note form prints; the certificate of origin keeps the window hidden, as a
// log, and starts nothing).
class Frm_Preview : public ui::Form {
    Q_OBJECT
public:
    explicit Frm_Preview(const QString& title);

    QPlainTextEdit* txt_Status;
    QPushButton* Cmd_Close;
    ui::Timer* Timer1;

    void AgregaStatus(const QString& Texto);

protected:
    void Form_Load() override;
    // Runs once per showing, when the timer first fires; "Cerrar" is enabled afterwards.
    virtual void alVencerTimer() {}

private:
    void Timer1_Timer();
    void Cmd_Close_Click();
};

}  // namespace forms
