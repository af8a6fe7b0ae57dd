/*
 * Edits one certificate: the constructor builds the tabs, boxes and grids, Form_Load binds the
 * keyboard handling, and function keys save or print. The boxes are tied to database columns
 * through fields_ and saved together, whereas deleting an article or a norm changes its own table
 * at once, without waiting for F11. The grid methods find the open certificate by gIdCeo in the
 * shared module state, so it must be set before they run; unloading clears it. Child dialogs
 * report back through gGrabado, which decides whether a grid is reloaded.
 */
#include "caldoria/Frm_CargaDatos.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <utility>

#include "caldoria/Controls.h"
#include "caldoria/Frm_CaldoriaLista.h"
#include "caldoria/Frm_Config.h"
#include "caldoria/Mod_Main.h"
#include "caldoria/Mod_ToDll.h"
#include "caldoria/Version.h"
#include "caldoria/frmNuevaNorma.h"
#include "caldoria/frm_AMArticulos.h"
#include "formkit/ClCntrl.h"
#include "formkit/Design.h"
#include "ui/ControlEvents.h"
#include "ui/Cursor.h"
#include "ui/FlexGrid.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/SendKeys.h"
#include "ui/TabStrip.h"
#include "ui/Tag.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/VbError.h"

namespace caldoria {

namespace {

// 12120 twips of client width, from which the others follow: 11880 for the tab strip, 11640 for
// the grids and 11520 for the long lines of the third page.
constexpr int kCargaDatosWidth = 12210 - 90;
constexpr quint32 kGreyBox = 0xC0C0BB;

using L = forms::Control;

// The issuing chamber's letterhead above boxes 5 and 7.
QPixmap membrete(int width, int height) {
    // The frame is inset so that the two-pixel pen stays inside the picture. The name is centred
    // in the upper half and the smaller line in the lower half, so both follow the size passed in.
    QPixmap picture(width, height);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setPen(QPen(QColor(0x1F, 0x3A, 0x6E), 2));
    p.drawRect(1, 1, width - 3, height - 3);
    QFont font = ui::vbFont(QStringLiteral("Times New Roman"), 12, true);
    p.setFont(font);
    p.drawText(QRect(0, 4, width, height / 2), Qt::AlignCenter,
               QStringLiteral("Cámara de Exportadores"));
    p.setFont(ui::vbFont(QStringLiteral("Arial"), 8));
    p.drawText(QRect(0, height / 2, width, height / 2 - 4), Qt::AlignCenter,
               QStringLiteral("Entidad habilitada - Certificados de Origen MERCOSUR"));
    return picture;
}

// The grid's row count includes the heading row, so a grid with 4 rows holds 3 articles and one
// with only its heading gives 0.
int articulos(ui::FlexGrid* grid) {
    return grid->Rows() - 1;
}

}  // namespace

Frm_CargaDatos::Frm_CargaDatos() {
    setObjectName(QStringLiteral("Frm_CargaDatos"));
    setCaption(QStringLiteral("Carga de Datos"));
    setKeyPreview(true);
    setBorderStyle(FixedSingle);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterOwner);
    setClientSizeTwips(kCargaDatosWidth, 8280 - 420);
    bandaTitulo(this, kCargaDatosWidth, QStringLiteral("Carga de Datos"));

    // Not registered in fields_, unlike the boxes below: Form_KeyDown reads its index as the print
    // model.
    cboPais = new QComboBox(this);
    cboPais->setObjectName(QStringLiteral("cboPais"));
    ui::setGeometryTwips(cboPais, 8520, 180, 3420, 315);

    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("Pic_Cabecera"));
    ui::setBackColor(strip, 0xE0E0E0);
    ui::setGeometryTwips(strip, 0, 705, kCargaDatosWidth, 480);
    // The last text of a box entry is its column in CeoMercosur. Passing fields_ registers the box
    // under that column, which is how texto and setTexto reach it later; labels have no column.
    forms::build(
        strip,
        {{L::Label, nullptr, "Descripción:", 120, 120, 1000, 240},
         {L::Box, "Txt_Descripcion", nullptr, 1140, 90, 6000, 300, 0, nullptr, "Descripcion"},
         {L::Label, nullptr, "Estado:", 7560, 120, 700, 240},
         {L::Box, "Txt_Estado", nullptr, 8280, 90, 3660, 300, 0, nullptr, "Estado"}},
        &fields_);
    // The boxes are created by build, so they are looked up by object name. The names must match
    // the table above, because the pointers are used straight away.
    QLineEdit* descripcion = strip->findChild<QLineEdit*>(QStringLiteral("Txt_Descripcion"));
    descripcion->setFrame(false);
    descripcion->setToolTip(QStringLiteral("Click para editar"));
    ui::setBackColor(descripcion, kGreyBox);
    QLineEdit* estado = strip->findChild<QLineEdit*>(QStringLiteral("Txt_Estado"));
    estado->setFrame(false);
    estado->setAlignment(Qt::AlignCenter);
    estado->setFont(ui::vbFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    estado->setEnabled(false);
    ui::setBackColor(estado, kGreyBox);
    // Shown, not edited: its text stays as dark as the description's.
    QPalette shown = estado->palette();
    shown.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    estado->setPalette(shown);

    SSTab1 = new ui::TabStrip(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    ui::setGeometryTwips(SSTab1, 120, 1260, kCargaDatosWidth - 240, 5940);

    QWidget* p1 = SSTab1->addPage(QStringLiteral("Secciones I - VII"));
    auto* left = new QGroupBox(p1);
    left->setObjectName(QStringLiteral("Frame1"));
    ui::setGeometryTwips(left, 60, 30, 5820, 5460);
    forms::build(
        left,
        {{L::Label, nullptr, "1) Productor final o exportador (Nombre, Direccion , Pais)", 120, 120,
          5580, 240},
         {L::MultiLine, "Txt_ProdFinExp", nullptr, 120, 360, 5580, 780, 0, nullptr, "ProdFinExp"},
         {L::Label, nullptr, "2) Importador (Nombre, Direccion, Pais)", 120, 1180, 5580, 240},
         {L::MultiLine, "Txt_Importador", nullptr, 120, 1420, 5580, 780, 0, nullptr, "Importador"},
         {L::Label, nullptr, "3) Consignatario (Nombre, Pais)", 120, 2240, 5580, 240},
         {L::MultiLine, "Txt_Consignatario", nullptr, 120, 2480, 5580, 780, 0, nullptr,
          "Consignatario"},
         {L::Label, nullptr, "4) Puerto o lugar de embarque previsto", 120, 3300, 5580, 240},
         {L::MultiLine, "Txt_PuertoEmbarque", nullptr, 120, 3540, 5580, 780, 0, nullptr,
          "PuertoEmbarque"},
         {L::Label, nullptr, "6) Medio de transporte previsto", 120, 4360, 5580, 240},
         {L::MultiLine, "Txt_MedioTransporte", nullptr, 120, 4600, 5580, 780, 0, nullptr,
          "MedioTransp"}},
        &fields_);
    auto* right = new QGroupBox(p1);
    right->setObjectName(QStringLiteral("Frame2"));
    ui::setGeometryTwips(right, 5940, 30, 5820, 5460);
    auto* picture = new QLabel(right);
    picture->setObjectName(QStringLiteral("Img_Membrete"));
    picture->setScaledContents(true);
    ui::setGeometryTwips(picture, 120, 180, 5580, 1020);
    // The letterhead is drawn at the label's pixel size, so this has to come after the geometry is
    // set.
    picture->setPixmap(membrete(picture->width(), picture->height()));
    forms::build(
        right,
        {{L::Label, nullptr, "5) Pais de destino de las mercaderias", 120, 1320, 5580, 240},
         {L::MultiLine, "Txt_PaisDest", nullptr, 120, 1560, 5580, 900, 0, nullptr, "PaisDest"},
         {L::Label, nullptr, "7) Factura comercial", 120, 2580, 5580, 240},
         {L::MultiLine, "Txt_FactComerc", nullptr, 120, 2820, 5580, 1380, 0, nullptr, "FactComer"},
         {L::Label, nullptr, "Numero:", 120, 4380, 720, 240},
         {L::Box, "Txt_FCNumero", nullptr, 840, 4350, 2160, 300, 0, nullptr, "FcNro"},
         {L::Label, nullptr, "Fecha", 3180, 4380, 600, 240},
         {L::Box, "Txt_FCFecha", nullptr, 3780, 4350, 1920, 300, 0, "NTab", "FcFecha"}},
        &fields_);

    constexpr int pageWidth = kCargaDatosWidth - 480;
    QWidget* p2 = SSTab1->addPage(QStringLiteral("Secciones VIII - XIII"));
    // No fields_ argument here or for the second band: a band is only a heading and holds no
    // column.
    forms::build(p2, {{L::Band, nullptr, "Secciones 8 - 12", 60, 60, pageWidth, 255}});
    MsfgParteI = new ui::FlexGrid(p2);
    MsfgParteI->setObjectName(QStringLiteral("MsfgParteI"));
    MsfgParteI->setSelectionByRow(true);
    ui::setGeometryTwips(MsfgParteI, 60, 330, pageWidth, 2880);
    forms::build(p2,
                 {{L::Band, nullptr, "Seccion 13 (Normas de Origen)", 60, 3300, pageWidth, 255}});
    MsfgParteII = new ui::FlexGrid(p2);
    MsfgParteII->setObjectName(QStringLiteral("MsfgParteII"));
    MsfgParteII->setSelectionByRow(true);
    ui::setGeometryTwips(MsfgParteII, 60, 3570, pageWidth, 1920);

    constexpr int lineWidth = kCargaDatosWidth - 600;
    QWidget* p3 = SSTab1->addPage(QStringLiteral("Secciones XIV - XV"));
    forms::build(
        p3,
        {{L::Label, nullptr, "14) Observaciones", 120, 90, 5000, 240},
         {L::MultiLine, "Txt_Observaciones", nullptr, 120, 330, lineWidth, 2040, 0, nullptr,
          "Observaciones"},
         {L::Bold, nullptr, "15) Declaracion del producto final o del exportador:", 120, 2520, 8000,
          240},
         {L::Label, nullptr,
          "Declaramos que las mercaderias mencionadas en el presente formulario fueron "
          "producidas en ",
          120, 2850, lineWidth, 240},
         {L::Box, "Txt_DeclProdFin", nullptr, 120, 3090, lineWidth, 300, 0, nullptr, "DeclProdFin"},
         {L::Label, nullptr,
          "y estan de acuerdo con las condiciones de origen establecidas en el acuerdo ", 120, 3510,
          lineWidth, 240},
         {L::Box, "Txt_DeclAcuerdo", nullptr, 120, 3750, lineWidth, 300, 0, nullptr, "DeclAcuerdo"},
         {L::Label, nullptr, "Fecha:", 120, 4230, 600, 240},
         {L::Box, "Txt_Fecha", nullptr, 720, 4200, 2400, 300, 0, nullptr, "Fecha"}},
        &fields_);
    auto* observaciones = p3->findChild<ui::MultiLineBox*>(QStringLiteral("Txt_Observaciones"));
    // Without wrapping, long remarks keep the line breaks as typed and run past the edge, so both
    // scroll bars stay visible.
    observaciones->setWordWrap(false);
    observaciones->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    observaciones->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    observaciones->setFont(ui::vbFont(QStringLiteral("Tahoma"), 9.75));

    SSTab1->addPage(QStringLiteral("Declaración Jurada"));

    forms::tabRowOffTheTabChain(SSTab1);
    // keyCode arrives by reference, and by VB's convention setting it to 0 marks the key as used.
    // It is cleared before the action because that may open a modal dialog, which returns only
    // when closed.
    connect(ui::events(MsfgParteI), &ui::ControlEvents::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == ui::vbKeyReturn) {
            keyCode = 0;
            Articulo_Modificar();
        } else if (keyCode == ui::vbKeyInsert) {
            keyCode = 0;
            Articulo_Nuevo();
        } else if (keyCode == ui::vbKeyDelete) {
            keyCode = 0;
            Articulo_Eliminar();
        }
    });
    connect(MsfgParteI, &ui::FlexGrid::DblClick, this, [this] { Articulo_Modificar(); });
    // Norms can be added and deleted but not edited from here, so Enter and double click have no
    // action on this grid.
    connect(ui::events(MsfgParteII), &ui::ControlEvents::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == ui::vbKeyInsert) {
            keyCode = 0;
            Norma_Nuevo();
        } else if (keyCode == ui::vbKeyDelete) {
            keyCode = 0;
            norma_Eliminar();
        }
    });

    // Starting at 1800 with a width of 8520, the legend leaves 1800 on each side. It is thus
    // centred in the window and clear of the Configuracion button, which ends at 1680.
    QLabel* legend =
        lineaTeclas(this, QStringLiteral("[F11]  Guardar  -  [F12]  Imprimir  -  [ESC]  Salir"),
                    1800, 7350, kCargaDatosWidth - 3600);
    ui::setForeColor(legend, 0x800000);
    auto* config = new QPushButton(QStringLiteral("Configuracion"), this);
    config->setObjectName(QStringLiteral("Cmd_Config"));
    ui::setGeometryTwips(config, 120, 7290, 1560, 375);
    connect(config, &QPushButton::clicked, this,
            [] { ui::defaultInstance<Frm_Config>().Show(ui::vbModal); });
}

void Frm_CargaDatos::Form_Load() {
    try {
        // The callback asks for the default instance each time it runs instead of capturing this,
        // so it does not hold on to one particular window.
        forms::enlazarControles(this, forms::ClCntrl::full([] {
                                    return ui::defaultInstance<Frm_CargaDatos>().siguienteSolapa();
                                }),
                                Cntrl);
        setCaption(
            QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
        SSTab1->setTab(0);
        // The window is loaded with the list, before it is shown: a Tab sent now would move the
        // list's focus instead. It waits for the window's first activation, and leaves the tab
        // strip for the first box of the tab.
        SSTab1->tabBar()->setFocus();
        tabPendiente_ = true;
        // The order of the items matters: the index, not the text, is sent to the printing as the
        // model. Chile is 0, Bolivia 1, and the three countries of the last entry share model 2.
        // Clearing first keeps a repeated load from doubling the list.
        cboPais->clear();
        cboPais->addItems({QStringLiteral("Chile"), QStringLiteral("Bolivia"),
                           QStringLiteral("Brasil,Paraguay, Uruguay")});
        cboPais->setCurrentIndex(0);
    } catch (const vb::Error& e) {
        mostrarError(e.description(), QStringLiteral(" Frm_CargaDatos [Form_Load] "));
    }
}

void Frm_CargaDatos::Form_Activate() {
    // Reads the flag and resets it in one step, so the Tab is sent once per load. Later
    // activations, such as the return from a dialog, leave the focus where it was.
    if (!std::exchange(tabPendiente_, false))
        return;
    ui::sendKeys(QStringLiteral("{TAB}"));
}

// Passed as the callback to the controls bound in Form_Load, which is why it is public and needs
// no argument.
bool Frm_CargaDatos::siguienteSolapa() {
    return forms::siguienteSolapa(SSTab1);
}

QString Frm_CargaDatos::texto(const QString& column) const {
    return fields_.text(column);
}

void Frm_CargaDatos::setTexto(const QString& column, const QString& value) {
    fields_.setText(column, value);
}

// Key preview is on, so these keys work whichever control has the focus. Each one handled is set
// to 0 before its action; other keys pass through unchanged.
void Frm_CargaDatos::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    try {
        if (keyCode == ui::vbKeyEscape) {
            keyCode = 0;
            Unload();
        } else if (keyCode == ui::vbKeyF11) {
            keyCode = 0;
            GuardarCambios();
        } else if (keyCode == ui::vbKeyF12) {
            keyCode = 0;
            ui::setScreenMousePointer(ui::vbHourglass);
            // Printing depends on a successful save, so paper and database agree. The clerk first
            // closes the message that confirms the save, and a save that returns false prints
            // nothing.
            if (GuardarCambios()) {
                qint16 model = qint16(cboPais->currentIndex());
                EnviaImpresion(model);
            }
            ui::setScreenMousePointer(ui::vbDefault);
        }
    } catch (const vb::Error& e) {
        // An exception skips the reset above, so the pointer has to be restored here too or the
        // hourglass would stay on.
        ui::setScreenMousePointer(ui::vbDefault);
        mostrarError(e.description(), QStringLiteral(" Frm_CargaDatos [Form_KeyDown] "));
    }
}

// Returns true only for the outcome Saved, which F12 relies on before printing. The key from
// fields_ tells CargarDatosADb which record the boxes belong to.
bool Frm_CargaDatos::GuardarCambios() {
    try {
        switch (CargarDatosADb(fields_.key())) {
            case forms::RecordFields::Outcome::Saved:
                ui::MsgBox(QStringLiteral("La Información ha sido guardada con exito"),
                           ui::vbOKOnly | ui::vbInformation,
                           QStringLiteral("Guardar Certificado de Origen"));
                return true;
            case forms::RecordFields::Outcome::ChangedElsewhere:
                forms::warnChangedElsewhere();
                return false;
            // Neither outcome shows a message here; the caller only learns that nothing may be
            // printed.
            case forms::RecordFields::Outcome::Gone:
            case forms::RecordFields::Outcome::Failed:
                return false;
        }
        // Reached only if the outcome is none of the four enumerators; it counts as not saved.
        return false;
    } catch (const vb::Error& e) {
        mostrarError(e.description(), QStringLiteral(" Frm_CargaDatos [GuardarCambios] "));
        return false;
    }
}

// Cutting the grid to one row drops the norms shown and leaves only the heading, so a reload
// cannot add to old rows. The column count is set before the headings, because cells must exist to
// be written.
void Frm_CargaDatos::prepararGrillaNormas(bool deCargaNorma) {
    MsfgParteII->setRows(1);
    if (deCargaNorma) {
        // Column 0 keeps the norm's Id at width 0: hidden from the clerk, yet readable by
        // norma_Eliminar.
        MsfgParteII->setCols(3);
        // 660 rather than 500: "Orden" needs it in the grid's font.
        const int widths[] = {0, 660, 6000};
        const char* headings[] = {"id", "Orden", "Norma"};
        for (int c = 0; c < 3; ++c) {
            MsfgParteII->setTextMatrix(0, c, QString::fromLatin1(headings[c]));
            MsfgParteII->setColWidth(c, widths[c]);
        }
    } else {
        MsfgParteII->setCols(2);
        MsfgParteII->setTextMatrix(0, 0, QStringLiteral("Nro Orden"));
        MsfgParteII->setTextMatrix(0, 1, QStringLiteral("Normas de Origen"));
        MsfgParteII->setColWidth(0, 900);
        MsfgParteII->setColWidth(1, 9875);
    }
    MsfgParteII->setFixedCols(0);
}

// Rebuilds the norms grid from the database for the certificate in gIdCeo, in NroOrden order. It
// starts by resetting the grid, so it can be called again after each change; if the query fails,
// the grid is left with its heading only.
void Frm_CargaDatos::CargaNorma() {
    try {
        prepararGrillaNormas(true);
        const automation::Object rs =
            consulta(module().gDbPlanillas,
                     QStringLiteral("SELECT * FROM CeoNormas WHERE IdCeo = ? ORDER BY NroOrden"),
                     {module().gIdCeo});
        while (!rs.isNothing() && !fin(rs)) {
            // AddItem takes the cells as one text parted by tabs, in the order of the headings.
            // The Id goes through a 64-bit integer so that it is written in plain digits, which
            // norma_Eliminar turns back into a number.
            MsfgParteII->AddItem(QStringList{
                QString::number(qint64(numero(rs, QStringLiteral("Id")))),
                columna(rs, QStringLiteral("NroOrden")), columna(rs, QStringLiteral("NormasOrig"))}
                                     .join(u'\t'));
            // Moves to the next record; without it the loop would add the same norm for ever.
            siguiente(rs);
        }
    } catch (const vb::Error& e) {
        ui::MsgBox(e.description() + QStringLiteral("\r\n") + QString::number(e.number()) +
                       QStringLiteral(" seccion - [carganorma]"),
                   ui::vbCritical);
    }
}

// The dialog learns which article to edit from its tag, which carries the number in column 0 of
// the selected row. With no articles there is nothing to edit and the key does nothing.
void Frm_CargaDatos::Articulo_Modificar() {
    if (articulos(MsfgParteI) < 1)
        return;
    // Text reads the current cell, so the column must be set first; the row stays the one
    // selected.
    MsfgParteI->setCol(0);
    const QString number = MsfgParteI->Text();
    // Cleared before the dialog opens, so a true left by an earlier dialog cannot cause a reload
    // after a cancelled one.
    module().gGrabado = false;
    frm_AMArticulos& dialog = ui::defaultInstance<frm_AMArticulos>();
    ui::setTag(&dialog, number);
    dialog.Show(ui::vbModal);
    if (module().gGrabado)
        CargarGrillaArticulos();
}

void Frm_CargaDatos::Articulo_Nuevo() {
    module().gGrabado = false;
    frm_AMArticulos& dialog = ui::defaultInstance<frm_AMArticulos>();
    // An empty tag stands for a new article. It must be set each time, since the default instance
    // may still carry the number of the last one edited.
    ui::setTag(&dialog, QString());
    dialog.Show(ui::vbModal);
    if (module().gGrabado)
        CargarGrillaArticulos();
}

void Frm_CargaDatos::Articulo_Eliminar() {
    try {
        // The test for an empty grid comes first, so the question is asked only when there is an
        // article to delete.
        if (articulos(MsfgParteI) < 1 ||
            ui::MsgBox(QStringLiteral("Confirma eliminar el articulo seleccionado?"),
                       ui::vbQuestion | ui::vbYesNo) == ui::vbNo)
            return;
        MsfgParteI->setCol(0);
        const QString number = MsfgParteI->Text();
        // Declared outside the transaction body, which returns nothing, so that the count of
        // deleted rows is still known afterwards.
        qint32 rows = 0;
        enTransaccion([&] {
            rows =
                ejecutar(module().gDbPlanillas,
                         QStringLiteral("DELETE FROM Articulos WHERE IdCeo = ? AND NroOrden = ?"),
                         {module().gIdCeo, number.toLongLong()});
        });
        // The grid is reloaded after enTransaccion has returned, and only if a row was really
        // deleted. An error jumps past this and leaves the grid as it was.
        if (rows > 0)
            CargarGrillaArticulos();
    } catch (const vb::Error& e) {
        ui::MsgBox(e.description() + QStringLiteral("\r\n\r\n") + QString::number(e.number()) +
                       QStringLiteral(" - seccion [Caldoria.frmCargaDatos.Articulo_Eliminar]"),
                   ui::vbCritical);
    }
}

// Works like Articulo_Nuevo, except that the dialog gets no tag: norms are only ever added through
// it from here, so there is no edit to tell apart.
void Frm_CargaDatos::Norma_Nuevo() {
    module().gGrabado = false;
    ui::defaultInstance<frmNuevaNorma>().Show(ui::vbModal);
    if (module().gGrabado)
        CargaNorma();
}

void Frm_CargaDatos::norma_Eliminar() {
    try {
        // Fewer than 2 rows means that only the heading is there.
        if (MsfgParteII->Rows() < 2 ||
            ui::MsgBox(QStringLiteral("Confirma eliminar la norma seleccionada?"),
                       ui::vbQuestion | ui::vbYesNo) == ui::vbNo)
            return;
        // Column 0 is the hidden Id in the layout made by CargaNorma; the two-column layout has an
        // order number there instead. Deletion therefore relies on the rows having come from
        // CargaNorma.
        MsfgParteII->setCol(0);
        const QString id = MsfgParteII->Text();
        qint32 rows = 0;
        enTransaccion([&] {
            // The certificate is part of the condition as well as the norm's Id, so a norm of
            // another certificate is never touched.
            rows = ejecutar(module().gDbPlanillas,
                            QStringLiteral("DELETE FROM CeoNormas WHERE IdCeo = ? AND Id = ?"),
                            {module().gIdCeo, id.toLongLong()});
        });
        if (rows > 0)
            CargaNorma();
    } catch (const vb::Error& e) {
        ui::MsgBox(e.description() + QStringLiteral("\r\n\r\n") + QString::number(e.number()) +
                       QStringLiteral(" - seccion [Caldoria.frmCargaDatos.norma_Eliminar]"),
                   ui::vbCritical);
    }
}

// Clears the client and certificate values from the shared module state, so they do not carry over
// to the next certificate opened. cancel is left alone, so this handler never holds the window
// open.
void Frm_CargaDatos::Form_Unload(bool& cancel) {
    Q_UNUSED(cancel);
    ModuleState& m = module();
    m.gCuitCliente.clear();
    m.gNombreCliente.clear();
    m.gDomicilioCliente.clear();
    m.gLocalidadCliente.clear();
    m.gPaisDest.clear();
    m.gIdCeo.clear();
    // The list may not exist, as when the host opens a certificate directly by operation number.
    // Testing first keeps this from refilling a list nobody opened.
    if (ui::isLoaded<Frm_CaldoriaLista>()) {
        CargarListaCertificados();
        // The clerk goes on in the list. Once this window has gone, the window system hands
        // the activation back to whatever this one was shown over (the host's console, when
        // the host opened it); only then can the list take it.
        QTimer::singleShot(0, [] {
            // Tested again because the call runs later from the event loop, and the list may have
            // been closed in the meantime.
            if (ui::isLoaded<Frm_CaldoriaLista>())
                ui::defaultInstance<Frm_CaldoriaLista>().activateWindow();
        });
    }
}

}  // namespace caldoria
