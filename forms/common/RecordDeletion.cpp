/*
 * Asks the clerk to confirm a deletion, showing the chosen record in three read-only boxes.
 * Activation copies the key, state and description from the component's list; Enter passes the key
 * shown to the component's deleteRecord, and Esc closes the window. After a successful deletion
 * the list is refilled and the window unloads. Each handler catches vb::Error itself and shows it
 * with the window and procedure name.
 */
#include "formkit/RecordDeletion.h"

#include <QLabel>
#include <QLineEdit>

#include "formkit/Controls.h"
#include "formkit/RecordList.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/VbError.h"

namespace forms {

namespace {

// Colours are written blue, green, red from the high byte down, so the low byte C0 is the red
// part.
constexpr quint32 kRed = 0x0000C0;
constexpr quint32 kGrey = 0xE0E0E0;

QLabel* labelAt(QWidget* parent, const QString& text, const QRect& r, const char* name = nullptr) {
    return etiqueta(parent, text, r.x(), r.y(), r.width(), r.height(), name);
}

QLineEdit* boxAt(QWidget* parent, const char* name, const QRect& r) {
    return caja(parent, name, r.x(), r.y(), r.width(), r.height());
}

}  // namespace

// The parameter is moved from here on, so the body reads design_ only.
RecordDeletion::RecordDeletion(RecordDeletionDesign design) : design_(std::move(design)) {
    setObjectName(QString::fromLatin1(design_.name));
    setCaption(QStringLiteral("Confirmar acción de usuario"));
    setKeyPreview(true);
    setBorderStyle(FixedSingle);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterOwner);
    setClientSizeTwips(design_.width, design_.height);
    ui::setBackColor(this, 0xC0C0C0);
    bandaTitulo(this, design_.width, design_.title, QStringLiteral("Eliminar..."), kRed);
    QLabel* question =
        labelAt(this, QStringLiteral("Esta seguro de borrar el registro seleccionado: "),
                design_.question, design_.questionName);
    if (design_.questionBold)
        question->setFont(ui::vbFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    labelAt(this, QStringLiteral("Id Operación:"), design_.keyLabel);
    labelAt(this, QStringLiteral("Estado:"), design_.stateLabel);
    labelAt(this, QStringLiteral("Descripción:"), design_.descriptionLabel);
    txt_IdOperacion = boxAt(this, "txt_IdOperacion", design_.keyBox);
    txt_Estado = boxAt(this, "txt_Estado", design_.stateBox);
    txt_Descripcion = boxAt(this, "txt_Descripcion", design_.descriptionBox);
    for (QLineEdit* shown : {txt_IdOperacion, txt_Estado, txt_Descripcion}) {
        shown->setReadOnly(true);
        // A size of 0 leaves the boxes in the window's own font.
        if (design_.boxFontSize > 0)
            shown->setFont(ui::vbFont(QStringLiteral("Tahoma"), design_.boxFontSize));
        ui::setBackColor(shown, kGrey);
    }
    txt_IdOperacion->setAlignment(Qt::AlignCenter);
    txt_Estado->setAlignment(Qt::AlignCenter);
    const QRect& keys = design_.keyLine;
    lineaTeclas(this, QStringLiteral("[ESC]  Salir / Cancelar  -  [ENTER]   ELIMINAR"), keys.x(),
                keys.y(), keys.width(), kRed, keys.height(), design_.keyLineName);
}

// Builds the location line of an error box: for a window named Frm_X and the procedure
// Form_KeyDown it gives " Frm_X [Form_KeyDown] ".
QString RecordDeletion::place(const char* procedure) const {
    return QStringLiteral(" %1 [%2] ")
        .arg(QString::fromLatin1(design_.name), QString::fromLatin1(procedure));
}

// Runs at each activation, so the boxes follow the list's current choice. With nothing chosen they
// keep what they held.
void RecordDeletion::Form_Activate() {
    try {
        const RecordList& records = list();
        if (records.hasChosen()) {
            // The leading blank only sets the text off from the box's edge. The key below must
            // stay unpadded, because EliminarBoleta reads it back from its box.
            txt_Descripcion->setText(u' ' + records.chosenDescription());
            txt_IdOperacion->setText(records.chosenKey());
            txt_Estado->setText(records.chosenState());
        }
    } catch (const vb::Error& e) {
        mostrarError(e.description(), place("Form_Activate"));
    }
}

void RecordDeletion::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    try {
        if (keyCode == ui::vbKeyReturn) {
            // The key is consumed before the work starts, so the focused control does not handle
            // it too.
            keyCode = 0;
            EliminarBoleta();
        } else if (keyCode == ui::vbKeyEscape) {
            keyCode = 0;
            Unload();
        }
    } catch (const vb::Error& e) {
        mostrarError(e.description(), place("Form_KeyDown"));
    }
}

// Deletes by the key in the box, which is the record the clerk has in view, rather than asking the
// list again.
void RecordDeletion::EliminarBoleta() {
    try {
        // The result has three cases: no value ends quietly with the window open, a positive count
        // means rows were deleted, and zero means nothing matched.
        const std::optional<qint32> rows = deleteRecord(txt_IdOperacion->text());
        if (!rows)
            return;
        if (*rows > 0) {
            // The refill comes while the window is still loaded, so the list is already up to date
            // when the clerk returns to it.
            list().refill();
            Unload();
        } else {
            ui::MsgBox(QStringLiteral("vacio"), ui::vbOKOnly);
        }
    } catch (const vb::Error& e) {
        mostrarError(e.description(), place("EliminarBoleta"));
    }
}

}  // namespace forms
