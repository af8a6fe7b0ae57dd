/*
 * Builds the fixed progress window and limits how often its bar moves. A step is stored first,
 * then shown at once if the last update is at least 16 ms old, or else left to a single-shot
 * timer. Both ways end in mostrarPendiente(), which restarts the clock, so a fast loop costs
 * little more than storing a number.
 */
#include "shell/BarraEspera.h"

#include <qdrawutil.h>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>

#include "ui/Twips.h"
#include "vb/DoEvents.h"

BarraEspera::BarraEspera() {
    setObjectName(QStringLiteral("BarraEspera"));
    setCaption(QString());
    // Shown without activating: the window that runs the task keeps the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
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

    pendiente_.setSingleShot(true);
    connect(&pendiente_, &QTimer::timeout, this, [this] { mostrarPendiente(); });
}

namespace {
constexpr int kMsPorCuadro = 16;
}

void BarraEspera::paintEvent(QPaintEvent* event) {
    Form::paintEvent(event);
    // Shown without activating, the window has no frame of its own: it draws the raised
    // border of a fixed dialog.
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), false);
}

void BarraEspera::Avanzar(int valor) {
    valorPendiente_ = valor;
    // The clock is invalid until the first update, so the first step is shown at once. A step 5 ms
    // after an update starts the timer for the remaining 11 ms; later steps in that time just
    // replace the stored value.
    if (cuadro_.isValid() && cuadro_.elapsed() < kMsPorCuadro) {
        if (!pendiente_.isActive()) {
            pendiente_.start(int(kMsPorCuadro - cuadro_.elapsed()));
        }
        return;
    }
    mostrarPendiente();
    vb::DoEvents();
}

void BarraEspera::mostrarPendiente() {
    // When a direct step gets here first, a timer still waiting is stopped so that it does not
    // show the same value again.
    pendiente_.stop();
    cuadro_.start();
    Barra->setValue(valorPendiente_);
}
