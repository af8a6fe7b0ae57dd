/*
 * Lets the clerk choose which pages of a certificate to print, working on the shared range that
 * rango() returns. EnviaImpresion sets that range to the pages there are and shows the window
 * modally. Form_Load copies the range into the boxes and their Tags. Accepting writes the checked
 * numbers back, and cancelling writes 0 and 0; the caller reads the result once the window has
 * closed.
 */
#include "caldoria/frmDsdHst.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "caldoria/Mod_ToDll.h"
#include "formkit/Controls.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/Tag.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Conversions.h"
#include "vb/VbError.h"

namespace caldoria {

using forms::caja;
using forms::etiqueta;

frmDsdHst::frmDsdHst() {
    setObjectName(QStringLiteral("frmDsdHst"));
    setCaption(QStringLiteral("Imprimir"));
    // Key preview lets Form_KeyDown see Enter and Esc while a box or a button has the focus.
    setKeyPreview(true);
    setBorderStyle(FixedSingle);
    // With no control box there is no close button in the title bar. Closing that way would leave
    // rango() at the full range offered, and the caller would print every page.
    setControlBox(false);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterScreen);
    setClientSizeTwips(3840, 2280);
    forms::fuenteVentana(this);
    ui::setBackColor(this, 0xFBEEDB);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(20, 20));
    ui::setGeometryTwips(picture, 120, 120, 360, 360);
    QLabel* title =
        etiqueta(this, QStringLiteral("Parametros de Impresión"), 600, 180, 3000, 270, "Label1");
    title->setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, true));
    QLabel* pages = etiqueta(this, QStringLiteral("Paginas"), 240, 960, 1080, 300, "Label2");
    pages->setFrameShape(QFrame::Box);
    pages->setAlignment(Qt::AlignCenter);
    // Each caption shares the left edge and width of the box under it; 1440 + 1080 = 2520, so the
    // two columns touch.
    for (auto [caption, name, left] :
         {std::tuple{"desde", "Label3", 1440}, std::tuple{"hasta", "Label4", 2520}}) {
        etiqueta(this, QString::fromLatin1(caption), left, 660, 1080, 240, name)
            ->setAlignment(Qt::AlignCenter);
    }
    txtDesde = caja(this, "txtDesde", 1440, 960, 1080, 300);
    txtHasta = caja(this, "txtHasta", 2520, 960, 1080, 300);
    txtDesde->setAlignment(Qt::AlignCenter);
    txtHasta->setAlignment(Qt::AlignCenter);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    ui::setGeometryTwips(cmdAceptar, 840, 1560, 1215, 375);
    Command2 = new QPushButton(QStringLiteral("Cancelar"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    ui::setGeometryTwips(Command2, 2160, 1560, 1215, 375);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmDsdHst::cmdAceptar_Click);
    connect(Command2, &QPushButton::clicked, this, &frmDsdHst::Command2_Click);
}

// The Tags keep the limits while the texts are edited. For five pages both hold 1 and 5, and a
// typed 9 in txtHasta is later refused against the 5.
void frmDsdHst::Form_Load() {
    const RangoPaginas& r = rango();
    txtDesde->setText(QString::number(r.PaginaDesde));
    ui::setTag(txtDesde, QString::number(r.PaginaDesde));
    txtHasta->setText(QString::number(r.PaginaHasta));
    ui::setTag(txtHasta, QString::number(r.PaginaHasta));
}

void frmDsdHst::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    // Aceptar is the window's default button, Cancelar its cancel button.
    if (keyCode == ui::vbKeyReturn) {
        keyCode = 0;
        cmdAceptar_Click();
    } else if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        Command2_Click();
    }
}

// Tests run from form to limits, and the first failure is the one reported. The numeric tests come
// first because Val reads text such as "abc" as 0. A refusal leaves rango() untouched and the
// window open.
bool frmDsdHst::Validar_Guardar() {
    try {
        const QString desde = txtDesde->text(), hasta = txtHasta->text();
        QString problem;
        if (!vb::IsNumeric(desde))
            problem = QStringLiteral("El campo DESDE debe tener un valor númerico");
        else if (!vb::IsNumeric(hasta))
            problem = QStringLiteral("El campo HASTA debe tener un valor númerico");
        else if (vb::Val(hasta) < vb::Val(desde))
            problem = QStringLiteral("El campo DESDE no puede ser mayor que HASTA");
        else if (vb::Val(ui::tag(txtDesde)) > vb::Val(desde))
            problem = QStringLiteral("El campo DESDE no puede ser menor a ") + ui::tag(txtDesde);
        else if (vb::Val(ui::tag(txtHasta)) < vb::Val(hasta))
            problem = QStringLiteral("El campo HASTA no puede ser mayor a ") + ui::tag(txtHasta);
        if (!problem.isEmpty()) {
            ui::MsgBox(problem, ui::vbExclamation);
            return false;
        }
        // CInt rounds a fraction, so 2.6 becomes page 3. The limits are whole numbers, so rounding
        // cannot carry a value past them.
        rango().PaginaDesde = qint16(vb::CInt(vb::Val(desde)));
        rango().PaginaHasta = qint16(vb::CInt(vb::Val(hasta)));
        return true;
    } catch (const vb::Error& e) {
        ui::MsgBox(e.description() + QStringLiteral("\r\n\r\n") + QString::number(e.number()),
                   ui::vbCritical);
        return false;
    }
}

void frmDsdHst::cmdAceptar_Click() {
    if (Validar_Guardar())
        Unload();
}

// 0 and 0 cannot be mistaken for a choice, because the lower limit offered is page 1.
void frmDsdHst::Command2_Click() {
    rango().PaginaDesde = 0;
    rango().PaginaHasta = 0;
    Unload();
}

}  // namespace caldoria
