#pragma once

#include <QLineEdit>
#include <QList>

#include "HostSetup.h"
#include "ui/Form.h"

namespace host {

// The host product's settings that the form components read: its folder and databases, the
// last exchange rates, the mail sender's account (nothing else writes it) and the programs
// folder of the print library. F11 saves, Esc leaves without saving.
class SettingsWindow : public ui::Form {
    Q_OBJECT
public:
    SettingsWindow();

    // The box of a setting, by key ("UBICACION", "EMAIL", ...).
    QLineEdit* box(const QString& key) const;
    // Saves every box; false (after saying which) when one could not be written.
    bool Guardar();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    struct Row {
        Setting setting;
        QLineEdit* edit;
    };
    QList<Row> rows_;
};

}  // namespace host
