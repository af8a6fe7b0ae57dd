/*
 * Shows the header template laid out at a width picked with a scroll bar. Each move of the bar
 * stores the width in module() and calls mostrar, which rebuilds the shared certificate lines from
 * the ini text and copies them to the box. Since both the width and the lines are shared, looking
 * at this window changes what later layout code finds there.
 */
#include "mineria/Frm_PreviewDebugPages.h"

#include <QLabel>
#include <QScrollBar>

#include "formkit/Controls.h"
#include "formkit/ErrorTrap.h"
#include "mineria/Mod_Main.h"
#include "mineria/ParagraphLayout.h"
#include "ui/Fonts.h"
#include "ui/MultiLineBox.h"
#include "ui/Twips.h"
#include "vb/Constants.h"

namespace mineria {

Frm_PreviewDebugPages::Frm_PreviewDebugPages() {
    setObjectName(QStringLiteral("Frm_PreviewDebugPages"));
    setCaption(QString());
    setBorderStyle(FixedDialog);
    setControlBox(false);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterOwner);
    setKeyPreview(true);
    setClientSizeTwips(14400, 7200);
    forms::fuenteVentana(this);
    Txt_Preview = new ui::MultiLineBox(this);
    Txt_Preview->setObjectName(QStringLiteral("Txt_Preview"));
    Txt_Preview->setFont(ui::vbFont(QStringLiteral("Courier New"), 9.75));
    // Wrapping by the box would hide where the layout itself breaks a line.
    Txt_Preview->setWordWrap(false);
    Txt_Preview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Txt_Preview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui::setGeometryTwips(Txt_Preview, 0, 0, 14400, 6600);
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setRange(0, 150);
    ui::setGeometryTwips(HScroll1, 0, 6660, 12960, 255);
    Label1 = forms::etiqueta(this, QString(), 13080, 6660, 1200, 255, "Label1");
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        Label1->setText(QString::number(value));
        // Stored before mostrar, which takes the width from module() and not from the bar.
        module().Columnas = value;
        mostrar();
    });
}

void Frm_PreviewDebugPages::Form_Load() {
    // Setting the bar would otherwise run the handler. The bar stops at 150, so a running width of
    // 200 would be overwritten with 150 merely by opening the window.
    const QSignalBlocker quiet(HScroll1);
    HScroll1->setValue(module().Columnas);
    mostrar();
}

void Frm_PreviewDebugPages::mostrar() {
    forms::trapErrors(QStringLiteral(" Frm_PreviewDebugPages [Form_Load] "), [&] {
        // Cleared first, so an error further down leaves an empty box and not the text of the
        // previous width.
        Txt_Preview->setText(QString());
        ModuleState& m = module();
        // Starts over with one empty entry, so paragraphs do not pile up from one move to the
        // next. That entry is also printed below, as a blank first line.
        m.TextoCertificado = QStringList(QString());
        AgregarParrafo(leerIni(QStringLiteral("Data"), QStringLiteral("Encabezado")), m.Columnas,
                       QString());
        QString text;
        for (const QString& line : m.TextoCertificado)
            text += line + vb::vbCrLf;
        Txt_Preview->setText(text);
    });
}

void Frm_PreviewDebugPages::Form_KeyPress(int& keyAscii) {
    // 27 is the Escape character; this event carries character codes, not key codes.
    if (keyAscii != 27)
        return;
    keyAscii = 0;
    Unload();
}

}  // namespace mineria
