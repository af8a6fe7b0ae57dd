/*
 * Runs the client list window: showClientList builds, fills and then shows it, and the keys and
 * mouse act on the selected row. Each row filled from the table carries the client's figures as
 * text, so picking copies them into state().cliente without another query. The add and modify
 * dialogs hand their result back through that same record, with a flag in state() telling whether
 * there is one to show. A delete goes to the database first and changes the list only once its
 * outcome is known.
 */
#include "tandrell/FrmABMClientes.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>

#include "tandrell/Dr_ListadoClientes.h"
#include "tandrell/Version.h"
#include "tandrell/basGlobalDeclaracion.h"
#include "tandrell/clModificar.h"
#include "tandrell/clNuevo.h"
#include "ui/ControlEvents.h"
#include "ui/Cursor.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/StatusBar.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/VbError.h"

namespace tandrell {

namespace {

// The order must match both the addColumn calls in the constructor and the values given to
// addItem, where the name is column 0 and the list after it starts at ColCuit. If one moved
// without the others, pick would store, say, an e-mail as an address.
enum ListColumn { ColNombre, ColCuit, ColDomicilio, ColEmail, ColRegalias, ColAjuste };

QIcon rowIcon(const QWidget* w) {
    return w->style()->standardIcon(QStyle::SP_FileIcon);
}

// A row of the list never fails on a Null: it shows "".
QString textOf(const QVariant& value) {
    return value.isNull() ? QString() : value.toString();
}

}  // namespace

void showClientList(int* step) {
    // Each call fills a fresh window; one left from an earlier failure goes first.
    auto* window = new FrmABMClientes;
    // Until Show, this function alone holds the window, so a failure in Load or fill has to
    // destroy it here. The exception still reaches the caller, and step keeps the label of the
    // action that failed.
    try {
        window->Load();
        window->fill(step);
    } catch (...) {
        delete window;
        throw;
    }
    // Showing has a label of its own, so that a failure inside the modal window is not put down to
    // 270, the last step of fill.
    if (step)
        *step = 280;
    window->Show(ui::vbModal);
}

FrmABMClientes::FrmABMClientes() {
    setObjectName(QStringLiteral("FrmABMClientes"));
    setBorderStyle(FixedSingle);
    setMinMaxButtons(false, false);
    // Without a control box the window has no close button, so Form_KeyDown supplies the way out.
    // Key preview lets it see Escape and Ctrl+C whichever control has the focus.
    setControlBox(false);
    setKeyPreview(true);
    setStartUpPosition(CenterScreen);
    setClientSizeTwips(9750, 7395);
    setAutoFillBackground(true);
    ui::setBackColor(this, 0xE0E0E0);

    txtBuscar = new QLineEdit(this);
    txtBuscar->setObjectName(QStringLiteral("txtBuscar"));
    ui::setGeometryTwips(txtBuscar, 75, 105, 9570, 330);

    Lst = new ui::ListView(this);
    Lst->setObjectName(QStringLiteral("Lst"));
    ui::setGeometryTwips(Lst, 60, 495, 9630, 6480);
    Lst->setRootIsDecorated(false);
    Lst->addColumn(QStringLiteral("Nombre"), 2500);
    Lst->addColumn(QStringLiteral("Cuit"), 1200);
    Lst->addColumn(QStringLiteral("Direccion"), 2300);
    Lst->addColumn(QStringLiteral("E-Mail"), 2500);
    // Zero width keeps these two columns out of sight, but they must stay: pick reads both figures
    // from them.
    Lst->addColumn(QStringLiteral("Regalias"), 0);
    Lst->addColumn(QStringLiteral("Ajuste Res 41/02"), 0);
    Lst->setContextMenuPolicy(Qt::NoContextMenu);

    SB = new ui::StatusBar(this);
    SB->setObjectName(QStringLiteral("SB"));
    ui::setGeometryTwips(SB, 0, 7020, 9750, 375);
    SB->addPanel(0, QStringLiteral("[INSERT] Agregar Cliente - [DELETE] Borrar Cliente - [F6] "
                                   "Modificar - [ENTER] Seleccionar - [F12] Imprimir Lista"));

    mnMenu = new QMenu(QStringLiteral("menu"), this);
    mnMenu->setObjectName(QStringLiteral("mnMenu"));
    QAction* detalles = mnMenu->addAction(QStringLiteral("Detalles"));
    detalles->setObjectName(QStringLiteral("mnDetalles"));
    QAction* iconos = mnMenu->addAction(QStringLiteral("Iconos"));
    iconos->setObjectName(QStringLiteral("mniconos"));
    connect(detalles, &QAction::triggered, this, [this] { setIconView(false); });
    connect(iconos, &QAction::triggered, this, [this] { setIconView(true); });
    // An item view receives its mouse events on the viewport, not on the view itself, so the
    // filter has to sit there to catch the right click.
    Lst->viewport()->installEventFilter(this);

    // Each change of the text looks in the name column and moves the selection, so that Enter or
    // F6 in the box acts on the client just found. A cleared box or a search without a match
    // leaves the selection where it was.
    connect(txtBuscar, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            return;
        if (QTreeWidgetItem* found = Lst->findItem(text, ColNombre)) {
            Lst->setSelectedItem(found);
            Lst->scrollToItem(found);
        }
    });
    connect(ui::events(Lst), &ui::ControlEvents::KeyDown, this,
            [this](int& keyCode, int shift) { listKeyDown(keyCode, shift); });
    connect(ui::events(txtBuscar), &ui::ControlEvents::KeyDown, this,
            [this](int& keyCode, int shift) { searchKeyDown(keyCode, shift); });
    connect(Lst, &ui::ListView::DblClick, this, [this] {
        if (Lst->itemCount() > 0)
            modify();
    });
    Lst->setHeaderSort(ui::ListView::HeaderSort::AlwaysAscending);
}

FrmABMClientes::~FrmABMClientes() = default;

void FrmABMClientes::Form_Load() {
    setCaption(QStringLiteral("Clientes (Versión: %1.%2.%3) %4")
                   .arg(kVersionRevision)
                   .arg(kVersionMinor)
                   .arg(kVersionMajor)
                   .arg(QString::fromUtf8(kVersionComments)));
    if (state().gv_Seleccionar)
        setIconView(false);
}

// Rebuilds all the rows from the table. The label is set before each action, so after an exception
// it names the one that failed: 210 points at regalias. A failure also leaves list updates off, so
// a caller that keeps the window must turn them on again, as deleteSelected does.
void FrmABMClientes::fill(int* step) {
    auto at = [step](int label) {
        if (step)
            *step = label;
    };
    at(120);
    Lst->clearItems();
    at(130);
    // Painting waits until the rows are in, otherwise a long list would be redrawn as it grows.
    Lst->setUpdatesEnabled(false);
    at(140);
    at(150);
    const automation::Object rs =
        query(QStringLiteral("PERSONAL"), QStringLiteral("SELECT * FROM clientes ORDER BY nombre"));
    const QIcon icon = rowIcon(this);
    at(160);
    while (!rs.isNothing() && !atEnd(rs)) {
        at(170);
        const QString nombre = textOf(field(rs, QStringLiteral("nombre")));
        at(180);
        const QString cuit = textOf(field(rs, QStringLiteral("cuit")));
        at(190);
        const QString domicilio = textOf(field(rs, QStringLiteral("domicilio")));
        at(200);
        const QString email = textOf(field(rs, QStringLiteral("email")));
        at(210);
        // EsNumero is applied before the value becomes text, so the hidden column holds a number
        // that pick can convert back.
        const QString regalias = numberText(EsNumero(field(rs, QStringLiteral("regalias"))));
        at(220);
        const QString ajuste = numberText(EsNumero(field(rs, QStringLiteral("AjxVinc_4102"))));
        Lst->addItem(nombre, -1, icon, {cuit, domicilio, email, regalias, ajuste});
        at(230);
        moveNext(rs);
    }
    at(250);
    Lst->setUpdatesEnabled(true);
    at(260);
    at(270);
    // With a row selected from the start, Enter, F6 and Delete work without a click first. An
    // empty table leaves nothing to select.
    if (Lst->itemCount() > 0)
        Lst->setSelectedItem(Lst->listItem(1));
}

QTreeWidgetItem* FrmABMClientes::selected() const {
    return Lst->selectedItem();
}

void FrmABMClientes::setIconView(bool icons) {
    Lst->setView(icons ? ui::ListView::lvwIcon : ui::ListView::lvwReport);
}

bool FrmABMClientes::eventFilter(QObject* watched, QEvent* event) {
    // Returning true ends the right button's release here, so the list does not handle it as well;
    // other events go on to the base form.
    if (watched == Lst->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        mnMenu->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

// keyCode is set to 0 before Unload so that the key counts as used and goes no further. The Ctrl
// test is exact: Ctrl+Shift+C gives another mask and does not close the window.
void FrmABMClientes::Form_KeyDown(int& keyCode, int shift) {
    if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        Unload();
    } else if (keyCode == 'C' && shift == ui::vbCtrlMask) {
        keyCode = 0;
        Unload();
    }
}

// Keys that need a client do nothing on an empty list, while Insert and F12 work there too. Enter
// picks only in picker mode and with no Shift, Ctrl or Alt held.
void FrmABMClientes::listKeyDown(int& keyCode, int shift) {
    const bool any = Lst->itemCount() > 0;
    switch (keyCode) {
        case ui::vbKeyReturn:
            if (any && state().gv_Seleccionar && shift == 0)
                pick();
            break;
        case ui::vbKeyF6:
            if (any) {
                keyCode = 0;
                modify();
            }
            break;
        case ui::vbKeyDelete:
            if (any)
                deleteSelected();
            break;
        case ui::vbKeyInsert:
            add();
            break;
        case ui::vbKeyF12:
            printList();
            break;
        default:
            break;
    }
}

// Lets the clerk work the list while the focus stays in the search box. Enter, F6 and Delete go
// through listKeyDown and so keep its guards; the arrows are used up here and move the list's
// selection by one row.
void FrmABMClientes::searchKeyDown(int& keyCode, int shift) {
    switch (keyCode) {
        case ui::vbKeyReturn:
        case ui::vbKeyF6:
        case ui::vbKeyDelete:
            listKeyDown(keyCode, shift);
            break;
        case ui::vbKeyDown:
            keyCode = 0;
            lf_MoverAbajo();
            break;
        case ui::vbKeyUp:
            keyCode = 0;
            lf_MoverArriba();
            break;
        case ui::vbKeyInsert:
            add();
            break;
        default:
            break;
    }
}

void FrmABMClientes::lf_MoverAbajo() {
    moveSelection(1, "lf_MoverAbajo");
}

void FrmABMClientes::lf_MoverArriba() {
    moveSelection(-1, "lf_MoverArriba");
}

// Stops at either end instead of wrapping. With nothing selected row is -1, so moving down gives
// 0, the first row, and moving up gives -2, which is out of range. With 3 rows and row 2 selected,
// moving down gives 3 and nothing changes. The procedure name serves only the error message.
void FrmABMClientes::moveSelection(int by, const char* procedure) {
    try {
        const int count = Lst->itemCount();
        if (count == 0)
            return;
        QTreeWidgetItem* current = selected();
        const int row = current ? Lst->indexOfTopLevelItem(current) : -1;
        const int next = row + by;
        if (next < 0 || next >= count)
            return;
        Lst->setSelectedItem(Lst->topLevelItem(next));
        Lst->scrollToItem(Lst->topLevelItem(next));
    } catch (const vb::Error& e) {
        ui::MsgBox(QStringLiteral("%1 - %2\r\nSeccion [TANDRELL.FrmABMClientes.%3]")
                       .arg(e.number())
                       .arg(e.description(), QString::fromLatin1(procedure)),
                   ui::vbCritical);
    }
}

// The shared record is filled before Unload, because closing the modal window lets the code that
// opened it go on and read the choice. With no row selected the window stays open.
void FrmABMClientes::pick() {
    QTreeWidgetItem* row = selected();
    if (!row)
        return;
    CurrentClient& c = state().cliente;
    c.nombre = row->text(ColNombre);
    c.cuit = row->text(ColCuit);
    c.domicilio = row->text(ColDomicilio);
    c.email = row->text(ColEmail);
    c.regalias = EsNumero(row->text(ColRegalias));
    c.ajusteVinculacion = EsNumero(row->text(ColAjuste));
    Unload();
}

void FrmABMClientes::modify() {
    QTreeWidgetItem* row = selected();
    if (!row)
        return;
    // The flag is cleared first: one left over from an earlier change would make a cancelled
    // dialog look like a save, and this row would be overwritten with the client last held in
    // state().
    state().gv_ClienteModificado = false;
    // A new object replaces the previous one, and it must be given the CUIT before Mostrar so that
    // the dialog knows its client.
    modificar_ = std::make_unique<clModificar>();
    modificar_->CLICUIT(row->text(ColCuit));
    modificar_->Mostrar();
    if (!state().gv_ClienteModificado)
        return;
    // The row is updated from the shared record alone, without another query, and the hidden
    // figures are refreshed too because a later pick reads them.
    const CurrentClient& c = state().cliente;
    row->setText(ColNombre, c.nombre);
    row->setText(ColCuit, c.cuit);
    row->setText(ColDomicilio, c.domicilio);
    row->setText(ColEmail, c.email);
    row->setText(ColRegalias, numberText(c.regalias));
    row->setText(ColAjuste, numberText(c.ajusteVinculacion));
}

// The object is made at the first Insert and kept for the next ones. When a client was added, its
// row is built from the shared record and selected, so the next key acts on it.
void FrmABMClientes::add() {
    if (!nuevo_)
        nuevo_ = std::make_unique<clNuevo>();
    nuevo_->MostrarNuevo();
    if (!state().gv_ClienteNuevo)
        return;
    const CurrentClient& c = state().cliente;
    QTreeWidgetItem* row =
        Lst->addItem(c.nombre, -1, rowIcon(this), {c.cuit, c.domicilio, c.email});
    Lst->setSelectedItem(row);
    Lst->scrollToItem(row);
}

void FrmABMClientes::deleteSelected() {
    QTreeWidgetItem* row = selected();
    if (!row)
        return;
    if (ui::MsgBox(QStringLiteral("Confirma eliminar el Cliente Seleccionado"),
                   ui::vbYesNo | ui::vbQuestion) == ui::vbNo)
        return;
    // The position is taken while the row still exists; fill clears the list and the item with it.
    const int at = Lst->indexOfTopLevelItem(row);
    clientGone_ = false;
    if (Eliminar(row->text(ColCuit)) > 0) {
        // Destroying a QTreeWidgetItem also takes it out of its tree, so no separate removal is
        // needed.
        delete row;
        return;
    }
    // Zero alone does not tell what happened: Eliminar also returns it for a blank CUIT and after
    // a database error, and then the row must stay. The flag singles out the client that was no
    // longer stored.
    if (!clientGone_)
        return;
    // Another station deleted it: the list shows the clients stored now, the selection where
    // the row was.
    try {
        fill(nullptr);
    } catch (const vb::Error& e) {
        // fill may have stopped after switching painting off, which would leave the list frozen on
        // screen.
        Lst->setUpdatesEnabled(true);
        ui::MsgBox(QStringLiteral("[Clientes.Eliminar] ") + e.description(), ui::vbCritical);
    }
    if (Lst->itemCount() > 0) {
        // The new list can be shorter than the old position: with 5 noted and 4 rows left, index 3
        // is chosen, the last row.
        QTreeWidgetItem* near = Lst->topLevelItem(qMin(at, Lst->itemCount() - 1));
        Lst->setSelectedItem(near);
        Lst->scrollToItem(near);
    }
}

qint32 FrmABMClientes::Eliminar(const QString& cuit) {
    // Each way out, and each message box, is preceded by a return to the default pointer, so the
    // clerk does not answer under an hourglass.
    ui::setScreenMousePointer(ui::vbHourglass);
    qint32 deleted = 0;
    if (cuit.trimmed().isEmpty()) {
        ui::setScreenMousePointer(ui::vbDefault);
        return 0;
    }
    try {
        // The client and its distribution rows go together or not at all.
        inTransaction(QStringLiteral("PERSONAL"), [&] {
            // The count decides the rest: with 0 there was no such client, and the DIB rows are
            // not touched.
            deleted = execute(QStringLiteral("PERSONAL"),
                              QStringLiteral("DELETE FROM clientes WHERE cuit = ?"), {cuit});
            if (deleted != 0)
                execute(QStringLiteral("PERSONAL"),
                        QStringLiteral("DELETE FROM DIB WHERE CLICUI = ?"), {cuit});
        });
        ui::setScreenMousePointer(ui::vbDefault);
        // The CUIT came from a stored row: none deleted means another station deleted it.
        if (deleted == 0) {
            clientGone_ = true;
            ui::MsgBox(QStringLiteral("El registro fue eliminado en otro puesto."),
                       ui::vbExclamation | ui::vbSystemModal);
        }
    } catch (const vb::Error& e) {
        ui::setScreenMousePointer(ui::vbDefault);
        ui::MsgBox(QStringLiteral("[Clientes.Eliminar] ") + e.description(),
                   ui::vbCritical | ui::vbSystemModal);
        // deleted may already be 1 when the second DELETE fails. Returning 0 keeps the caller from
        // removing the row of a client whose deletion did not go through.
        return 0;
    }
    return deleted;
}

void FrmABMClientes::printList() {
    // A failing report ends in a message here, and the client list stays open.
    try {
        Dr_ListadoClientes::showReport();
    } catch (const vb::Error& e) {
        ui::MsgBox(QStringLiteral("%1 - %2\r\nSeccion [TANDRELL.FrmABMClientes.Imprimir]")
                       .arg(e.number())
                       .arg(e.description()),
                   ui::vbCritical);
    }
}

}  // namespace tandrell
