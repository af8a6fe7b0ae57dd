/*
 * Edits entries 1 to 15 of the module's gv_OtrosElementos as one text. Form_Load joins them with
 * line breaks; the close button cuts the box into displayed lines, stores them and only then
 * unloads. The cut follows the wrapping on screen, so the box's font and width decide what is
 * kept.
 */
#include "mendrix/Frm_OtrosElementos.h"

#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <cmath>

#include "formkit/Controls.h"
#include "mendrix/Mod_Main.h"
#include "mendrix/Mod_PreImpresion.h"
#include "ui/Fonts.h"
#include "ui/MultiLineBox.h"
#include "ui/Twips.h"
#include "vb/Constants.h"

namespace mendrix {

Frm_OtrosElementos::Frm_OtrosElementos() {
    setObjectName(QStringLiteral("Frm_OtrosElementos"));
    setCaption(QStringLiteral("Otros Elementos"));
    setControlBox(false);
    setMinMaxButtons(false, false);
    setBorderStyle(FixedDialog);
    setShowInTaskbar(false);
    setStartUpPosition(CenterOwner);
    setClientSizeTwips(8520, 6225);
    forms::fuenteVentana(this);

    // A fixed font and a width of exactly kColumns characters: the lines kept are the lines
    // printed.
    Txt_OtrosElementos = new ui::MultiLineBox(this);
    Txt_OtrosElementos->setObjectName(QStringLiteral("Txt_OtrosElementos"));
    Txt_OtrosElementos->setFont(ui::vbFont(QStringLiteral("Courier"), 9.75));
    Txt_OtrosElementos->setMaxLength(1800);
    Txt_OtrosElementos->setWordWrap(true);
    // Always shown, so that the bar takes the same width however much text there is and the wrap
    // point does not move.
    Txt_OtrosElementos->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QFontMetricsF metrics(Txt_OtrosElementos->font());
    // Rounded up, since a fraction of a pixel too little would wrap a 70-character line early.
    const int textWidth = int(std::ceil(metrics.horizontalAdvance(QString(kColumns, u'M'))));
    const int chrome = 2 * Txt_OtrosElementos->frameWidth() +
                       int(std::ceil(2 * Txt_OtrosElementos->document()->documentMargin())) +
                       Txt_OtrosElementos->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
    Txt_OtrosElementos->setGeometry(ui::twipsToPx(15), ui::twipsToPx(45), textWidth + chrome,
                                    ui::twipsToPx(5595));

    Cmd_Cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    Cmd_Cerrar->setObjectName(QStringLiteral("Cmd_Cerrar"));
    ui::setGeometryTwips(Cmd_Cerrar, 6765, 5730, 1725, 405);
    connect(Cmd_Cerrar, &QPushButton::clicked, this, [this] {
        lp_GuardarLineas();
        Unload();
    });
}

void Frm_OtrosElementos::Form_Load() {
    const QStringList& lines = module().gv_OtrosElementos;
    QString text = lines.value(1);
    for (int i = 2; i <= 15; ++i)
        text += vb::vbCrLf + lines.value(i);
    Txt_OtrosElementos->setText(text);
}

void Frm_OtrosElementos::lp_GuardarLineas() {
    QStringList& lines = module().gv_OtrosElementos;
    for (int i = 1; i <= 15; ++i)
        lines[i] = lf_ObtenerLinea(Txt_OtrosElementos, i);
}

QString lf_ObtenerLinea(const ui::MultiLineBox* caja, int n) {
    if (n < 1)
        return QString();
    return lineasMostradas(caja).value(n - 1);
}

}  // namespace mendrix
