/*
 * Lets the user rename the chosen slip or open its contents, in two steps that share one window.
 * Form_Load() shows the frame with the two options; Cmb_TipoModAplica_Click() then either swaps in
 * the rename frame, filled from the list, or loads the slip and hands over to the entry window.
 * Cmb_Guardar_Click() stores the new name, refills the list and selects the slip again. The key
 * travels in txt_IdOper from the first step to the save. Most handlers run inside
 * forms::trapErrors with a label naming the procedure.
 */
#include "ostrabe/Frm_NotaCreditoModDescr.h"

#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "formkit/Controls.h"
#include "formkit/Design.h"
#include "formkit/ErrorTrap.h"
#include "ostrabe/Frm_NotaCredito.h"
#include "ostrabe/Frm_NotaCreditoListado.h"
#include "ostrabe/Mod_Main.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"

namespace ostrabe {

namespace {

// Pattern for the place shown with an error: lugar("Form_Load") gives "
// Frm_NotaCreditoModDesc[Form_Load] ".
const QString kLugar = QStringLiteral(" Frm_NotaCreditoModDesc[%1] ");

QString lugar(const char* procedure) {
    return kLugar.arg(QLatin1String(procedure));
}

// Both frames get the same rectangle, so only one may be visible at a time. In the 4860 by 2040
// client area it leaves equal margins: 105 + 4650 + 105 across and 120 + 1800 + 120 down.
QGroupBox* marco(QWidget* parent, const char* name, const QString& caption) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    ui::setGeometryTwips(frame, 105, 120, 4650, 1800);
    return frame;
}

// Width and height are fixed here and callers choose only the corner. In the rename frame, Guardar
// at 1860 ends at 3195, just where Cancelar starts, and Cancelar ends at 4530, flush with the name
// box (120 + 4410).
QPushButton* botonDialogo(QWidget* parent, const char* name, const QString& caption, int left,
                          int top) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    ui::setGeometryTwips(button, left, top, 1335, 375);
    return button;
}

// Options created under the same frame exclude each other, as Qt does for radio buttons with a
// common parent.
QRadioButton* botonOpcion(QWidget* parent, const char* name, const QString& caption, int top) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(QString::fromLatin1(name));
    ui::setGeometryTwips(option, 240, top, 2400, 300);
    return option;
}

// A box for values the program sets: disabled and read-only, so the key that Cmb_Guardar_Click()
// reads back is the one put there, not something typed.
QLineEdit* fija(QWidget* parent, const char* name, int left) {
    QLineEdit* box = forms::caja(parent, name, left, 780, 1275, 315);
    box->setEnabled(false);
    box->setReadOnly(true);
    return box;
}

Frm_NotaCreditoListado& listado() {
    return ui::defaultInstance<Frm_NotaCreditoListado>();
}

}  // namespace

Frm_NotaCreditoModDescr::Frm_NotaCreditoModDescr() {
    setObjectName(QStringLiteral("Frm_NotaCreditoModDescr"));
    setCaption(QStringLiteral("Modificar Descripcion"));
    setBorderStyle(FixedSingle);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterOwner);
    setClientSizeTwips(4860, 2040);
    forms::fuenteVentana(this);

    Fram_SelectModif = marco(this, "Fram_SelectModif", QStringLiteral("Tipo de Modificacion"));
    Ob_Descr = botonOpcion(Fram_SelectModif, "Ob_Descr", QStringLiteral("Descripción"), 420);
    Ob_Cont = botonOpcion(Fram_SelectModif, "Ob_Cont", QStringLiteral("Contenido"), 900);
    Cmb_TipoModAplica =
        botonDialogo(Fram_SelectModif, "Cmb_TipoModAplica", QStringLiteral("Aplicar"), 3120, 360);
    Cmb_TipoModCancel =
        botonDialogo(Fram_SelectModif, "Cmb_TipoModCancel", QStringLiteral("Cancelar"), 3120, 900);

    Fram_ModDescr = marco(this, "Fram_ModDescr", QStringLiteral("Modificando Descripción ..."));
    txt_NombDescr = forms::caja(Fram_ModDescr, "txt_NombDescr", 120, 330, 4410, 315);
    forms::limitTyping(txt_NombDescr, 50);
    txt_NombDescr->setToolTip(QStringLiteral("Doble Click Selecciona todo el texto"));
    // A line edit has no double-click signal, so the window watches the box's events; see
    // eventFilter().
    txt_NombDescr->installEventFilter(this);
    forms::etiqueta(Fram_ModDescr, QStringLiteral("Id - Operacion"), 120, 825, 1095, 240);
    txt_IdOper = fija(Fram_ModDescr, "txt_IdOper", 1230);
    forms::etiqueta(Fram_ModDescr, QStringLiteral("Estado:"), 2640, 825, 600, 240);
    txt_Estado = fija(Fram_ModDescr, "txt_Estado", 3255);
    Cmb_Guardar = botonDialogo(Fram_ModDescr, "Cmb_Guardar", QStringLiteral("Guardar"), 1860, 1290);
    Cmb_Cerrar = botonDialogo(Fram_ModDescr, "Cmb_Cerrar", QStringLiteral("Cancelar"), 3195, 1290);

    connect(Cmb_TipoModAplica, &QPushButton::clicked, this, [this] { Cmb_TipoModAplica_Click(); });
    connect(Cmb_TipoModCancel, &QPushButton::clicked, this,
            [this] { forms::trapErrors(lugar("Cmb_TipoModCancel_CLick"), [this] { Unload(); }); });
    connect(Cmb_Guardar, &QPushButton::clicked, this, [this] { Cmb_Guardar_Click(); });
    connect(Cmb_Cerrar, &QPushButton::clicked, this, [this] { Unload(); });
}

// Starts at the choice of what to modify. Both frames are set explicitly, because the rename step
// leaves them the other way round, and the caption is set back with them.
void Frm_NotaCreditoModDescr::Form_Load() {
    forms::trapErrors(lugar("Form_Load"), [this] {
        setCaption(QStringLiteral("Seleccionar tipo de modificacion"));
        Fram_ModDescr->hide();
        Fram_SelectModif->show();
        Fram_SelectModif->raise();
    });
}

// Neither option has to be checked when Aplicar is clicked; that case only shows a message and
// leaves the window as it is.
void Frm_NotaCreditoModDescr::Cmb_TipoModAplica_Click() {
    forms::trapErrors(lugar("Cmb_TipoModAplica_Click"), [this] {
        if (Ob_Descr->isChecked()) {
            Fram_SelectModif->hide();
            Fram_ModDescr->show();
            Fram_ModDescr->raise();
            setCaption(QStringLiteral("Modificar Descripcion"));
            // The values are copied from the list once, at this point. A later refill or change of
            // row in the list does not alter which slip is being renamed.
            Frm_NotaCreditoListado& list = listado();
            txt_NombDescr->setText(list.chosenDescription());
            txt_IdOper->setText(list.chosenKey());
            txt_Estado->setText(list.chosenState());
            // With the whole name selected and the focus in the box, typing replaces the old name
            // at once.
            txt_NombDescr->selectAll();
            txt_NombDescr->setFocus();
        } else if (Ob_Cont->isChecked()) {
            // As the list's Enter: nothing to open while the list shows no slip.
            if (!listado().hasChosen())
                return;
            // The key is taken and the slip loaded while this window is still open. It is then
            // unloaded before the modal Show, so it does not stay behind the entry window until
            // that one closes.
            CargarDatosAPlanilla(listado().chosenKey());
            Unload();
            ui::defaultInstance<Frm_NotaCredito>().Show(ui::vbModal);
        } else {
            ui::MsgBox(QStringLiteral("Debe seleccionar primero que desea modificar"),
                       ui::vbOKOnly | ui::vbInformation, QStringLiteral("Seleccionar Opcion"));
        }
    });
}

// Both failure paths return before Unload(), so the window stays open with the typed name still in
// the box. Success refills the list, selects the slip and closes, in that order.
void Frm_NotaCreditoModDescr::Cmb_Guardar_Click() {
    forms::trapErrors(lugar("Cmb_Guardar_Click"), [this] {
        // Read from the box and not from the list's current row, and kept in a local because it is
        // needed again after the refill.
        const QString key = txt_IdOper->text();
        if (!CambiarDescr(txt_NombDescr->text(), key)) {
            // A slip another station deleted meanwhile is told as such, and the list shows
            // the slips still stored; any other failure was shown by the store.
            if (!slipExists(key)) {
                ui::MsgBox(QStringLiteral("La boleta ") + key +
                               QStringLiteral(" ya no existe, la descripción no fue guardada"),
                           ui::vbOKOnly | ui::vbExclamation,
                           QStringLiteral("Modificar Descripcion"));
                CargarListaRegistro();
                return;
            }
            // The slip is still stored, so the list needs no refill and the user can try again or
            // cancel.
            ui::MsgBox(QStringLiteral("Error"), ui::vbOKOnly);
            return;
        }
        CargarListaRegistro();
        // The renamed slip stays the chosen one, wherever the refill put it: a row number
        // kept across the refill could point at another station's new slip.
        listado().chooseSlip(key);
        // Comes last, since the steps above still belong to this window's save.
        Unload();
    });
}

void Frm_NotaCreditoModDescr::Txt_NombDescr_DblClick() {
    forms::trapErrors(lugar("Txt_NombDescr_DblClick"), [this] {
        txt_NombDescr->selectAll();
        txt_NombDescr->setFocus();
    });
}

// Returning true keeps the double click from the line edit, whose own answer is to select just the
// word under the pointer. Everything else goes on to ui::Form.
bool Frm_NotaCreditoModDescr::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txt_NombDescr && event->type() == QEvent::MouseButtonDblClick) {
        Txt_NombDescr_DblClick();
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

}  // namespace ostrabe
