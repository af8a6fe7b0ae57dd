/*
 * Shows the launcher's main window: a grid of categories on the left and, beside it, the forms of
 * the category chosen. Moving through the first grid loads the second from a text file named after
 * the current row, and Enter or a double click there launches the form. Key events are zeroed in
 * the connections and then dispatched by one method per grid. Form_Load prepares paths and grids
 * under an error trap, and only a clean result goes on to the configuration, the registry settings
 * and Main.
 */
#include "formularios/Form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include "formularios/Configuracion.h"
#include "formularios/ErrorBoxes.h"
#include "formularios/Formularios.h"
#include "formularios/Lanzamientos.h"
#include "formularios/Lineas.h"
#include "formularios/Texto.h"
#include "paths/Paths.h"
#include "ui/ControlEvents.h"
#include "ui/FlexGrid.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/VbError.h"

namespace {

QLabel* rotuloDeTecla(QWidget* parent, const QString& text, int left, int width) {
    auto* label = new QLabel(text, parent);
    label->setFont(ui::vbFont(QStringLiteral("MS Sans Serif"), 12));
    label->setAutoFillBackground(true);
    ui::setBackColor(label, 0xFFC0C0);
    ui::setGeometryTwips(label, left, 6720, width, 375);
    return label;
}

// The band's picture: the program's name on a sheet of forms.
QPixmap logotipo(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const int h = size.height();
    // Counts down so that the front sheet is painted last, over the others. Sheet 2 starts at (16,
    // 14) and sheet 0 at (6, 6).
    for (int i = 2; i >= 0; --i) {
        const QRectF sheet(6 + i * 5, 6 + i * 4, h * 0.55, h - 20);
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        p.setBrush(i == 0 ? QColor(0xC0, 0xC0, 0xFF) : QColor(0xE0, 0xE0, 0xE0));
        p.drawRect(sheet);
    }
    p.setPen(QColor(0x40, 0x40, 0x40));
    for (int y = 20; y < h - 20; y += 8)
        p.drawLine(QPointF(14, y), QPointF(6 + h * 0.5, y));
    p.setFont(ui::vbFont(QStringLiteral("Tahoma"), 11, true));
    // The text starts 24 pixels plus the sheet width from the left. The rearmost sheet ends at 16
    // plus that width, which leaves a gap of 8 pixels.
    p.drawText(QRect(int(h * 0.55) + 24, 0, size.width() - int(h * 0.55) - 24, h),
               Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Formularios"));
    return pixmap;
}

}  // namespace

Form1::Form1() {
    setObjectName(QStringLiteral("Form1"));
    setCaption(QStringLiteral("Formularios"));
    setBorderStyle(FixedSingle);
    setMinMaxButtons(true, false);
    setStartUpPosition(CenterScreen);
    setClientSizeTwips(12390, 7110);
    setAutoFillBackground(true);
    ui::setBackColor(this, 0xFFC0C0);
    setWindowIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView));

    launcher::banda(this, 0, 0, 12375, 1575, ui::kWhite);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    ui::setGeometryTwips(Picture1, 120, 120, 2295, 1095);
    // The picture is drawn to the label's size, so the geometry must be set first; the same holds
    // for Image1's icon size below.
    Picture1->setPixmap(logotipo(Picture1->size()));
    Image1 = new QPushButton(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFlat(true);
    Image1->setFocusPolicy(Qt::NoFocus);
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setToolTip(QStringLiteral("Configuracion"));
    ui::setGeometryTwips(Image1, 11520, 120, 615, 495);
    Image1->setIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogInfoView));
    Image1->setIconSize(Image1->size() - QSize(4, 4));
    launcher::banda(this, 0, 1560, 12375, 375, 0xE0E0E0);

    Grid1 = new ui::FlexGrid(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    ui::setGeometryTwips(Grid1, 3600, 2160, 2535, 1815);
    Line1 = launcher::linea(this, 3480, 2040, 3480, 3360);
    Line2 = launcher::linea(this, 6240, 2040, 6240, 4320);
    Grid2 = new ui::FlexGrid(this);
    Grid2->setObjectName(QStringLiteral("Grid2"));
    ui::setGeometryTwips(Grid2, 6480, 2160, 3615, 4095);
    Line3 = launcher::linea(this, 0, 6600, 12360, 6600);
    Label1 = rotuloDeTecla(this, QStringLiteral("[ESC] - Salir"), 120, 1455);
    Label2 = rotuloDeTecla(this, QStringLiteral("[F8] - Configuracion"), 2040, 2175);
    setTabOrder(Grid1, Grid2);

    for (ui::FlexGrid* grid : {Grid1, Grid2}) {
        grid->setFixedRows(0);
        grid->setRows(0);
        grid->horizontalHeader()->hide();
        grid->verticalHeader()->hide();
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    // Filling Grid1 can move its current cell; cargando_ keeps that from loading forms while
    // Form_Load is still running.
    connect(Grid1, &ui::FlexGrid::EnterCell, this, [this] {
        if (!cargando_)
            cargarFormulariosDelRubro();
    });
    // Covers a click on a row that is already current, where no cell change loads the list: an
    // empty Grid2 text is taken as a sign that nothing is loaded yet.
    connect(Grid1, &ui::FlexGrid::Click, this, [this] {
        if (Grid2->Text().isEmpty())
            cargarFormulariosDelRubro();
    });
    // The key is copied before being zeroed, so the grid does not handle it too while
    // ControlTeclasGrid1 still gets the real code. F9 is taken here only, Backspace in Grid2 only.
    connect(ui::events(Grid1), &ui::ControlEvents::KeyDown, this, [this](int& keyCode, int) {
        const int key = keyCode;
        if (key == ui::vbKeyReturn || key == ui::vbKeyEscape || key == ui::vbKeyF8 ||
            key == ui::vbKeyF9)
            keyCode = 0;
        ControlTeclasGrid1(key);
    });
    connect(ui::events(Grid2), &ui::ControlEvents::KeyDown, this, [this](int& keyCode, int) {
        const int key = keyCode;
        if (key == ui::vbKeyReturn || key == ui::vbKeyEscape || key == ui::vbKeyF8 ||
            key == ui::vbKeyBack)
            keyCode = 0;
        ControlTeclasGrid2(key);
    });
    // A double click goes through the Enter branch, so both launch in the same way.
    connect(Grid2, &ui::FlexGrid::DblClick, this, [this] { ControlTeclasGrid2(ui::vbKeyReturn); });
    connect(Image1, &QPushButton::clicked, this, [this] { mostrarConfiguracion(); });
}

void Form1::prepararGrillas() {
    Grid1->setColAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    Grid1->setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    for (ui::FlexGrid* grid : {Grid1, Grid2}) {
        grid->setCols(2);
        // Column 0 is a narrow fixed strip; the text the user selects is in column 1, made wider
        // in Grid2.
        grid->setFixedCols(1);
        grid->setColWidth(0, 50);
        grid->setColWidth(1, grid == Grid1 ? 2300 : 3000);
        grid->setShowGrid(false);  // the further setting switched off
        grid->setSelectionByRow(true);
    }
}

void Form1::Form_Load() {
    // Set before the trap and cleared after it on both outcomes, since a trapped error comes back
    // as false and not as an exception.
    cargando_ = true;
    // The work below does not advance step, so an error box from here ends in 0.
    int step = 0;
    const bool ok =
        launcher::trapProcedure(QStringLiteral("Form_Load"), launcher::Owner::Form1, step, [this] {
            rutaRubro =
                paths::join(Formularios::carpeta(), QStringLiteral("Forms/Carga/Rubros.txt"));
            // The trailing separator is needed because cargarFormulariosDelRubro simply appends
            // the name: a row reading Aduana gives Forms/Carga/Aduana.txt.
            rutaFormularios = paths::withTrailingSeparator(
                paths::join(Formularios::carpeta(), QStringLiteral("Forms/Carga")));
            prepararGrillas();
            Texto::CargarRubros(Grid1, rutaRubro);
            for (ui::FlexGrid* grid : {Grid1, Grid2}) {
                const QFont font =
                    ui::vbFont(QStringLiteral("Bookman Old Style"), grid == Grid1 ? 15 : 10);
                grid->setFont(font);
                // Row height follows the font, with 6 pixels to spare, so it has to be set again
                // if the font changes.
                grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 6);
            }
            Line2->setVisible(false);
        });
    cargando_ = false;
    // After a failure the window has no usable list, so focus, configuration, registry settings
    // and Main are all skipped.
    if (!ok)
        return;
    Grid1->setFocus();
    Texto::CargarConfiguracion();
    Formularios::LeerConfiguracionRegistro();
    Formularios::Main();
}

// Closing the window ends the whole program, by the same call that Esc makes in either grid.
void Form1::closeEvent(QCloseEvent* event) {
    event->accept();
    Formularios::TerminarPrograma();
}

// Reloads Grid2 from the file named after Grid1's current text, so Grid1 must already be on the
// wanted row. Line2 stays hidden until the first load.
void Form1::cargarFormulariosDelRubro() {
    Texto::CargarFormularios(Grid2, rutaFormularios + Grid1->Text() + QStringLiteral(".txt"));
    Line2->setVisible(true);
}

void Form1::mostrarConfiguracion() {
    // defaultInstance supplies the window, and vbModal keeps this one blocked until it is closed.
    ui::defaultInstance<Configuracion>().Show(ui::vbModal);
}

void Form1::iniciarConfiguracionDeDatos() {
    // The program is started first and this window minimised afterwards, so an exception from the
    // start leaves the launcher in view.
    Formularios::IniciarPrograma(QStringLiteral("Grendwall"), Formularios::carpetaConBarra());
    showMinimized();
}

void Form1::ControlTeclasGrid1(int keyCode) {
    switch (keyCode) {
        case ui::vbKeyReturn:
            // Focus moves before the list is reloaded, so Grid2 already has the keyboard when its
            // new rows arrive.
            Grid2->setFocus();
            Line2->setVisible(true);
            cargarFormulariosDelRubro();
            break;
        case ui::vbKeyEscape:
            Formularios::TerminarPrograma();
            break;
        case ui::vbKeyF8:
            mostrarConfiguracion();
            break;
        case ui::vbKeyF9:
            iniciarConfiguracionDeDatos();
            break;
        default:
            break;
    }
}

void Form1::ControlTeclasGrid2(int keyCode) {
    switch (keyCode) {
        case ui::vbKeyBack:
            Grid1->setFocus();
            break;
        case ui::vbKeyEscape:
            Formularios::TerminarPrograma();
            break;
        case ui::vbKeyF8:
            mostrarConfiguracion();
            break;
        case ui::vbKeyReturn:
            // Passes on the text of the current cell, so what is launched depends on the wording
            // in the category's file.
            frmMain::Lanzar(Grid2->Text());
            break;
        default:
            break;
    }
}
