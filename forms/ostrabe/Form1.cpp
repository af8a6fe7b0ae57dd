/*
 * Lets the clerk move a field of the slip by pointing at its drawing. Picture1 shows a copy of the
 * hidden preview's image inside the smaller Picture2, and the scroll bars slide it. While armed_
 * is set, pointer movements fill the two position boxes; a click or a second press of the button
 * clears it and runs guardarYRedibujar, which stores the position, reads the configuration again,
 * redraws the slip and reloads this window. Printing goes through a one-bit file that is also
 * shown on screen, and closes the window afterwards.
 */
#include "ostrabe/Form1.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <optional>

#include "formkit/Consultas.h"
#include "formkit/Controls.h"
#include "formkit/ErrorTrap.h"
#include "ostrabe/Frm_Preview.h"
#include "ostrabe/Frm_PrintPrev.h"
#include "ostrabe/Mod_BmpOneBit.h"
#include "ostrabe/Mod_Main.h"
#include "ostrabe/Mod_Render.h"
#include "ostrabe/PictureBox.h"
#include "paths/Paths.h"
#include "printing/Printer.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/Timer.h"
#include "ui/Twips.h"
#include "vb/Conversions.h"
#include "vb/DoEvents.h"
#include "vb/Locale.h"
#include "vb/TypedNumber.h"

namespace ostrabe {

namespace {

// The drawing's width on paper, in millimetres.
constexpr double kAnchoImpreso = 176;

QString lugarForm1(const char* procedure) {
    return QStringLiteral(" Form1[%1] ").arg(QLatin1String(procedure));
}

// A position as the boxes show it: hundredths of a millimetre, the clerk's decimal separator.
QString posicion(double mm) {
    // 12.347 mm rounds to 1235 hundredths and reads "12.35", or "12,35" where the comma is the
    // separator. These texts are later read back with typedNumber, hence the clerk's own
    // separator.
    return QString::number(qRound(mm * 100) / 100.0, 'f', 2).replace(u'.', vb::decimalSeparator());
}

QPushButton* botonCalibracion(QWidget* parent, const char* name, const QString& caption, int top,
                              int height = 375) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    ui::setGeometryTwips(button, 8880, top, 2910, height);
    return button;
}

QScrollBar* barra(QWidget* parent, const char* name, Qt::Orientation orientation) {
    auto* bar = new QScrollBar(orientation, parent);
    bar->setObjectName(QString::fromLatin1(name));
    // The value is a percentage of the hidden part of the drawing, so the range holds for any
    // image size.
    bar->setRange(0, 100);
    return bar;
}

}  // namespace

Form1::Form1() {
    setObjectName(QStringLiteral("Form1"));
    setCaption(QStringLiteral("Scrolling Picture"));
    setBorderStyle(FixedSingle);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterScreen);
    setClientSizeTwips(11910, 8985);
    forms::fuenteVentana(this);

    // A viewport: the drawing slides under it, moved by the window's own scroll bars.
    auto* viewport = new QAbstractScrollArea(this);
    viewport->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui::setBackColor(viewport->viewport(), 0x0000FF);
    Picture2 = viewport;
    Picture2->setObjectName(QStringLiteral("Picture2"));
    ui::setGeometryTwips(Picture2, 60, 60, 8504, 8504);
    // As a child of Picture2 the drawing is clipped by it, and its position counts from the corner
    // of Picture2; tp and lft rely on that.
    Picture1 = new PictureBox(Picture2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    VScroll1 = barra(this, "VScroll1", Qt::Vertical);
    ui::setGeometryTwips(VScroll1, 8564, 60, 255, 8504);
    HScroll1 = barra(this, "HScroll1", Qt::Horizontal);
    ui::setGeometryTwips(HScroll1, 60, 8564, 8504, 255);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    ui::setGeometryTwips(Combo1, 8880, 60, 2910, 315);
    forms::etiqueta(this, QStringLiteral("Coordenada X     Coordenada Y"), 8880, 540, 2910, 240);
    Text1 = forms::caja(this, "Text1", 8880, 780, 1395, 315);
    Text2 = forms::caja(this, "Text2", 10395, 780, 1395, 315);
    forms::etiqueta(this, QStringLiteral("XPos (mm)"), 8880, 1260, 1020, 240);
    lbl_Xpos = forms::etiqueta(this, QString(), 9960, 1260, 1830, 240, "lbl_Xpos");
    forms::etiqueta(this, QStringLiteral("YPos (mm)"), 8880, 1560, 1020, 240);
    lbl_Ypos = forms::etiqueta(this, QString(), 9960, 1560, 1830, 240, "lbl_Ypos");
    Cmb_Calibrar = botonCalibracion(this, "Cmb_Calibrar", QStringLiteral("Calibrar"), 2040, 495);
    Cmb_Calibrar->setFont(ui::vbFont(QStringLiteral("Tahoma"), 9.75, true));
    Cmb_Print = botonCalibracion(this, "Cmb_Print", QStringLiteral("Imprimir"), 2640);
    Cmb_Cerrar = botonCalibracion(this, "Cmb_Cerrar", QStringLiteral("Cerrar"), 3120);

    connect(Picture1, &PictureBox::mouseMoved, this, [this](QPoint at) { Picture1_MouseMove(at); });
    connect(Picture1, &PictureBox::clicked, this, [this] { Picture1_Click(); });
    // activated comes only from the clerk's own choice, so refilling the list in LoadFormData does
    // not overwrite the position boxes.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Cmb_Calibrar, &QPushButton::clicked, this, [this] { Cmb_Calibrar_Click(); });
    connect(Cmb_Print, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(Cmb_Cerrar, &QPushButton::clicked, this, [this] { Unload(); });
    // A change of value comes from the arrows, the track and the dragged thumb alike.
    connect(VScroll1, &QScrollBar::valueChanged, this,
            [this] { forms::trapErrors(lugarForm1("Vscroll1_Change"), [this] { tp(); }); });
    connect(HScroll1, &QScrollBar::valueChanged, this,
            [this] { forms::trapErrors(lugarForm1("Hscroll1_Change"), [this] { lft(); }); });
}

void Form1::Form_Load() {
    forms::trapErrors(lugarForm1("Form_Load"), [this] { LoadFormData(); });
}

void Form1::LoadFormData() {
    forms::trapErrors(lugarForm1("LoadFormData"), [this] {
        // Any reload disarms the pointer, so a fresh drawing does not take a position until the
        // clerk arms it again.
        armed_ = false;
        // The list holds each field once, however often the drawing is refreshed.
        const QString chosen = Combo1->currentText();
        Combo1->clear();
        const QVector<CampoConfig>& list = camposConfig();
        // Entry 0 is skipped, here and in Combo1_Click; the two loops must agree on where the
        // fields start.
        for (int i = 1; i < list.size(); ++i)
            Combo1->addItem(list.at(i).Campo);
        // No field is chosen until the clerk chooses one.
        Combo1->setCurrentIndex(chosen.isEmpty() ? -1 : Combo1->findText(chosen));
        Picture1->move(0, 0);
        Picture1->setImage(ui::defaultInstance<Frm_PrintPrev>().Pct_Edit->image());
        // The new image may differ in size, so both offsets are worked out again from where the
        // scroll bars stand.
        tp();
        lft();
    });
}

// Pixels are divided by the pixels per millimetre: with 800 pixels for 200 mm there are 4 to the
// millimetre, and pixel 100 reads 25 mm. The labels follow the pointer at all times, the boxes
// only while armed, so a typed position is kept once disarmed.
void Form1::Picture1_MouseMove(QPoint at) {
    forms::trapErrors(lugarForm1("Picture1_MouseMove"), [&] {
        // The pointer reads in the drawing's own measure, so that a field stored from a click
        // is drawn where the click was.
        const QString x = posicion(at.x() / (Picture1->width() / kAnchoBoleta));
        const QString y = posicion(at.y() / (Picture1->height() / kAltoBoleta));
        lbl_Xpos->setText(x);
        lbl_Ypos->setText(y);
        if (armed_) {
            Text1->setText(x);
            Text2->setText(y);
        }
    });
}

void Form1::Combo1_Click() {
    forms::trapErrors(lugarForm1("Combo1_Click"), [this] {
        const QVector<CampoConfig>& list = camposConfig();
        // The search runs on after a match, so if a name occurs twice the last entry's position is
        // the one shown.
        for (int i = 1; i < list.size(); ++i) {
            if (list.at(i).Campo != Combo1->currentText())
                continue;
            Text1->setText(posicion(list.at(i).ValorX));
            Text2->setText(posicion(list.at(i).ValorY));
        }
    });
}

// The first press only arms. The second stores what the boxes hold, which allows a position typed
// by keyboard, as long as the pointer does not cross the drawing before the press and replace it.
void Form1::Cmb_Calibrar_Click() {
    forms::trapErrors(lugarForm1("Cmb_calibrar_click"), [this] {
        armed_ = !armed_;
        if (!armed_)
            guardarYRedibujar();
    });
}

// The click brings no position of its own: what is stored is what the last pointer movement wrote
// into the boxes.
void Form1::Picture1_Click() {
    forms::trapErrors(lugarForm1("Picture1_Click"), [this] {
        if (!armed_)
            return;
        // Cleared before storing, so later pointer movements leave the boxes alone even if the
        // position is refused.
        armed_ = false;
        guardarYRedibujar();
    });
}

void Form1::guardarYRedibujar() {
    const std::optional<double> x = vb::typedNumber(Text1->text());
    const std::optional<double> y = vb::typedNumber(Text2->text());
    // Both numbers are checked before the database is touched. After the message the boxes keep
    // their text, but the pointer is already disarmed and "Calibrar" must be pressed again.
    if (!x || !y) {
        ui::MsgBox(QStringLiteral("Las coordenadas deben ser numeros en milimetros"),
                   ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Calibrar"));
        return;
    }
    GuardarCalibrado(Combo1->currentText(), *x, *y);
    // The drawing shows what is stored, whether or not this position was.
    TraerConfig();
    qint16 numero = 1;
    // The slip is drawn after the configuration is read and before LoadFormData copies the image;
    // in another order the window would show the old place.
    CrearFormulario(numero);
    LoadFormData();
}

// The result starts as false and turns true only when a row was changed, so an error caught by the
// trap also answers false.
bool Form1::GuardarCalibrado(const QString& campo, double x, double y) {
    bool stored = false;
    forms::trapErrors(lugarForm1("GuardarCalibrado"), [&] {
        // The values fill the question marks in order, which is why the name is given twice: once
        // to be set and once to find the row.
        const qint32 rows =
            ejecutar(QStringLiteral(
                         "UPDATE FormConfig SET Campo = ?, ValorX = ?, ValorY = ? WHERE Campo = ?"),
                     {campo, x, y, campo});
        if (rows > 0) {
            stored = true;
            vb::DoEvents();
            // This leaves only the lambda; the method itself goes on to answer the result.
            return;
        }
        ui::MsgBox(QStringLiteral("No se encontro el campo \"") + campo +
                       QStringLiteral("\", la posicion no fue guardada"),
                   ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Calibrar"));
    });
    return stored;
}

// With a drawing 1000 high in a frame of 600, 400 are hidden, and a bar at 25 moves the drawing to
// -100. A drawing that fits has nothing hidden and stays at the top. Multiplying before dividing
// keeps the whole-number result from dropping to zero.
void Form1::tp() {
    forms::trapErrors(lugarForm1("tp"), [this] {
        const int hidden = qMax(0, Picture1->height() - Picture2->height());
        Picture1->move(Picture1->x(), -(VScroll1->value() * hidden / 100));
    });
}

// The same for the horizontal bar; each of the two keeps the other's coordinate.
void Form1::lft() {
    forms::trapErrors(lugarForm1("lft"), [this] {
        const int hidden = qMax(0, Picture1->width() - Picture2->width());
        Picture1->move(-(HScroll1->value() * hidden / 100), Picture1->y());
    });
}

void Form1::Imprimir() {
    // The status window is loaded only to log the line when no print run has it open: its
    // timer would print the entry window's slip, so it never starts, and the window goes
    // again afterwards, leaving the next print run a fresh one.
    forms::trapErrors(QStringLiteral(" Frm_PrintPreview[Imprimir] "), [this] { imprimirDibujo(); });
}

void Form1::imprimirDibujo() {
    // Asked before defaultInstance, which would load the window and make the answer true every
    // time.
    const bool statusOpen = ui::isLoaded<Frm_Preview>();
    printing::Printer& printer = printing::CurrentPrinter();
    printing::SetCurrentPrinter(module().printerName);
    // The status line has its own handler, so that a vb::Error in it is shown but does not stop
    // the print.
    try {
        Frm_Preview& status = ui::defaultInstance<Frm_Preview>();
        if (!statusOpen)
            status.Timer1->setEnabled(false);
        status.AgregaStatus(QStringLiteral("Imprimiendo en ") + printer.deviceName());
    } catch (const vb::Error& e) {
        forms::mostrarError(e.description(), QStringLiteral(" Frm_Preview[AgregaStatus] "));
    }
    const QString file =
        paths::ownFolder(QStringLiteral("Ostrabe")) + QStringLiteral("/preprint.crn");
    SaveNewBMP(Picture1, file, 1);
    // The saved file is loaded back, so screen and paper show the same one-bit picture. BmpMain
    // reads this file too.
    Picture1->loadPicture(file);
    printer.setScaleMode(printing::Printer::Millimetres);
    // Centres the drawing across the printable width: with 210 mm, (210 - 176) / 2 puts its left
    // edge at 17 mm.
    printer.setCurrentX(vb::CInt((vb::CInt(printer.scaleWidth()) - kAnchoImpreso) / 2));
    // Across the same 176 mm, at the drawing's own proportions.
    const double alto = kAnchoImpreso * Picture1->height() / qMax(1, Picture1->width());
    // For a drawing of 800 by 1000 pixels the height comes to 220 mm; the lower bound of 1 on the
    // width avoids a division by zero.
    printer.paintPicture(file, printer.currentX(), 0, kAnchoImpreso, alto);
    printer.endDoc();
    if (!statusOpen)
        ui::unload<Frm_Preview>();
    Unload();
}

}  // namespace ostrabe
