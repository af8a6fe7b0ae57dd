/*
 * Holds the drawing boxes of the on-screen slip and a button that prepares them for calibration. A
 * click reads the stored configuration, draws the form from it and only then opens Form1 modally,
 * so the order of the three calls matters. The constructor only creates the controls and draws
 * nothing.
 */
#include "ostrabe/Frm_PrintPrev.h"

#include <QLabel>
#include <QPushButton>

#include "formkit/Controls.h"
#include "formkit/ErrorTrap.h"
#include "ostrabe/Form1.h"
#include "ostrabe/Mod_Render.h"
#include "ostrabe/PictureBox.h"
#include "ui/Twips.h"

namespace ostrabe {

Frm_PrintPrev::Frm_PrintPrev() {
    setObjectName(QStringLiteral("Frm_PrintPrev"));
    setCaption(QStringLiteral("Print Preview"));
    setClientSizeTwips(11400, 9000);
    forms::fuenteVentana(this);
    Pct_Edit = new PictureBox(this);
    Pct_Edit->setObjectName(QStringLiteral("Pct_Edit"));
    Pct_Text = new PictureBox(this);
    Pct_Text->setObjectName(QStringLiteral("Pct_Text"));
    Pct_Text->hide();
    Img_Preview = new QLabel(this);
    Img_Preview->setObjectName(QStringLiteral("Img_Preview"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Command1 = new QPushButton(QStringLiteral("Command1"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    ui::setGeometryTwips(Command1, 9600, 8400, 1215, 375);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void Frm_PrintPrev::Command1_Click() {
    // An error in one step is shown under this label and skips the rest, so the calibration window
    // does not open after a failed read or drawing.
    forms::trapErrors(QStringLiteral(" Frm_PrintPrev[Command1_click] "), [] {
        // The calibration window shows the drawing as it stands: the positions stored now.
        TraerConfig();
        qint16 numero = 1;
        CrearFormulario(numero);
        ui::defaultInstance<Form1>().Show(ui::vbModal);
    });
}

}  // namespace ostrabe
