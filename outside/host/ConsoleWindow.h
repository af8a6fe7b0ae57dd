#pragma once

#include <QLabel>

#include "ui/Form.h"
#include "ui/ListView.h"

namespace host {

// The host console: the operations and the clients of the host databases, and the keys that
// start the form components on them as the host product does.
class ConsoleWindow : public ui::Form {
    Q_OBJECT
public:
    ConsoleWindow();

    ui::ListView* lstOperaciones = nullptr;
    ui::ListView* lstClientes = nullptr;

    // Fills both lists from the databases the settings name; a database that cannot be
    // read is said so and its list stays empty.
    void CargarListas();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    QString internoElegido() const;
    QString cuitElegido() const;
    void despues();

    QLabel* lblTeclas = nullptr;
};

}  // namespace host
