#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "ui/Form.h"

class QLabel;
class QProgressBar;

// The progress window of long tasks (saving, importing the inbox). The caller sets the text
// and the bar's maximum, shows it not modal, moves the bar and closes it; the user cannot.
// It never takes the keyboard: the window that ran the task keeps its focus throughout, so
// nothing has to be handed back (and nothing can get lost on the way) when it closes.
class BarraEspera : public ui::Form {
    Q_OBJECT
public:
    BarraEspera();

    QLabel* lbl = nullptr;
    QProgressBar* Barra = nullptr;
    QLabel* Image1 = nullptr;

    // Moves the bar from a long task's loop: the window is painted (and pending events run) at
    // the first step and then at most once per screen frame, so the task never waits on
    // painting; the last value shows at the next frame.
    void Avanzar(int valor);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void mostrarPendiente();

    QElapsedTimer cuadro_;
    QTimer pendiente_;
    int valorPendiente_ = 0;
};
