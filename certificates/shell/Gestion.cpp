/*
 * Shows a grid of chambers and, to its right, two grids of certificate types that share one place,
 * so that one of them is visible at a time. The frame window first calls formatearGrilla on each
 * grid, which sets up the column the captions go into, and then llenarMenu, which fills them. From
 * then on the caption in the chamber grid's current cell decides, through mostrarCamara, which
 * type grid shows. Enter or a double click on a type turns its caption into a number, puts that in
 * ModIni::gTipo and opens the list window.
 */
#include "shell/Gestion.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include "shell/CertificateTypes.h"
#include "shell/ConsultaFormularios.h"
#include "shell/ErrorBox.h"
#include "shell/ModIni.h"
#include "shell/OwnKeys.h"
#include "shell/Startup.h"
#include "shell/Windows.h"
#include "ui/ControlEvents.h"
#include "ui/FlexGrid.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"

namespace {

// Both must equal the chamber captions in the menu table letter for letter, accents included,
// because mostrarCamara compares whole texts.
const QString kComercio = QStringLiteral("Cámara de Comercio");
const QString kExportadores = QStringLiteral("Cámara de Exportadores");

// The line is a filled rectangle at least 15 twips thick. For Line1, x1 and x2 are both 1980, so
// the width of 0 becomes 15 while the height is 2520 - 1320 = 1200.
QFrame* linea(QWidget* parent, int x1, int y1, int x2, int y2) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    ui::setBackColor(line, 0x000000);
    ui::setGeometryTwips(line, x1, y1, std::max(15, x2 - x1), std::max(15, y2 - y1));
    return line;
}

QFrame* banda(QWidget* parent, int left, int top, int width, int height, quint32 colour) {
    auto* band = new QFrame(parent);
    band->setAutoFillBackground(true);
    ui::setBackColor(band, colour);
    ui::setGeometryTwips(band, left, top, width, height);
    return band;
}

}  // namespace

Gestion::Gestion() {
    setObjectName(QStringLiteral("Gestion"));
    setMdiChild(true);
    setBorderStyle(BorderNone);
    setControlBox(false);
    setMinMaxButtons(false, false);
    ui::setBackColor(this, 0xFFC0C0);
    // Escape is claimed here because the grids handle it themselves. Otherwise the frame's key
    // timer would act on the same press and send its own shortcuts.
    shell::setOwnKeys(this, {ui::vbKeyEscape});

    // The white band ends at 735 and the grey one starts at 720. The grey one, created later, lies
    // on top, so no gap can show between them.
    banda(this, 0, 0, 15000, 735, ui::kWhite);
    banda(this, 0, 720, 15000, 375, 0xC0C0C0);
    Label1 = new QLabel(QStringLiteral("Certificados de origen"), this);
    Label1->setFont(ui::vbFont(QStringLiteral("Tahoma"), 14.25, true));
    ui::setForeColor(Label1, 0x404040);
    // Sized to its text: the window ends before a wider label would.
    Label1->adjustSize();
    Label1->move(ui::twipsToPx(8880), ui::twipsToPx(240));

    Line1 = linea(this, 1980, 1320, 1980, 2520);
    Line3 = linea(this, 1980, 1320, 10260, 1320);
    Line2 = linea(this, 5940, 1320, 5940, 3480);
    Line4 = linea(this, 0, 8085, 15000, 8085);

    const auto makeGrid = [this](const QString& name, int left, int width) {
        auto* grid = new ui::FlexGrid(this);
        grid->setObjectName(name);
        ui::setGeometryTwips(grid, left, 1440, width, 6495);
        return grid;
    };
    gridCamaras = makeGrid(QStringLiteral("gridCamaras"), 2040, 3735);
    // Both type grids get the same rectangle, so whoever shows one must hide the other.
    gridComercio = makeGrid(QStringLiteral("gridComercio"), 6000, 4095);
    gridExportadores = makeGrid(QStringLiteral("gridExportadores"), 6000, 4095);
    gridComercio->setVisible(false);

    Cancela = new QPushButton(QStringLiteral("&Salir"), this);
    Cancela->setObjectName(QStringLiteral("Cancela"));
    ui::setGeometryTwips(Cancela, 10560, 8640, 1035, 270);

    const QString me = QStringLiteral("Gestion");
    // Moving through the chambers swaps the type grid but leaves the focus here, so the arrow keys
    // can go on. Enter passes true and moves the focus across.
    connect(gridCamaras, &ui::FlexGrid::EnterCell, this, [this] { mostrarCamara(false); });
    connect(gridCamaras, &ui::FlexGrid::DblClick, this, [this] { mostrarCamara(false); });
    connect(gridComercio, &ui::FlexGrid::DblClick, this, [this, me] {
        shell::trapped(QStringLiteral("gridComercio_DblClick"), shell::Place::Form, me,
                       [this] { CargarFormulariosComercio(); });
    });
    connect(gridExportadores, &ui::FlexGrid::DblClick, this, [this, me] {
        shell::trapped(QStringLiteral("gridExportadores_DblClick"), shell::Place::Form, me,
                       [this] { CargarformulariosExportadores(); });
    });
    connect(ui::events(gridCamaras), &ui::ControlEvents::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == ui::vbKeyReturn) {
            mostrarCamara(true);
        } else if (keyCode == ui::vbKeyEscape) {
            ModIni::TerminarPrograma();
        }
    });
    // One handler serves both grids. The grid pointer is captured by value because the loop
    // variable is gone when a key arrives, and the object name set in makeGrid gives the procedure
    // name, such as gridComercio_KeyDown.
    for (ui::FlexGrid* grid : {gridComercio, gridExportadores}) {
        connect(ui::events(grid), &ui::ControlEvents::KeyDown, this,
                [this, grid, me](int& keyCode, int) {
                    if (keyCode == ui::vbKeyReturn) {
                        shell::trapped(QStringLiteral("%1_KeyDown").arg(grid->objectName()),
                                       shell::Place::Form, me, [this, grid] {
                                           if (grid == gridComercio) {
                                               CargarFormulariosComercio();
                                           } else {
                                               CargarformulariosExportadores();
                                           }
                                       });
                    } else if (keyCode == ui::vbKeyBack) {
                        gridCamaras->setFocus();
                    } else if (keyCode == ui::vbKeyEscape) {
                        ModIni::TerminarPrograma();
                    }
                });
    }
}

void Gestion::Form_Load() {
    shell::ubicarEnMDI(this);
}

// Call this once for each grid. It takes the palette it finds as the focused look and adds a pair
// of focus handlers, so a second call on an unfocused grid would take the pale look for the
// focused one.
void Gestion::formatearGrilla(ui::FlexGrid* grid) {
    grid->setFixedRows(0);
    grid->setFixedCols(1);
    grid->setCols(2);
    // Cells that were title cells before keep the title colour: the captions go on white.
    for (int r = 0; r < grid->Rows(); ++r) {
        // A cell never written has no item. The invalid variant removes the cell's own colour
        // instead of setting another.
        if (QTableWidgetItem* cell = grid->item(r, 1)) {
            cell->setData(Qt::BackgroundRole, QVariant());
        }
    }
    grid->setColAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->setShowGrid(false);
    grid->setColWidth(0, 50);
    grid->setColWidth(1, 3500);
    QFont font = ui::vbFont(
        grid == gridCamaras ? QStringLiteral("Tahoma") : QStringLiteral("MS Sans Serif"), 15);
    grid->setFont(font);
    // Row height follows the font: one 24 pixels high gives rows of 32.
    grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 8);
    grid->setSelectionByRow(true);
    // Only the grid the keys go to shows its row highlighted: two highlighted rows would not
    // tell the clerk which grid Enter acts on.
    const QPalette withFocus = grid->palette();
    QPalette withoutFocus = withFocus;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        withoutFocus.setColor(group, QPalette::Highlight, withFocus.color(group, QPalette::Base));
        withoutFocus.setColor(group, QPalette::HighlightedText,
                              withFocus.color(group, QPalette::Text));
    }
    // The focus handlers report only later changes, so the look for the present state is set here.
    grid->setPalette(grid->hasFocus() ? withFocus : withoutFocus);
    connect(ui::events(grid), &ui::ControlEvents::GotFocus, grid,
            [grid, withFocus] { grid->setPalette(withFocus); });
    connect(ui::events(grid), &ui::ControlEvents::LostFocus, grid,
            [grid, withoutFocus] { grid->setPalette(withoutFocus); });
}

void Gestion::llenarMenu(db::Recordset& menu) {
    int camaras = 0;
    int comercio = 0;
    int exportadores = 0;
    // The grid always keeps one row more than it has captions: the first caption makes two rows
    // and goes into row 0. That empty last row has no type, and tipoComercio and tipoExportadores
    // give 0 for it.
    const auto agregar = [](ui::FlexGrid* grid, int& c, const QString& texto) {
        ++c;
        grid->setRows(c + 1);
        grid->setTextMatrix(c - 1, 1, texto);
    };
    menu.moveFirst();
    while (!menu.eof()) {
        const QString i = menu.value(0).toString();
        const QString s = menu.value(1).toString();
        const QString t = menu.value(2).toString();
        const bool camara = i == QLatin1String("R0") || i == QLatin1String("R1");
        // Chambers are tested first because the branches below look at the item alone. R1 with
        // sub-item 1 is a chamber, R1 with 2 is a Comercio type, R0 with 2 an Exportadores type,
        // and other items are passed over.
        if ((s == QLatin1String("0") || s == QLatin1String("1")) && camara) {
            agregar(gridCamaras, camaras, t);
        } else if (i == QLatin1String("R1")) {
            agregar(gridComercio, comercio, t);
        } else if (i == QLatin1String("R0")) {
            agregar(gridExportadores, exportadores, t);
        }
        menu.moveNext();
    }
    // Each grid starts on its first caption, so Enter, Enter opens the first type.
    for (ui::FlexGrid* grid : {gridComercio, gridExportadores, gridCamaras}) {
        // The chamber grid comes last, so if its move enters a cell the type grids already stand
        // on their first rows.
        if (grid->Rows() > 0) {
            grid->setRow(0);
        }
    }
    // The types shown are those of the chamber the first grid stands on, whether or not
    // moving to its first row entered a cell.
    mostrarCamara(false);
}

// y is the bottom edge and the top stays at 1320, so 3480 gives a height of 2160 and 5160 gives
// 3840.
void Gestion::bajarLinea2(int y) {
    ui::setGeometryTwips(Line2, 5940, 1320, 15, y - 1320);
}

// A caption that is neither chamber, such as the empty last row, changes nothing: the types of the
// previous chamber stay. The grid is shown before it gets the focus, since a hidden widget cannot
// take it at once.
void Gestion::mostrarCamara(bool foco) {
    const QString caption = gridCamaras->Text();
    if (caption == kComercio) {
        gridComercio->setVisible(true);
        gridExportadores->setVisible(false);
        bajarLinea2(3480);
        if (foco) {
            gridComercio->setFocus();
        }
    } else if (caption == kExportadores) {
        gridExportadores->setVisible(true);
        gridComercio->setVisible(false);
        bajarLinea2(5160);
        if (foco) {
            gridExportadores->setFocus();
        }
    }
}

// The lookup needs the exact caption and gives 0 for an unknown or empty one. The same caption has
// another number in the other grid: Mercosur is 1 here and 9 in tipoComercio, so the caller must
// know which grid it came from.
int Gestion::tipoExportadores(const QString& caption) {
    static const QHash<QString, int> tipos = {
        {QStringLiteral("Mercosur"), 1},
        {QStringLiteral("República de Bolivia"), 2},
        {QStringLiteral("República de Chile"), 3},
        {QStringLiteral("SGP (Formulario 'A')"), 4},
        {QStringLiteral("SCO (Formulario 'B')"), 5},
        {QStringLiteral("Extrazona - (Rosa)"), 6},
        {QStringLiteral("ALADI - (Amarillo)"), 7},
        {QStringLiteral("CAN - (Apendice 1)"), 8},
    };
    return tipos.value(caption, 0);
}

int Gestion::tipoComercio(const QString& caption) {
    static const QHash<QString, int> tipos = {
        {QStringLiteral("Mercosur"), 9},
        {QStringLiteral("República de Bolivia"), 10},
        {QStringLiteral("República de Chile"), 11},
        {QStringLiteral("ALADI"), 12},
    };
    return tipos.value(caption, 0);
}

int Gestion::tipoDeLaFila() const {
    if (gridComercio->hasFocus()) {
        return tipoComercio(gridComercio->Text());
    }
    if (gridExportadores->hasFocus()) {
        return tipoExportadores(gridExportadores->Text());
    }
    return -1;
}

void Gestion::CargarFormulariosComercio() {
    cargarFormularios(tipoComercio(gridComercio->Text()));
}

void Gestion::CargarformulariosExportadores() {
    cargarFormularios(tipoExportadores(gridExportadores->Text()));
}

void Gestion::cargarFormularios(int tipo) {
    // Leaving before gTipo is touched keeps the type chosen earlier.
    if (tipo == 0) {
        return;
    }
    ModIni::gTipo = tipo;
    // Asked before defaultInstance supplies a window, because afterwards a list left open could
    // not be told from a new one.
    const bool yaCargada = ui::isLoaded<ConsultaFormularios>();
    ConsultaFormularios& lista = ui::defaultInstance<ConsultaFormularios>();
    lista.Label1(1)->setText(shell::datosTipo(tipo).tituloLista);
    if (yaCargada) {
        // A list left open from another type must not show that type's rows.
        lista.CargarLista();
    }
    lista.Show();
}
