#pragma once

#include <QSet>

#include "ui/MdiForm.h"

class QLabel;
namespace ui {
class KeyPoll;
class StatusBar;
class Timer;
}  // namespace ui

// The main window of the certificates program: the frame every other window opens in, with
// the left pane, the status bar and the key-polling timer. Its loading fills the menu of
// certificate types and imports the inbox.
class MDI : public ui::MdiForm {
    Q_OBJECT
public:
    MDI();

    QWidget* Picture1 = nullptr;  // the left pane, 3495 twips wide
    QLabel* lbl = nullptr;
    QLabel* lblTeclas = nullptr;
    ui::StatusBar* StatusBar1 = nullptr;
    ui::Timer* Timer1 = nullptr;

    static constexpr int kAnchoPicture1 = 3495;

    // One poll of F1-F12, Esc, Enter and Insert (every 50 ms).
    void Timer1_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;

private:
    void mostrarFechaHora();
    ui::KeyPoll* teclas_ = nullptr;
    bool enTick_ = false;
    // Keys that went down in a window handling them itself, not yet polled.
    QSet<int> propias_;
};
