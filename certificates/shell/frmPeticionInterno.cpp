/*
 * Asks for the name of a new certificate and has ConsultaFormularios start it. Each way of
 * accepting goes through Aceptar; what differs is whether the form closes afterwards: it does
 * after a click or Enter in the text box, and stays after Enter on the button. Esc closes without
 * accepting.
 */
#include "shell/frmPeticionInterno.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/ConsultaFormularios.h"
#include "shell/ErrorBox.h"
#include "shell/OwnKeys.h"
#include "ui/ControlEvents.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"

namespace {
const QString kNombre = QStringLiteral("frmPeticionInterno");
}

frmPeticionInterno::frmPeticionInterno() {
    setObjectName(kNombre);
    setCaption(QStringLiteral("Nueva Carga"));
    setBorderStyle(Sizable);
    setStartUpPosition(CenterScreen);
    ui::setBackColor(this, ui::kWhite);
    setClientSizeTwips(5565, 2040);
    // Claims Esc for this form, so that the main window's key poll does not act on it too.
    shell::setOwnKeys(this, {ui::vbKeyEscape});

    Label1 = new QLabel(QStringLiteral("Ingrese el nombre del interno"), this);
    Label1->setFont(ui::vbFont(QStringLiteral("Tahoma"), 11.25));
    ui::setGeometryTwips(Label1, 360, 360, 4695, 495);
    txtInterno = new QLineEdit(this);
    txtInterno->setObjectName(QStringLiteral("txtInterno"));
    ui::setGeometryTwips(txtInterno, 360, 1080, 4695, 375);
    Command1 = new QPushButton(QStringLiteral("Aceptar"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    ui::setGeometryTwips(Command1, 1920, 1560, 1575, 375);
    setTabOrder(txtInterno, Command1);

    connect(Command1, &QPushButton::clicked, this, [this] {
        Aceptar();
        Unload();
    });
    connect(ui::events(txtInterno), &ui::ControlEvents::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == ui::vbKeyReturn) {
            keyCode = 0;
            Aceptar();
            Unload();
        } else if (keyCode == ui::vbKeyEscape) {
            keyCode = 0;
            Unload();
        }
    });
    connect(ui::events(Command1), &ui::ControlEvents::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == ui::vbKeyReturn) {
            // Enter on the button accepts and keeps the dialog for the next name.
            keyCode = 0;
            Aceptar();
        } else if (keyCode == ui::vbKeyEscape) {
            keyCode = 0;
            Unload();
        }
    });
}

void frmPeticionInterno::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    // A focused box or button handles its keys itself, so the rest serves only a form with no
    // focused child. Enter then accepts and keeps the form open, as it does on the button.
    if (QWidget* focus = focusWidget(); focus && focus != this) {
        return;
    }
    if (keyCode == ui::vbKeyReturn) {
        Aceptar();
    } else if (keyCode == ui::vbKeyEscape) {
        Unload();
    }
}

void frmPeticionInterno::Aceptar() {
    // Ok_Click gets no argument, so the name has to be still in the box while it runs; the
    // clearing must come after.
    shell::trapped(QStringLiteral("Command1_Click"), shell::Place::Form, kNombre,
                   [] { ui::defaultInstance<ConsultaFormularios>().Ok_Click(); });
    txtInterno->clear();
}
