/*
 * Loads a certificate's print rows into the goods list, adds the item typed in the entry boxes,
 * and brings a picked item back to be rewritten or deleted. A derived class supplies the table
 * layout, the checks and the filling of its boxes; the database work goes through the ItemRows
 * that items() builds. State is kept in the controls themselves: the item counter and the unit
 * code are Tags, and edit mode is the visibility of the modify button. usar() must hand over the
 * controls before conectar() or any load runs. A confirmed change or deletion ends with the boxes
 * emptied, edit mode off and the list read again.
 */
#include "editorkit/ItemsPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "editorkit/EditorWindow.h"
#include "editorkit/TextLines.h"
#include "shell/ModIni.h"
#include "ui/ControlEvents.h"
#include "ui/Cursor.h"
#include "ui/ImageCombo.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "ui/SendKeys.h"
#include "ui/StandardIcon.h"
#include "ui/Tag.h"
#include "ui/VbKeys.h"
#include "vb/Conversions.h"
#include "vb/DoEvents.h"

namespace editors {

QList<Unidad> leerUnidades() {
    QList<Unidad> unidades;
    for (db::Recordset rs = ModIni::AbrirRecordset(QStringLiteral("SELECT * FROM UNIDADES"), false);
         !rs.eof(); rs.moveNext()) {
        // The fields are taken by position from SELECT *, so the order of the columns in UNIDADES
        // matters: the second is the name, the third the code.
        unidades << Unidad{rs.value(1).toString(), rs.value(2).toString()};
    }
    return unidades;
}

ItemsPanel::ItemsPanel(EditorWindow* editor, const Diseno& diseno)
    : QObject(editor), editor_(editor), diseno_(diseno) {}

// The buttons and the list must be in place by now; only the unit box may be absent, and its
// handlers are then left out.
void ItemsPanel::conectar() {
    if (cmbUnidades) {
        connect(ui::events(cmbUnidades), &ui::ControlEvents::Validate, this, [this](bool& cancel) {
            editor_->trapped(QStringLiteral("cmbUnidades_Validate"),
                             [this, &cancel] { cmbUnidades_Validate(cancel); });
        });
        // Choosing from the list runs the same lookup as leaving the box, so the Tag follows the
        // choice at once. There is no focus change to refuse here, so the cancel answer is
        // dropped.
        connect(cmbUnidades, qOverload<int>(&QComboBox::activated), this, [this](int) {
            bool ignored = false;
            editor_->trapped(QStringLiteral("cmbUnidades_Click"),
                             [this, &ignored] { cmbUnidades_Validate(ignored); });
        });
        if (diseno_.enterEnUnidadEsTab) {
            connect(ui::events(cmbUnidades), &ui::ControlEvents::KeyDown, this,
                    [](int& keyCode, int) {
                        if (keyCode == ui::vbKeyReturn) {
                            ui::sendKeys(QStringLiteral("{TAB}"));
                        }
                    });
        }
        editor_->despacharTeclas(cmbUnidades);
    }
    connect(btnCarga, &QPushButton::clicked, this, &ItemsPanel::btnCarga_Click);
    connect(btnModif, &QPushButton::clicked, this, &ItemsPanel::btnModif_Click);
    connect(btnEliminar, &QPushButton::clicked, this, &ItemsPanel::btnEliminar_Click);
    connect(btnCancel, &QPushButton::clicked, this, &ItemsPanel::btnCancel_Click);
    connect(lvDetalles, &ui::ListView::DblClick, this, &ItemsPanel::lvDetalles_DblClick);
    for (QWidget* control : {static_cast<QWidget*>(lvDetalles), static_cast<QWidget*>(btnCarga),
                             static_cast<QWidget*>(btnModif), static_cast<QWidget*>(btnEliminar),
                             static_cast<QWidget*>(btnCancel)}) {
        editor_->despacharTeclas(control);
    }
}

QString ItemsPanel::contadorItems() const {
    return ui::tag(btnCarga);
}

QString ItemsPanel::codigoUnidad() const {
    return cmbUnidades ? ui::tag(cmbUnidades) : QString();
}

// isHidden() tells the button's own state. isVisible() would also be false while a parent, such as
// the tab page, is not shown, and an item in edit would then seem not to be.
bool ItemsPanel::enEdicion() const {
    return !btnModif->isHidden();
}

// Built anew on each call, so it works on the certificate number current at that moment. layout()
// is a pure virtual, so this can't be called from the base constructor.
ItemRows ItemsPanel::items() const {
    return ItemRows(ModIni::gConexion, layout(), ModIni::gNroCertificado, &editor_->version());
}

QString ItemsPanel::numero(const QVariant& value) {
    return vb::CStr(value.toDouble());
}

QString ItemsPanel::texto(const QVariant& value) {
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

// For 0 or less the box is not touched, so it must have been emptied before; lvDetalles_DblClick
// does that through limpiarCajas() ahead of mostrarItem().
void ItemsPanel::mostrarNumero(QLineEdit* box, const QVariant& value) {
    if (value.toDouble() > 0) {
        box->setText(numero(value));
    }
}

void ItemsPanel::limpiarDescripcion(ui::MultiLineBox* box) {
    ui::setScreenMousePointer(ui::vbHourglass);
    box->setText(unaLinea(box->Text()));
    vb::DoEvents();
    ui::setScreenMousePointer(ui::vbDefault);
}

// --- Units -------------------------------------------------------------------------------------

void ItemsPanel::mostrarUnidades(const QList<Unidad>& unidades) {
    // This copy is what cmbUnidades_Validate and elegirUnidad search. The combo's own entries get
    // an empty tag, so the code can't be read from them.
    unidades_ = unidades;
    const QIcon picture = ui::standardIcon(editor_, QStyle::SP_ArrowRight);
    cmbUnidades->clear();
    for (const Unidad& unidad : unidades_) {
        cmbUnidades->addItemWithTag(unidad.nombre, QString(), picture);
    }
    // No unit counts as chosen after a fill: the initial text is only displayed, and the empty Tag
    // makes codigoUnidad() return "".
    cmbUnidades->setCurrentIndex(-1);
    cmbUnidades->setEditText(diseno_.unidadInicial);
    ui::setTag(cmbUnidades, QString());
}

void ItemsPanel::cmbUnidades_Validate(bool& cancel) {
    // Cleared before the search, so a text that names no unit can't keep the code of the unit
    // chosen before. The match is exact, upper and lower case included, and the first of two equal
    // names wins.
    ui::setTag(cmbUnidades, QString());
    const QString text = cmbUnidades->currentText();
    for (const Unidad& unidad : unidades_) {
        if (unidad.nombre == text) {
            ui::setTag(cmbUnidades, unidad.codigo);
            cancel = false;
            return;
        }
    }
    unidadDesconocida(cancel);
}

// An empty or unlisted code changes nothing, so the box stays as limpiarCajas() left it.
void ItemsPanel::elegirUnidad(const QString& codigo) {
    if (!cmbUnidades || codigo.isEmpty()) {
        return;
    }
    for (const Unidad& unidad : unidades_) {
        if (unidad.codigo == codigo) {
            cmbUnidades->setEditText(unidad.nombre);
            ui::setTag(cmbUnidades, unidad.codigo);
            return;
        }
    }
}

// --- Items -------------------------------------------------------------------------------------

void ItemsPanel::CargaGrillaDetalle() {
    // The rows branch below sets this again; the reset is what gives 0 for a certificate without
    // items.
    nPaginas = 0;
    lvDetalles->clearItems();
    vb::DoEvents();
    const ItemRows store = items();
    const QList<ItemRows::Row> rows = store.rows();
    if (rows.isEmpty()) {
        ui::MsgBox(diseno_.sinItems, ui::vbOKOnly | ui::vbInformation);
    } else {
        // Takes the last row's page as the page count, which relies on rows() delivering the rows
        // in page order.
        nPaginas = rows.last().pagina.toInt();
        lblPag->setText(QStringLiteral(" Pág.  ") + QString::number(nPaginas));
        const QIcon picture = ui::standardIcon(editor_, QStyle::SP_FileIcon);
        lvDetalles->setUpdatesEnabled(false);
        for (const ItemRows::Row& row : rows) {
            // The group must stay the last column: lvDetalles_DblClick and btnEliminar_Click read
            // it back at columnCount() - 1 to tell pick() and remove() which item is meant. An
            // entry number of 0 is shown blank.
            lvDetalles->addItem(texto(row.nroOrden), -1, picture,
                                columnas(row)
                                    << (row.ingreso != 0 ? QString::number(row.ingreso) : QString())
                                    << texto(row.grupo));
        }
        lvDetalles->setUpdatesEnabled(true);
    }
    // After the last item is gone numbering starts again from 1.
    const QVariant highest = store.maxItemNumber();
    ui::setTag(btnCarga, highest.isValid() && !highest.isNull()
                             ? QString::number(highest.toLongLong())
                             : QString());
}

void ItemsPanel::limpiarCajas() {
    limpiarEntrada();
    // The unit's code goes with its name: a unit no longer shown is never stored.
    if (cmbUnidades) {
        cmbUnidades->setCurrentIndex(-1);
        cmbUnidades->setEditText(QString());
        ui::setTag(cmbUnidades, QString());
    }
}

void ItemsPanel::modoEdicion(bool edicion) {
    btnCarga->setVisible(!edicion);
    btnModif->setVisible(edicion);
    btnEliminar->setVisible(edicion);
    btnCancel->setVisible(edicion);
    // Runs before the focus moves, so boxes that the derived class locks or unlocks for the mode
    // are already in their new state when primeraCaja() receives the focus.
    alCambiarModo(edicion);
    // The list is disabled while an item is picked. Were it to lose the focus by that, the
    // focus would go on along the main window's chain into another window (the menu), which
    // would come to the front; it goes to the picked item's first box instead.
    if (edicion && lvDetalles->hasFocus()) {
        primeraCaja(true)->setFocus(Qt::OtherFocusReason);
    }
    lvDetalles->setEnabled(!edicion);
}

// The buttons' handlers come here after a No as well as after a write, so declining the question
// also leaves edit mode.
void ItemsPanel::salirDeEdicion() {
    limpiarCajas();
    modoEdicion(false);
    CargaGrillaDetalle();
}

void ItemsPanel::olvidarElegido() {
    limpiarCajas();
    modoEdicion(false);
    // Replaced by an empty pick, so no item of the certificate shown before can be rewritten. The
    // list itself is not reloaded here.
    elegido_ = {};
}

void ItemsPanel::btnCarga_Click() {
    editor_->trapped(QStringLiteral("btnCarga_Click"), [this] {
        ItemValues values;
        if (!validarItem(values, true)) {
            return;
        }
        antesDeAgregar(values);
        // The item's number comes from the database inside the add, so that two programs
        // adding to one certificate never share one; a failed add keeps the counter.
        int number = 0;
        nPaginas = items().add(values, &number);
        ui::setTag(btnCarga, QString::number(number));
        lblPag->setText(QStringLiteral(" Pág.  ") + QString::number(nPaginas));
        CargaGrillaDetalle();
        // Emptied last: an error thrown by the add or the reload leaves before this line, and what
        // the clerk typed stays in the boxes.
        limpiarCajas();
    });
}

void ItemsPanel::lvDetalles_DblClick() {
    if (lvDetalles->itemCount() == 0) {
        return;
    }
    editor_->trapped(QStringLiteral("lvDetalles_DblClick"), [this] {
        QTreeWidgetItem* selected = lvDetalles->selectedItem();
        if (!selected) {
            return;
        }
        if (ui::MsgBox(QStringLiteral("Desea eliminar/modificar este registro?"),
                       ui::vbQuestion | ui::vbYesNo) != ui::vbYes) {
            return;
        }
        // Emptied before the item is shown, because mostrarNumero() and elegirUnidad() leave a box
        // alone when they have nothing to put in it.
        limpiarCajas();
        modoEdicion(true);
        // An item another program deleted meanwhile leaves nothing picked, never the item
        // picked before.
        elegido_ = items().pick(selected->text(lvDetalles->columnCount() - 1).toInt());
        if (!elegido_.isValid()) {
            return;
        }
        mostrarItem(elegido_.item);
        // The unit comes after the derived class's boxes, since mostrarItem() leaves it out. A
        // Null UNIDAD becomes "" and selects nothing.
        elegirUnidad(texto(elegido_.item.value(QStringLiteral("UNIDAD"))));
    });
}

void ItemsPanel::btnModif_Click() {
    editor_->trapped(QStringLiteral("btnModif_Click"), [this] {
        if (ui::MsgBox(QStringLiteral("Confirma la modificación de este registro?"),
                       ui::vbQuestion | ui::vbYesNo) == ui::vbYes) {
            ItemValues values;
            if (!validarItem(values, false)) {
                return;  // the item stays picked for the clerk to complete
            }
            // The hook sees the item as it was picked beside the new values, before anything is
            // written.
            antesDeModificar(values, elegido_);
            items().modify(elegido_, values);
        }
        salirDeEdicion();
    });
}

void ItemsPanel::btnEliminar_Click() {
    editor_->trapped(QStringLiteral("btnEliminar_Click"), [this] {
        if (ui::MsgBox(QStringLiteral("Confirma la eliminación de este registro?"),
                       ui::vbQuestion | ui::vbYesNo) == ui::vbYes) {
            // The selection survives in the disabled list and names the item by its group; the
            // picked item's group serves when no row is selected.
            QTreeWidgetItem* selected = lvDetalles->selectedItem();
            items().remove(selected ? selected->text(lvDetalles->columnCount() - 1).toInt()
                                    : elegido_.group);
        }
        salirDeEdicion();
    });
}

void ItemsPanel::btnCancel_Click() {
    editor_->trapped(QStringLiteral("btnCancel_Click"), [this] {
        // Nothing was written, so the list is not read again.
        limpiarCajas();
        modoEdicion(false);
    });
}

// Returns false so that a check can report its failure and end validarItem() in one return
// statement.
bool ItemsPanel::rechazar(const QString& message, QWidget* box) {
    ui::MsgBox(message, ui::vbCritical);
    box->setFocus();
    return false;
}

}  // namespace editors
