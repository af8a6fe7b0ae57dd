/*
 * Builds the small borderless window that edits two configuration texts and wires its keyboard
 * path. Enter moves from the first box to the second, then saves and closes; Esc closes from
 * either box or the button. Reading and writing the values is left to Texto, called on load and on
 * acceptance.
 */
#include "formularios/Configuracion.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "formularios/Lineas.h"
#include "formularios/Texto.h"
#include "ui/ControlEvents.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"

namespace {

// Left edge, width and height are fixed, so captions differ only in top and line up in one column.
QLabel* rotulo(QWidget* parent, const QString& text, int top) {
    auto* label = new QLabel(text, parent);
    label->setFont(ui::vbFont(QStringLiteral("Tahoma"), 11.25, false, true));
    ui::setGeometryTwips(label, 120, top, 2895, 375);
    return label;
}

}  // namespace

Configuracion::Configuracion() {
    setObjectName(QStringLiteral("Configuracion"));
    setBorderStyle(BorderNone);
    setControlBox(false);
    setShowInTaskbar(false);
    setStartUpPosition(CenterScreen);
    setClientSizeTwips(8055, 2385);
    setAutoFillBackground(true);
    ui::setBackColor(this, ui::kWhite);

    launcher::banda(this, 0, 0, 8055, 375, 0xE0E0E0);

    rotulo(this, QStringLiteral("GrendwallConfigForm.ini"), 480);
    txtINI = new QLineEdit(this);
    txtINI->setObjectName(QStringLiteral("txtINI"));
    ui::setGeometryTwips(txtINI, 3120, 480, 4695, 315);
    launcher::linea(this, 0, 960, 8055, 960);
    rotulo(this, QStringLiteral("Out Formularios"), 1080);
    txtOut = new QLineEdit(this);
    txtOut->setObjectName(QStringLiteral("txtOut"));
    ui::setGeometryTwips(txtOut, 3120, 1080, 4695, 315);
    launcher::linea(this, 0, 1560, 8055, 1560);
    Command1 = new QPushButton(QStringLiteral("Aceptar"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    ui::setGeometryTwips(Command1, 3120, 2040, 1575, 255);
    launcher::linea(this, 0, 0, 0, 2385, Qt::DashLine);
    launcher::linea(this, 8040, 0, 8040, 2385, Qt::DashLine);
    setTabOrder(txtINI, txtOut);
    setTabOrder(txtOut, Command1);

    // One set of handlers serves both boxes. The lambdas capture box by value because the loop
    // variable is gone by the time they run.
    for (QLineEdit* box : {txtINI, txtOut}) {
        ui::ControlEvents* ev = ui::events(box);
        connect(ev, &ui::ControlEvents::GotFocus, this,
                [box] { ui::setBackColor(box, ui::kFocusColor); });
        connect(ev, &ui::ControlEvents::LostFocus, this,
                [box] { ui::setBackColor(box, ui::kWhite); });
        // keyCode arrives by reference; setting it to 0 consumes the key before the focus moves or
        // the window closes.
        connect(ev, &ui::ControlEvents::KeyDown, this, [this, box](int& keyCode, int) {
            if (keyCode == ui::vbKeyReturn) {
                keyCode = 0;
                if (box == txtINI)
                    txtOut->setFocus();
                else
                    Command1_Click();
            } else if (keyCode == ui::vbKeyEscape) {
                keyCode = 0;
                Unload();
            }
        });
    }
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // The button needs its own key handler, as the loop above covers the text boxes only.
    connect(ui::events(Command1), &ui::ControlEvents::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == ui::vbKeyReturn) {
            keyCode = 0;
            Command1_Click();
        } else if (keyCode == ui::vbKeyEscape) {
            keyCode = 0;
            Unload();
        }
    });
}

void Configuracion::Form_Load() {
    Texto::CargarConfiguracion();
}

// Saving must come before Unload, because closing destroys the window together with what was typed
// in it.
void Configuracion::Command1_Click() {
    Texto::GuardarConfiguracion();
    Unload();
}
