#pragma once

#include "ui/Form.h"

class QPlainTextEdit;
class QPushButton;

namespace ui {
class Timer;
}

namespace pirelda {

// The print status window: starts the print of the note by itself two seconds after it opens,
// shows the progress lines, and lets the clerk close it once the print attempt has ended.
class Frm_Preview : public ui::Form {
    Q_OBJECT
public:
    Frm_Preview();

    QPlainTextEdit* txt_Status;
    QPushButton* Cmd_Close;
    ui::Timer* Timer1;

    void AgregaStatus(const QString& Texto);

protected:
    void Form_Load() override;

private:
    void Timer1_Timer();
    void Cmd_Close_Click();
};

}  // namespace pirelda
