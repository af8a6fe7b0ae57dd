/*
 * Shows the dialog in which the user picks a printer and a paper type before a print, and stores
 * the choice for the calling program. The constructor builds the controls; Form_Load then fills
 * the printer list and applies the program's stored settings. Choosing a list line changes the
 * current printer at once, while the paper is stored only by Continuar_Click. Both ways out report
 * through state_: impresionCancelada tells whether to go on, and tipoPapel holds the paper. Mouse
 * and keyboard end in the same two click methods.
 */
#include "quillan2/Frm_PrintConfig.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>

#include "printing/Printer.h"
#include "printing/Printers.h"
#include "quillan2/LibraryState.h"
#include "quillan2/PrinterSettings.h"
#include "quillan2/Version.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"

namespace quillan2 {

namespace {

// Colours are written blue, green, red: 0xC00000 is a dark blue and 0x0000FF a pure red.
// ui::vbColor turns them into Qt colours.
constexpr quint32 kBackColor = 0xC0E0FF;
constexpr quint32 kButtonColor = 0xE0E0E0;
constexpr quint32 kHoverColor = 0xC0FFC0;
constexpr quint32 kPressedColor = 0x00FF00;
constexpr quint32 kPrinterColor = 0xC00000;
constexpr quint32 kNoPrinterColor = 0x0000FF;

const QString kNoPrinter = QStringLiteral("(No se detecto una impresora disponible)");

void fill(QFrame* frame, quint32 bgr) {
    // A new style sheet replaces the whole of the old one, so the border has to be repeated with
    // each change of colour.
    frame->setStyleSheet(QStringLiteral("QFrame { background-color: %1; border: 1px solid black; }")
                             .arg(ui::vbColor(bgr).name()));
}

// The installed faces that stand in for the design's fonts can run wider than it planned:
// a control never cuts its own text.
void widenToText(QWidget* widget) {
    // The widget only grows, and only to the right: its left edge and height stay, and a box wider
    // than its text keeps the planned width.
    const QSize hint = widget->sizeHint();
    if (hint.width() > widget->width())
        widget->resize(hint.width(), widget->height());
}

QIcon standardIcon(QStyle::StandardPixmap which) {
    return QApplication::style()->standardIcon(which);
}

}  // namespace

Frm_PrintConfig::Frm_PrintConfig(LibraryState& state) : state_(state) {
    setObjectName(QStringLiteral("Frm_PrintConfig"));
    setBorderStyle(BorderNone);
    setClientSizeTwips(6330, 4695);
    setStartUpPosition(CenterScreen);
    // Form_KeyDown handles Enter and Escape for the whole dialog, so the form has to get keys
    // while one of its controls has the focus.
    setKeyPreview(true);
    // Without tracking, Qt reports moves only while a button is held, and mouseMoveEvent could not
    // take the hover colour off the buttons.
    setMouseTracking(true);
    ui::setBackColor(this, kBackColor);
    setAutoFillBackground(true);
    setFont(ui::vbFont(QStringLiteral("Tahoma"), 8.25, true));

    // Each call to shape() puts the new frame at the bottom of the stack, so the white header lies
    // under these two frames. They set a border and no background, and the header shows through.
    QFrame* outer = shape(QStringLiteral("Shape3"), 15, 15, 6300, 4665);
    outer->setStyleSheet(QStringLiteral("QFrame { border: 3px solid white; }"));
    QFrame* inner = shape(QStringLiteral("Shape2"), 15, 15, 6270, 4620);
    inner->setStyleSheet(QStringLiteral("QFrame { border: 3px solid black; }"));
    QFrame* header = shape(QStringLiteral("Shape1"), 30, 30, 6255, 945);
    header->setStyleSheet(
        QStringLiteral("QFrame { background-color: white; border: 2px solid black; }"));

    QLabel* title =
        label(QStringLiteral("Label1"), QStringLiteral("Configuracion de Impresion"), 390, 285);
    title->setFont(ui::vbFont(QStringLiteral("Tahoma"), 12, true));
    // label() measured the text in the form's font; the larger font needs a new measure or the
    // title would be cut.
    title->adjustSize();

    auto icon = [this](const QString& name, QStyle::StandardPixmap which, int left, int top) {
        auto* image = new QLabel(this);
        image->setObjectName(name);
        // 240 twips are a sixth of an inch, which makes 16 pixels at 96 dpi.
        image->setPixmap(standardIcon(which).pixmap(ui::twipsToPx(240)));
        ui::setGeometryTwips(image, left, top, 240, 240);
        return image;
    };
    icon(QStringLiteral("Image1"), QStyle::SP_FileDialogDetailedView, 5250, 150);
    label(QStringLiteral("Label5"), QStringLiteral("Aplicacion:"), 420, 660, 945, 255);
    lblAppCalled_ = label(QStringLiteral("Lbl_AppCalled"),
                          QStringLiteral("(No se especificó el origen)"), 1410, 660);
    ui::setForeColor(lblAppCalled_, 0x008000);
    // The wide fixed box ends at 375 + 5610 = 5985 twips. Form_Load puts a longer text in without
    // resizing, and right alignment keeps it against that edge.
    lblVersion_ =
        label(QStringLiteral("Lbl_Version"), QStringLiteral("Version 0.0.0"), 375, 675, 5610, 255);
    lblVersion_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label(QStringLiteral("Label3"), QStringLiteral("IMPRESORA ACTUAL:"), 180, 1215);
    icon(QStringLiteral("Image2"), QStyle::SP_ComputerIcon, 165, 1620);
    lblActualPrinter_ = label(QStringLiteral("Lbl_ActualPrinter"), kNoPrinter, 750, 1725);
    ui::setForeColor(lblActualPrinter_, kNoPrinterColor);
    label(QStringLiteral("Label4"), QStringLiteral("IMPRESORAS DIPONIBLES:"), 180, 2280);
    icon(QStringLiteral("Image3"), QStyle::SP_DirIcon, 165, 2580);

    cbxPrinterList_ = new QComboBox(this);
    cbxPrinterList_->setObjectName(QStringLiteral("cbx_PrinterList"));
    cbxPrinterList_->setEditable(false);
    cbxPrinterList_->setFont(QApplication::font());
    cbxPrinterList_->setToolTip(QStringLiteral("Haga Click si desea seleccionar otra impresora"));
    ui::setGeometryTwips(cbxPrinterList_, 720, 2700, 5415, 315);
    // The signal comes for changes made by code as well as by the user. loading_ silences it while
    // the list is being filled.
    connect(cbxPrinterList_, &QComboBox::currentIndexChanged, this,
            [this] { cbx_PrinterList_Click(); });

    label(QStringLiteral("Label2"), QStringLiteral("TIPO DE HOJA"), 180, 3240);
    auto* group = new QButtonGroup(this);
    auto option = [this, group](const QString& name, const QString& text, int top) {
        auto* button = new QRadioButton(text, this);
        button->setObjectName(name);
        // The group alone keeps the three options exclusive. None is checked at first, and
        // Continuar_Click allows for that state.
        button->setAutoExclusive(false);
        ui::setBackColor(button, kBackColor);
        ui::setGeometryTwips(button, 300, top, 795, 195);
        widenToText(button);
        group->addButton(button);
        return button;
    };
    optCarta_ = option(QStringLiteral("Opt_Carta"), QStringLiteral("Carta"), 3660);
    optA4_ = option(QStringLiteral("Opt_A4"), QStringLiteral("A4"), 3960);
    optOficio_ = option(QStringLiteral("Opt_Oficio"), QStringLiteral("Oficio"), 4260);
    group->setExclusive(true);

    // The frame is the visible button and the label over it takes the mouse. The label sits 90
    // twips in on both sides: 2040 + 90 = 2130, and 1695 - 180 = 1515.
    shaCancelar_ = shape(QStringLiteral("Sha_CmdCancelar"), 2040, 3900, 1695, 495);
    fill(shaCancelar_, kButtonColor);
    lblCancelar_ =
        label(QStringLiteral("Lbl_Cancelar"), QStringLiteral("Cancelar"), 2130, 4035, 1515, 270);
    lblCancelar_->setToolTip(QStringLiteral("Cancela la impresion del trabajo."));
    shaContinuar_ = shape(QStringLiteral("Sha_CmdContinuar"), 4200, 3900, 1695, 495);
    fill(shaContinuar_, kButtonColor);
    lblContinuar_ =
        label(QStringLiteral("Lbl_Continuar"), QStringLiteral("Continuar"), 4275, 4035, 1545, 270);
    lblContinuar_->setToolTip(
        QStringLiteral("Usa la configuracion actual para imprimir el trabajo."));
    for (QLabel* button : {lblCancelar_, lblContinuar_}) {
        button->setFont(ui::vbFont(QStringLiteral("Tahoma"), 9, true));
        button->setAlignment(Qt::AlignCenter);
        // Tracking lets the hover colour follow a move with no button held, and the event filter
        // brings the labels' events to this form, since a QLabel has no click of its own.
        button->setMouseTracking(true);
        button->installEventFilter(this);
        button->raise();
    }
    for (const QString& hidden : {QStringLiteral("Image4"), QStringLiteral("Image5")}) {
        auto* image = new QLabel(this);
        image->setObjectName(hidden);
        image->hide();
    }
    // The two buttons are drawn labels; they take the focus in turn so the dialog is usable
    // from the keyboard alone (Enter or the space bar presses the focused one).
    for (QLabel* button : {lblCancelar_, lblContinuar_}) {
        // A QLabel takes no focus by default. Form_KeyDown finds the pressed button by its focus,
        // so both labels need this, and the dotted border shows which one has it.
        button->setFocusPolicy(Qt::StrongFocus);
        button->setStyleSheet(QStringLiteral("QLabel:focus { border: 1px dotted black; }"));
    }
    // Each call places its second widget after its first, so the chain has to be built from front
    // to back.
    setTabOrder(cbxPrinterList_, optCarta_);
    setTabOrder(optCarta_, optA4_);
    setTabOrder(optA4_, optOficio_);
    setTabOrder(optOficio_, lblCancelar_);
    setTabOrder(lblCancelar_, lblContinuar_);
}

QLabel* Frm_PrintConfig::label(const QString& name, const QString& text, int left, int top,
                               int width, int height) {
    auto* created = new QLabel(text, this);
    created->setObjectName(name);
    created->setAttribute(Qt::WA_TranslucentBackground);
    // A negative width asks for a label sized to its text. The pixel size Qt measured is turned
    // back into twips so that the same geometry call can place it.
    if (width < 0) {
        created->adjustSize();
        ui::setGeometryTwips(created, left, top, ui::pxToTwips(created->width()),
                             ui::pxToTwips(created->height()));
    } else {
        ui::setGeometryTwips(created, left, top, width, height);
        widenToText(created);
    }
    return created;
}

QFrame* Frm_PrintConfig::shape(const QString& name, int left, int top, int width, int height) {
    auto* frame = new QFrame(this);
    frame->setObjectName(name);
    // Mouse events pass through the frame to what lies beneath, so a frame doesn't keep moves from
    // the form, which resets the button colours on them.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui::setGeometryTwips(frame, left, top, width, height);
    frame->lower();
    return frame;
}

void Frm_PrintConfig::Form_Load() {
    lblVersion_->setText(QStringLiteral("Quillan2 - Version: ") + kVersionMajorMinorRevision);
    // Filling the list changes its index several times. The flag holds the handler back until the
    // list is complete, and it is then called once by hand.
    loading_ = true;
    LlenarListaImpresoras();
    loading_ = false;
    cbx_PrinterList_Click();
    if (!printing::CurrentPrinter().deviceName().isEmpty()) {
        showCurrentPrinter();
        // The current printer is selected first and the program's stored one after it, so the
        // stored one wins when the list has it. If it doesn't, the first selection stands.
        selectListLine(printing::CurrentPrinter().deviceName());
        CargarConfiguracionPrograma(state_.programaActual);
    } else {
        lblActualPrinter_->setText(kNoPrinter);
        ui::setForeColor(lblActualPrinter_, kNoPrinterColor);
        lblActualPrinter_->adjustSize();
    }
    cbxPrinterList_->setFocus();
}

void Frm_PrintConfig::LlenarListaImpresoras() {
    cbxPrinterList_->clear();
    const QList<printing::PrinterInfo> installed = printing::Printers();
    if (installed.isEmpty()) {
        cbxPrinterList_->addItem(QStringLiteral(
            "(No se detectaron impresoras, verifique la configuración de las mismas)"));
    } else {
        cbxPrinterList_->addItem(
            QStringLiteral("(Haga click aqui para seleccionar una impresora de la lista)"));
        for (const printing::PrinterInfo& info : installed)
            cbxPrinterList_->addItem(info.deviceName);
    }
    cbxPrinterList_->setCurrentIndex(0);
}

void Frm_PrintConfig::selectListLine(const QString& text) {
    const int index = cbxPrinterList_->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A name that is not in the list, such as that of a printer since removed, changes nothing.
    if (index < 0)
        return;
    // Setting the index it already has makes the combo box send no signal, so the handler is
    // called directly to apply the line.
    if (index == cbxPrinterList_->currentIndex())
        cbx_PrinterList_Click();
    else
        cbxPrinterList_->setCurrentIndex(index);
}

void Frm_PrintConfig::CargarConfiguracionPrograma(const QString& program) {
    QString printer;
    QString paper;
    printer_settings::GetPrinterINICFG(state_, program, printer, paper);
    lblAppCalled_->setText(program);
    lblAppCalled_->adjustSize();
    // The printer comes before the paper because checkPrintersPaper reads the paper of whichever
    // printer is current by then.
    selectListLine(printer);
    // The names are compared exactly, in capitals. An unknown, non-empty name checks no option.
    if (paper == QLatin1String("CARTA"))
        optCarta_->setChecked(true);
    else if (paper == QLatin1String("A4"))
        optA4_->setChecked(true);
    else if (paper == QLatin1String("OFICIO"))
        optOficio_->setChecked(true);
    else if (paper.isEmpty())
        checkPrintersPaper();
}

void Frm_PrintConfig::checkPrintersPaper() {
    // With no choice stored yet (a program's first print), Continuar would store an empty
    // paper type and be refused: the dialog starts on the paper the printer holds.
    constexpr int kLetter = 1;
    constexpr int kLegal = 5;
    switch (printing::CurrentPrinter().paperSize()) {
        case kLetter:
            optCarta_->setChecked(true);
            break;
        case kLegal:
            optOficio_->setChecked(true);
            break;
        // Every size other than Letter and Legal starts on A4, so a printer set to A3 does too.
        default:
            optA4_->setChecked(true);
            break;
    }
}

void Frm_PrintConfig::showCurrentPrinter() {
    // The name is read back from the current printer and not from the list, so the label shows the
    // printer in use even when the list stands on its message line.
    const QString device = printing::CurrentPrinter().deviceName();
    if (device.isEmpty()) {
        lblActualPrinter_->setText(kNoPrinter);
        ui::setForeColor(lblActualPrinter_, kNoPrinterColor);
    } else {
        lblActualPrinter_->setText(device);
        ui::setForeColor(lblActualPrinter_, kPrinterColor);
    }
    lblActualPrinter_->adjustSize();
}

void Frm_PrintConfig::cbx_PrinterList_Click() {
    if (loading_)
        return;
    // When there is no current printer the list line is not applied, and the label goes on saying
    // that none was found.
    if (!printing::CurrentPrinter().deviceName().isEmpty())
        printing::SetCurrentPrinter(cbxPrinterList_->currentText());
    showCurrentPrinter();
}

void Frm_PrintConfig::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    // Setting keyCode to 0 marks the key as used, so that it does nothing more in the focused
    // control.
    if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        Cancelar_Click();
    } else if (keyCode == ui::vbKeyReturn ||
               (keyCode == ui::vbKeySpace && focusWidget() == lblContinuar_)) {
        keyCode = 0;
        if (focusWidget() == lblCancelar_)
            Cancelar_Click();
        else
            Continuar_Click();
    } else if (keyCode == ui::vbKeySpace && focusWidget() == lblCancelar_) {
        keyCode = 0;
        Cancelar_Click();
    }
}

void Frm_PrintConfig::Cancelar_Click() {
    // The caller learns of the cancelling from this flag. A printer already picked in the list
    // stays the current one, as nothing here sets the former one back.
    state_.impresionCancelada = true;
    Unload();
}

void Frm_PrintConfig::Continuar_Click() {
    // With no printer installed the print is marked as cancelled, nothing is stored and the dialog
    // stays open.
    if (printing::Printers().isEmpty()) {
        state_.impresionCancelada = true;
        return;
    }
    // With the list's first line (no printer) chosen, the printer shown as current is the
    // one the user continues with.
    printing::SetCurrentPrinter(cbxPrinterList_->currentText());
    state_.impresionCancelada = false;
    // paperType stays empty when no option is checked. tipoPapel then keeps its earlier value, so
    // the name is looked up only after an option has set it: with A4 checked, tipoPapel becomes 2
    // and that number gives the name to store.
    QString paperType;
    if (optCarta_->isChecked())
        state_.tipoPapel = 1;
    else if (optA4_->isChecked())
        state_.tipoPapel = 2;
    else if (optOficio_->isChecked())
        state_.tipoPapel = 3;
    if (optCarta_->isChecked() || optA4_->isChecked() || optOficio_->isChecked())
        paperType = printer_settings::paperTypeName(state_.tipoPapel);
    // The stored name comes from the current printer, so the list's message line can't be saved as
    // a printer.
    printer_settings::SetPrinterINICFGPROG(state_, state_.programaActual,
                                           printing::CurrentPrinter().deviceName(), paperType);
    Unload();
}

bool Frm_PrintConfig::eventFilter(QObject* watched, QEvent* event) {
    // Finds the frame that belongs to the label under the mouse. Events of any other object go to
    // the base class untouched.
    QFrame* shapeOf = watched == lblCancelar_    ? shaCancelar_
                      : watched == lblContinuar_ ? shaContinuar_
                                                 : nullptr;
    if (!shapeOf)
        return ui::Form::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::Enter:
            fill(shapeOf, kHoverColor);
            break;
        case QEvent::MouseButtonPress:
            fill(shapeOf, kPressedColor);
            break;
        // The click counts on release, and only for the left button. Returning true ends the event
        // here, because the click method may already have unloaded the form.
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                if (watched == lblCancelar_)
                    Cancelar_Click();
                else
                    Continuar_Click();
                return true;
            }
            break;
        default:
            break;
    }
    return ui::Form::eventFilter(watched, event);
}

void Frm_PrintConfig::mouseMoveEvent(QMouseEvent* event) {
    // A move that reaches the form itself is over neither label, so both buttons go back to their
    // resting colour. The event filter has no case for leaving a label and relies on this.
    fill(shaCancelar_, kButtonColor);
    fill(shaContinuar_, kButtonColor);
    ui::Form::mouseMoveEvent(event);
}

}  // namespace quillan2
