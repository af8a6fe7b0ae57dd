/*
 * Lays out the frame of a new-record dialog and drives its two keys. Enter runs CrearNuevo, which
 * calls the component's overrides in a fixed order: read the description, create the record,
 * refill the list, then open the entry.
 */
#include "formkit/NewRecordDialog.h"

#include "formkit/Controls.h"
#include "formkit/RecordList.h"
#include "ui/MsgBox.h"
#include "ui/VbKeys.h"

namespace forms {

NewRecordDialog::NewRecordDialog(NewRecordDialogDesign design) {
    setObjectName(QString::fromLatin1(design.name));
    setCaption(QStringLiteral("Crear Nuevo"));
    // Lets Form_KeyDown see Enter and Esc while the focus is in a box.
    setKeyPreview(true);
    setBorderStyle(FixedSingle);
    if (!design.controlBox)
        setControlBox(false);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterOwner);
    setClientSizeTwips(design.width, design.height);
    bandaTitulo(this, design.width, design.title, QStringLiteral("Crear Nuevo..."));
    const QRect& keys = design.keyLine;
    lineaTeclas(this, design.keyLineText, keys.x(), keys.y(), keys.width(), 0x800000, keys.height(),
                design.keyLineName);
}

void NewRecordDialog::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyReturn) {
        // Zeroing the code consumes the key, so the focused box does not act on it as well.
        keyCode = 0;
        CrearNuevo();
    } else if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        Unload();
    }
}

void NewRecordDialog::CrearNuevo() {
    QString descripcion = typedDescription();
    if (!NuevoRegistro(descripcion))
        return;
    // A failed refill stops here, with the dialog still open and no entry window.
    if (!list().refill()) {
        ui::MsgBox(QStringLiteral("Error Cargando Lista Registro"), ui::vbOKOnly);
        return;
    }
    Unload();
    openEntry();
}

}  // namespace forms
