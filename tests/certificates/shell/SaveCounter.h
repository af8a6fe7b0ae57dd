#pragma once

#include <QEvent>
#include <QObject>

#include "shell/BarraEspera.h"
#include "ui/Form.h"

// Counts the editors' saves as a clerk sees them: each shows the progress window once, whether
// or not it found anything to write (a save of what is stored already writes nothing).
class SaveCounter : public QObject {
public:
    SaveCounter() { ui::defaultInstance<BarraEspera>().installEventFilter(this); }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == &ui::defaultInstance<BarraEspera>())
            ++count_;
        return false;
    }

private:
    int count_ = 0;
};
