#pragma once

#include "ui/Form.h"

class QLabel;
class QProgressBar;

// The progress window of long tasks (saving, importing the inbox). The caller sets the text
// and the bar's maximum, shows it not modal, moves the bar and closes it; the user cannot.
class BarraEspera : public ui::Form {
    Q_OBJECT
public:
    BarraEspera();

    QLabel* lbl = nullptr;
    QProgressBar* Barra = nullptr;
    QLabel* Image1 = nullptr;

protected:
    void Form_Activate() override;
};
