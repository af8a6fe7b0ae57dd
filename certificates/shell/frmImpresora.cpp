/*
 * Asks for the print options in a modal window and hands them back as a plain OpcionesImpresion.
 * Pedir drives it all: it builds a fresh form, fills the page range, restores what a cancelled
 * dialog showed, waits for the end, reads the controls through opciones and unloads the form. The
 * buttons only hide the form and set Activo and Cancelado, so the controls can still be read
 * afterwards. The last page allowed travels in the tag of PagHasta, which both range checks read,
 * so it must be set before either runs.
 */
#include "shell/frmImpresora.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>

#include <cmath>
#include <optional>

#include "printing/Printers.h"
#include "ui/ControlEvents.h"
#include "ui/Fonts.h"
#include "ui/ImageCombo.h"
#include "ui/MsgBox.h"
#include "ui/Tag.h"
#include "ui/Twips.h"
#include "vb/Conversions.h"
#include "vb/DoEvents.h"

namespace {

const QString kCaption = QStringLiteral("Cuadro de Dialogo");

// With a width the label takes the given box; with w left at 0 it is sized to its text, and h is
// ignored. The size is taken in the font of that moment, so a caller that changes the font has to
// size the label again, as marco does.
QLabel* etiqueta(QWidget* parent, const QString& text, int l, int t, int w = 0, int h = 0,
                 quint32 colour = ui::kWhite) {
    auto* label = new QLabel(text, parent);
    ui::setForeColor(label, colour);
    if (w > 0) {
        ui::setGeometryTwips(label, l, t, w, h);
    } else {
        label->adjustSize();
        label->move(ui::twipsToPx(l), ui::twipsToPx(t));
    }
    return label;
}

// A whole page number between 1 and `last`, or 0.
int paginaEntera(const QString& text, double last) {
    const double v = vb::Val(text);
    // 0 can stand for a refusal because pages start at 1: with last 5, 3 gives 3, while 2.5, 0 and
    // 7 give 0. The bound is checked before the conversion to int, so the number fits.
    if (v < 1 || v != std::floor(v) || v > last) {
        return 0;
    }
    return int(v);
}

// What a cancelled dialog was left showing: the next print starts from it, as the dialog
// (only hidden by a cancel) would show it again. A print done forgets it.
struct Recordado {
    QString impresora;
    int copias, izquierdo, superior, derecho, inferior;
};
// Kept outside the form because Pedir unloads the instance after each print; it lasts as long as
// the program. Callers get the stored value itself, so assigning to the result changes what the
// next dialog starts from.
std::optional<Recordado>& recordado() {
    static std::optional<Recordado> value;
    return value;
}

}  // namespace

frmImpresora::frmImpresora() {
    setObjectName(QStringLiteral("frmImpresora"));
    setCaption(kCaption);
    setBorderStyle(FixedDialog);
    setStartUpPosition(CenterScreen);
    setMinMaxButtons(false, false);
    setClientSizeTwips(8070, 5625);
    ui::setBackColor(this, 0x404040);
    setFont(ui::vbFont(QStringLiteral("MS Sans Serif"), 8.25, true));

    // The caption is a sibling of the frame, not its child: made later, it lies on top, and its
    // filled background hides the stretch of border it crosses. For the printer frame at 570, 990
    // it lands at 735, 885.
    const auto marco = [this](const QString& caption, int l, int t, int w, int h) {
        auto* frame = new QFrame(this);
        frame->setFrameShape(QFrame::Box);
        frame->setStyleSheet(QStringLiteral("QFrame { border: 1px solid #FF8000; }"));
        ui::setGeometryTwips(frame, l, t, w, h);
        QLabel* c = etiqueta(this, caption, l + 165, t - 105, 0, 0, 0x80FFFF);
        c->setFont(ui::vbFont(QStringLiteral("Verdana"), 8.25));
        c->setAutoFillBackground(true);
        ui::setBackColor(c, 0x404040);
        c->adjustSize();
    };
    marco(QStringLiteral(" Impresora "), 570, 990, 6930, 1410);
    marco(QStringLiteral(" Páginas "), 570, 2640, 3645, 1035);
    marco(QStringLiteral(" Orientación del Papel"), 4395, 2625, 3105, 1050);
    marco(QStringLiteral(" Margenes "), 570, 3885, 6930, 1470);

    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(40, 40));
    ui::setGeometryTwips(icon, 150, 30, 780, 780);
    QLabel* title =
        etiqueta(this, QStringLiteral("Configuración de Impresora"), 3930, 0, 3930, 375);
    title->setFont(ui::vbFont(QStringLiteral("Verdana"), 11, true));

    Ok = new QPushButton(QStringLiteral("&Aceptar"), this);
    Ok->setObjectName(QStringLiteral("Ok"));
    ui::setGeometryTwips(Ok, 5745, 435, 1035, 270);
    Cancela = new QPushButton(QStringLiteral("&Cancelar"), this);
    Cancela->setObjectName(QStringLiteral("Cancela"));
    ui::setGeometryTwips(Cancela, 6885, 435, 1035, 270);

    etiqueta(this, QStringLiteral("Impresora"), 1065, 1290, 915, 195);
    cmbImpre = new ui::ImageCombo(this);
    cmbImpre->setObjectName(QStringLiteral("cmbImpre"));
    ui::setGeometryTwips(cmbImpre, 2265, 1215, 4680, 330);

    // `box` refers to a member of the form, which is filled here. The slider holds the value that
    // opciones reads; the box merely mirrors it, so it takes neither typing nor focus. Its
    // starting text 1 has to match the slider by hand, as the connection comes last.
    const auto deslizador = [this](const QString& name, int l, int t, int w, QLineEdit*& box,
                                   int bl) {
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(name);
        slider->setRange(1, 10);
        slider->setValue(1);
        ui::setGeometryTwips(slider, l, t, w, 300);
        box = new QLineEdit(QStringLiteral("1"), this);
        box->setReadOnly(true);
        box->setFrame(false);
        box->setAlignment(Qt::AlignCenter);
        box->setFocusPolicy(Qt::NoFocus);
        ui::setGeometryTwips(box, bl, t, 510, 300);
        QLineEdit* shown = box;
        connect(slider, &QSlider::valueChanged, shown,
                [shown](int v) { shown->setText(QString::number(v)); });
        return slider;
    };
    etiqueta(this, QStringLiteral(" Cantidad de Cópias "), 2250, 1875, 1815, 195);
    sldCopias = deslizador(QStringLiteral("sldCopias"), 4305, 1830, 2115, pnlcopias, 6435);
    sldCopias->setToolTip(QStringLiteral("Cantidad de Copias"));

    etiqueta(this, QStringLiteral("Desde"), 1005, 3105, 540, 195);
    etiqueta(this, QStringLiteral("Hasta"), 2715, 3120, 480, 195);
    const auto pagina = [this](const QString& name, int l, int t) {
        auto* box = new QLineEdit(this);
        box->setObjectName(name);
        box->setFont(ui::vbFont(QStringLiteral("Courier New"), 9));
        ui::setBackColor(box, 0xFFE1C4);
        ui::setGeometryTwips(box, l, t, 555, 330);
        return box;
    };
    PagDesde = pagina(QStringLiteral("PagDesde"), 1620, 3045);
    PagHasta = pagina(QStringLiteral("PagHasta"), 3300, 3060);

    auto* vertical = new QRadioButton(QStringLiteral("Vertical"), this);
    auto* horizontal = new QRadioButton(QStringLiteral("Horizontal"), this);
    for (QRadioButton* o : {vertical, horizontal}) {
        ui::setForeColor(o, ui::kWhite);
        // The caption is white on the dark panel, but the mark of the chosen orientation is
        // drawn in the text colour inside a white circle: it keeps the dark one, or it vanishes.
        QPalette mark = o->palette();
        mark.setColor(QPalette::Text, QApplication::palette(o).color(QPalette::Text));
        o->setPalette(mark);
    }
    ui::setGeometryTwips(vertical, 5880, 2940, 1230, 225);
    ui::setGeometryTwips(horizontal, 5880, 3285, 1230, 225);
    vertical->setChecked(true);
    opt.add(0, vertical);
    opt.add(1, horizontal);
    imgVer = new QLabel(this);
    imgVer->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(32, 40));
    ui::setGeometryTwips(imgVer, 4905, 2805, 555, 720);
    imgHor = new QLabel(this);
    imgHor->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(40, 32));
    ui::setGeometryTwips(imgHor, 4800, 2850, 705, 570);
    imgHor->setVisible(false);
    // Both buttons share one parent, so Qt makes them exclusive and choosing Vertical switches
    // Horizontal off: this one signal covers both changes. It does not fire for the starting
    // state, hence the setVisible(false) above.
    connect(horizontal, &QRadioButton::toggled, this, [this](bool on) {
        imgHor->setVisible(on);
        imgVer->setVisible(!on);
    });

    etiqueta(this, QStringLiteral("Izq."), 855, 4245);
    sldIzq = deslizador(QStringLiteral("sldIzq"), 1230, 4230, 2115, pnlIzq, 3360);
    etiqueta(this, QStringLiteral("Sup."), 4170, 4245);
    sldSup = deslizador(QStringLiteral("sldSup"), 4635, 4230, 2115, pnlSup, 6765);
    etiqueta(this, QStringLiteral("Der."), 795, 4905);
    sldDer = deslizador(QStringLiteral("sldDer"), 1230, 4875, 2130, pnlDer, 3375);
    etiqueta(this, QStringLiteral("Inf."), 4245, 4905);
    sldInf = deslizador(QStringLiteral("sldInf"), 4635, 4845, 2130, pnlInf, 6780);

    connect(Ok, &QPushButton::clicked, this, [this] { Aceptar_Click(); });
    connect(Cancela, &QPushButton::clicked, this, [this] { Cancelar_Click(); });
    connect(ui::events(PagDesde), &ui::ControlEvents::Validate, this,
            [this](bool& cancel) { cancel = !validarDesde(); });
    connect(ui::events(PagHasta), &ui::ControlEvents::Validate, this,
            [this](bool& cancel) { cancel = !validarHasta(); });
}

void frmImpresora::Form_Load() {
    // Activo holds Pedir's wait open until a button or the unload clears it. Cancelado starts true
    // so that an end other than Aceptar_Click counts as a cancel.
    Activo = true;
    Cancelado = true;
    for (const printing::PrinterInfo& p : printing::Printers()) {
        cmbImpre->addItemWithTag(p.deviceName, p.deviceName,
                                 style()->standardIcon(QStyle::SP_ComputerIcon));
    }
    // The box shows the printer that prints when nothing is chosen, never an empty choice.
    cmbImpre->setCurrentIndex(cmbImpre->findText(printing::DefaultPrinter().deviceName));
}

void frmImpresora::Form_Unload(bool& cancel) {
    Q_UNUSED(cancel);
    // Both buttons clear Activo before the form is unloaded, so an accepted print stays accepted
    // here. Activo still true means the window was closed some other way, which counts as a
    // cancel.
    if (Activo) {
        Activo = false;
        Cancelado = true;
    }
}

void frmImpresora::reducir() {
    setClientSizeTwips(8070, 3015);
    // The new height ends at 3015, above the page boxes at 3045 and 3060 and the margin sliders;
    // disabling keeps Tab from reaching them. A disabled page box also passes its check, so
    // Aceptar_Click works with the range Pedir filled in.
    for (QWidget* w : {static_cast<QWidget*>(PagDesde), static_cast<QWidget*>(PagHasta),
                       static_cast<QWidget*>(sldIzq), static_cast<QWidget*>(sldSup),
                       static_cast<QWidget*>(sldDer), static_cast<QWidget*>(sldInf),
                       static_cast<QWidget*>(opt(1))}) {
        w->setEnabled(false);
    }
}

bool frmImpresora::validarDesde() {
    if (!PagDesde->isEnabled()) {
        return true;
    }
    const double last = vb::Val(ui::tag(PagHasta));
    const int desde = paginaEntera(PagDesde->text(), last);
    const int hasta = paginaEntera(PagHasta->text(), last);
    // An unusable Hasta does not count against this box, since validarHasta reports it. With 5
    // pages, Desde 3 passes against Hasta 4 or 0 and fails against Hasta 2, which puts Desde back
    // to 1.
    if (desde != 0 && (hasta == 0 || desde <= hasta)) {
        return true;
    }
    ui::MsgBox(QStringLiteral("Debe especificar un número de página valido"), ui::vbExclamation,
               kCaption);
    PagDesde->setText(QStringLiteral("1"));
    PagDesde->setFocus();
    return false;
}

bool frmImpresora::validarHasta() {
    if (!PagHasta->isEnabled()) {
        return true;
    }
    const QString last = ui::tag(PagHasta);
    // A number past the end is lowered to the last page without a message: 9 of 5 pages becomes 5.
    // Zero, a fraction or a page before Desde is refused further down, and the box goes back to
    // the last page.
    if (vb::Val(PagHasta->text()) > vb::Val(last)) {
        PagHasta->setText(last);
    }
    const int hasta = paginaEntera(PagHasta->text(), vb::Val(last));
    const double desde = vb::Val(PagDesde->text());
    if (hasta != 0 && desde <= hasta) {
        return true;
    }
    ui::MsgBox(QStringLiteral("Debe especificar un número de página valido"), ui::vbExclamation,
               kCaption);
    PagHasta->setText(last);
    PagHasta->setFocus();
    return false;
}

void frmImpresora::Aceptar_Click() {
    // An access key accepts without leaving the page box: the range is checked all the same.
    if (!validarDesde() || !validarHasta()) {
        return;
    }
    Hide();
    Ok->setEnabled(false);
    Activo = false;
    Cancelado = false;
}

void frmImpresora::Cancelar_Click() {
    Hide();
    Activo = false;
    Cancelado = true;
}

// The page numbers are whole and in order only once Aceptar_Click has checked them; after a cancel
// the boxes may hold whatever was typed, so look at cancelado first.
OpcionesImpresion frmImpresora::opciones() const {
    OpcionesImpresion o;
    o.cancelado = Cancelado;
    o.impresora = cmbImpre->currentText();
    o.copias = sldCopias->value();
    o.izquierdo = sldIzq->value();
    o.superior = sldSup->value();
    o.derecho = sldDer->value();
    o.inferior = sldInf->value();
    o.desde = int(vb::Val(PagDesde->text()));
    o.hasta = int(vb::Val(PagHasta->text()));
    return o;
}

OpcionesImpresion frmImpresora::Pedir(int ultimaPagina, bool soloImpresoraYCopias) {
    // Every print starts from the design state: whatever an earlier print left (a reduced
    // form, a disabled Aceptar) goes with the old instance.
    ui::unload<frmImpresora>();
    // A QPointer, because the form may be destroyed while Pedir waits; it then turns null instead
    // of dangling.
    QPointer<frmImpresora> dialog = &ui::defaultInstance<frmImpresora>();
    const QString last = QString::number(std::max(1, ultimaPagina));
    dialog->PagDesde->setText(QStringLiteral("1"));
    dialog->PagHasta->setText(last);
    ui::setTag(dialog->PagHasta, last);
    if (soloImpresoraYCopias) {
        dialog->reducir();
    }
    if (const std::optional<Recordado>& r = recordado()) {
        // A remembered printer that is no longer listed leaves the choice as it was. The sliders
        // pass their values on to the number boxes through valueChanged. The page range is not
        // restored, as it depends on the document.
        if (const int i = dialog->cmbImpre->findText(r->impresora); i >= 0) {
            dialog->cmbImpre->setCurrentIndex(i);
        }
        dialog->sldCopias->setValue(r->copias);
        dialog->sldIzq->setValue(r->izquierdo);
        dialog->sldSup->setValue(r->superior);
        dialog->sldDer->setValue(r->derecho);
        dialog->sldInf->setValue(r->inferior);
    }
    dialog->Show(ui::vbModal);
    while (dialog && dialog->Activo && dialog->isVisible()) {
        vb::DoEvents();
    }
    OpcionesImpresion result;
    // A form that is already gone leaves result at its defaults, with cancelado true, so the
    // caller sees a cancel.
    const bool leido = dialog;
    if (leido) {
        result = dialog->opciones();
    }
    ui::unload<frmImpresora>();
    // Three outcomes: a cancel that could be read is remembered, a print clears the memory, and a
    // cancel whose form was gone leaves the memory untouched, as result then holds only defaults.
    if (result.cancelado && leido) {
        recordado() = Recordado{result.impresora, result.copias,  result.izquierdo,
                                result.superior,  result.derecho, result.inferior};
    } else if (!result.cancelado) {
        recordado().reset();
    }
    if (result.cancelado) {
        ui::MsgBox(QStringLiteral("Impreción Cancelada."), ui::vbInformation);
    }
    return result;
}
