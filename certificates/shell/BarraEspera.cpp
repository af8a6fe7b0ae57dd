#include "shell/BarraEspera.h"

#include <QLabel>
#include <QProgressBar>
#include <QStyle>

#include "ui/Twips.h"
#include "vb/DoEvents.h"

BarraEspera::BarraEspera() {
    setObjectName(QStringLiteral("BarraEspera"));
    setCaption(QString());
    setBorderStyle(FixedDialog);
    setControlBox(false);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterScreen);
    setShowInTaskbar(false);
    ui::setBackColor(this, ui::kWhite);
    setClientSizeTwips(4245, 795);

    Image1 = new QLabel(this);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    ui::setGeometryTwips(Image1, 60, 45, 720, 720);
    lbl = new QLabel(QStringLiteral("Por favor espere..."), this);
    lbl->setObjectName(QStringLiteral("lbl"));
    ui::setGeometryTwips(lbl, 855, 120, 3255, 255);
    Barra = new QProgressBar(this);
    Barra->setObjectName(QStringLiteral("Barra"));
    Barra->setRange(0, 100);
    Barra->setValue(0);
    Barra->setTextVisible(false);
    ui::setGeometryTwips(Barra, 840, 480, 3135, 135);
}

void BarraEspera::Form_Activate() {
    // Drawn before the caller goes on with its work.
    vb::DoEvents();
    vb::DoEvents();
}
