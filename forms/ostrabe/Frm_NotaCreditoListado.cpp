/*
 * Shows the stored slips in a grid and starts the work on them. The base list supplies the grid
 * and the general keys, and the overrides here say what opening, creating and deleting mean; each
 * one shows another form's default instance modally. F6 and F12 are taken before the base sees
 * them. The grid is filled by CargarListaRegistro(), first from loaded() and later through
 * refill(). Other forms find this window through ui::defaultInstance and use chooseSlip() to put
 * the selection back after a refill.
 */
#include "ostrabe/Frm_NotaCreditoListado.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <functional>

#include "formkit/Controls.h"
#include "formkit/ErrorTrap.h"
#include "ostrabe/DataReport2.h"
#include "ostrabe/Frm_ConfPapel.h"
#include "ostrabe/Frm_NotaCredito.h"
#include "ostrabe/Frm_NotaCreditoBorra.h"
#include "ostrabe/Frm_NotaCreditoGuardar.h"
#include "ostrabe/Mod_Main.h"
#include "ostrabe/PrinterDetails.h"
#include "ostrabe/Version.h"
#include "paths/Paths.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/VbError.h"

namespace ostrabe {

namespace {

// Where the design below puts the key and the state.
constexpr int kColumnaClave = 0;
// Position of "Estado" in the columns of listDesign(), counted from 0: key 0, name 1, date 2,
// state 3. chooseSlip() relies on both constants, so a column moved in the design has to be moved
// here too.
constexpr int kColumnaEstado = 3;

forms::RecordListDesign listDesign() {
    return {
        .name = "Frm_NotaCreditoListado",
        .title = QStringLiteral("Boletas de Deposito"),
        .width = 9600,
        .height = 5790,
        .controlBox = false,
        .version = QStringLiteral("Versión: %1.%2.%3")
                       .arg(kVersionMajor)
                       .arg(kVersionMinor)
                       .arg(kVersionRevision),
        .versionComments = QString::fromUtf8(kVersionComments),
        .versionLeft = 4800,
        .versionWidth = 3600,
        // The key column holds a whole key ("yymmdd-hhmmss") in the grid's font.
        .columns = {{"Id-Operacion", 1365, "IdOperacion"},
                    {"Nombre Descriptivo", 4035, "NombreDescr"},
                    {"Fecha", 765, "Fecha"},
                    {"Estado", 885, "Estado"},
                    {"Nro Destinación", 1620, "NroDestinacion"}},
        .keyColumn = "IdOperacion",
        .descriptionColumn = "NombreDescr",
        .stateColumn = "Estado",
        .keyLine = QStringLiteral("[INS]  Nuevo  -  [DEL]  Borrar  -  [ENTER]  Ingresar  -  [F6] - "
                                  "Configurar - [F12]  Imprimir Lista  -   [ESC]  Salir"),
        .keyLineTop = 5400,
        .keyLineHeight = 300,
        .keyLineName = "lbl_Opciones",
        .openOnDoubleClick = false,
        .trapKeyErrors = true,
    };
}

// Runs `action` when the picture is clicked: the list has no title bar of its own.
class Clic : public QObject {
public:
    // The picture is the QObject parent and owns the filter, so nobody keeps the pointer and the
    // filter goes away with its picture.
    Clic(QLabel* picture, std::function<void()> action)
        : QObject(picture), action_(std::move(action)) {
        picture->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Acts on the release of any mouse button and then swallows the event, so the label does
        // not handle it as well.
        if (event->type() == QEvent::MouseButtonRelease) {
            action_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};

// A 315-twip square inside the frame. The lefts in use, 30, 360 and 690, leave 15 twips between
// neighbours (30 + 315 = 345, next at 360). Scaled contents make a picture of any size fill its
// square.
QLabel* esquina(QWidget* frame, const char* name, int left) {
    auto* picture = new QLabel(frame);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setScaledContents(true);
    ui::setGeometryTwips(picture, left, 15, 315, 315);
    return picture;
}

}  // namespace

Frm_NotaCreditoListado::Frm_NotaCreditoListado() : forms::RecordList(listDesign()) {
    setCaption(QStringLiteral("Boleta de  deposito"));
    Fram_WinSizes = new QFrame(this);
    Fram_WinSizes->setObjectName(QStringLiteral("Fram_WinSizes"));
    ui::setGeometryTwips(Fram_WinSizes, 8490, 30, 1050, 345);
    Img_Min = esquina(Fram_WinSizes, "Img_Min", 30);
    Img_Rest = esquina(Fram_WinSizes, "Img_Rest", 360);
    Img_Close = esquina(Fram_WinSizes, "Img_Close", 690);
    // Capturing this is sound because the pictures, and with them their filters, are children of
    // this window and cannot outlive it.
    new Clic(Img_Min, [this] { showMinimized(); });
    new Clic(Img_Close, [this] { Unload(); });
    Cmb_Test = new QPushButton(QStringLiteral("Test"), this);
    Cmb_Test->setObjectName(QStringLiteral("Cmb_Test"));
    Cmb_Test->setEnabled(false);
    Cmb_Test->hide();
    connect(Cmb_Test, &QPushButton::clicked, this, [] { GetPrinterDetails(); });
}

// Setting keyCode to 0 marks a key as used up, the Visual Basic way. Keys other than F12 and F6 go
// to the base with their code unchanged.
void Frm_NotaCreditoListado::Form_KeyDown(int& keyCode, int shift) {
    if (keyCode == ui::vbKeyF12) {
        keyCode = 0;
        // The report covers every slip, but a chosen row is still asked for, so F12 on an empty
        // list does nothing.
        if (hasChosen())
            ArmarReporte();
        return;
    }
    if (keyCode != ui::vbKeyF6) {
        forms::RecordList::Form_KeyDown(keyCode, shift);
        return;
    }
    // Cleared before the window opens, so the key is already used up even if showing the window
    // raises an error.
    keyCode = 0;
    try {
        ui::defaultInstance<Frm_ConfPapel>().Show(ui::vbModal);
    } catch (const vb::Error& e) {
        forms::mostrarError(e.description(),
                            QStringLiteral(" Frm_NotaCreditoListado[Form_KeyDown] "));
    }
}

// Queries the table itself instead of reading the grid, so the report holds what is stored now.
// Keys have the form "yymmdd-hhmmss", so ordering them as text also orders them by time within a
// century.
void Frm_NotaCreditoListado::ArmarReporte() {
    forms::trapErrors(QStringLiteral(" Frm_NotaCreditoListado[ArmarReporte] "), [] {
        // Every slip, oldest key first, whichever row is chosen.
        const automation::Object rs = consulta(
            QStringLiteral("SELECT IdOperacion, NombreDescr, Estado, Fecha, NroDestinacion "
                           "FROM NotaCredito ORDER BY IdOperacion"));
        // Without a recordset there is nothing to hand to the report.
        if (rs.isNothing())
            return;
        DataReport2(rs);
    });
}

bool Frm_NotaCreditoListado::chooseSlip(const QString& key) {
    ui::FlexGrid* grid = Msfg_ListadoPrl;
    // Row 0 holds the headings, so the search starts at 1; a grid with headings alone gives false.
    for (int row = 1; row < grid->Rows(); ++row) {
        if (grid->TextMatrix(row, kColumnaClave) != key)
            continue;
        // Row and Col set one corner of the selection, RowSel and ColSel the opposite one. A key
        // found in row 4 ends with cells (4, 0) to (4, 3) selected; the last column stays outside.
        grid->setRow(row);
        grid->setCol(0);
        grid->setRowSel(row);
        grid->setColSel(0);
        grid->setColSel(kColumnaEstado);
        return true;
    }
    return false;
}

bool Frm_NotaCreditoListado::refill() {
    return CargarListaRegistro();
}

void Frm_NotaCreditoListado::loaded() {
    // A picture missing from the forms folder leaves its corner empty: the list still opens.
    const std::pair<QLabel*, const char*> pictures[] = {
        {Img_Min, "min.crn"}, {Img_Rest, "max.crn"}, {Img_Close, "cls.crn"}};
    // Folder and file name are joined without a separator, so formsFolder has to end in one.
    for (const auto& [picture, file] : pictures)
        picture->setPixmap(
            QPixmap(paths::resolve(module().formsFolder + QString::fromLatin1(file))));
    CargarListaRegistro();
}

void Frm_NotaCreditoListado::openRecord(const QString& key) {
    // The slip is loaded before the window is shown: a modal Show returns only once the window is
    // closed, too late to fill it.
    CargarDatosAPlanilla(key);
    ui::defaultInstance<Frm_NotaCredito>().Show(ui::vbModal);
}

void Frm_NotaCreditoListado::createRecord() {
    // The dialog creates the slip and opens the entry window by itself, so no key comes back here.
    ui::defaultInstance<Frm_NotaCreditoGuardar>().Show(ui::vbModal);
}

void Frm_NotaCreditoListado::confirmDeletion() {
    // No key is passed: the deletion window comes back to this list through its own list()
    // override.
    ui::defaultInstance<Frm_NotaCreditoBorra>().Show(ui::vbModal);
}

}  // namespace ostrabe
