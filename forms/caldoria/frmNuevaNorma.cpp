/*
 * Takes the order and text of a new norm and inserts them in CeoNormas under the certificate in
 * gIdCeo. Form_KeyDown routes F11 to Grabar, which checks, writes and closes. The outcome is left
 * in the shared flag gGrabado, false from loading until an insert succeeds.
 */
#include "caldoria/frmNuevaNorma.h"

#include <QLabel>
#include <QLineEdit>

#include "caldoria/Controls.h"
#include "caldoria/Mod_Main.h"
#include "formkit/ClCntrl.h"
#include "ui/MsgBox.h"
#include "ui/VbKeys.h"
#include "vb/VbError.h"

namespace caldoria {

namespace {
// The width is 4440 twips. The norm box starts at 780 and is 4440 - 900 = 3540 wide, so it ends at
// 4320, leaving the same 120 margin as on the left.
constexpr int kNuevaNormaWidth = 4530 - 90;
}

frmNuevaNorma::frmNuevaNorma() {
    setObjectName(QStringLiteral("frmNuevaNorma"));
    setCaption(QStringLiteral("Agregar Norma"));
    setKeyPreview(true);
    setBorderStyle(FixedSingle);
    setControlBox(false);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterScreen);
    setClientSizeTwips(kNuevaNormaWidth, 1320 - 420);
    forms::fuenteVentana(this);
    etiqueta(this, QStringLiteral("Orden"), 120, 60, 600, 240);
    txtOrden = caja(this, "txtOrden", 120, 300, 600, 300);
    etiqueta(this, QStringLiteral("Norma"), 780, 60, 3000, 240);
    txtNorma = caja(this, "txtNorma", 780, 300, kNuevaNormaWidth - 900, 300);
    QLabel* keys = etiqueta(this, QStringLiteral("[F11] Grabar - [ESC] Salir"), 120, 630,
                            kNuevaNormaWidth - 240, 240);
    keys->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void frmNuevaNorma::Form_Load() {
    module().gGrabado = false;
    for (QLineEdit* box : {txtOrden, txtNorma}) {
        Cntrl << new forms::ClCntrl(forms::ClCntrl::full(nullptr), this);
        Cntrl.last()->sLinkText(box);
    }
}

// A refusal or a database error shows a message and keeps the window open with what was typed.
void frmNuevaNorma::Grabar() {
    try {
        if (txtNorma->text().trimmed().isEmpty()) {
            ui::MsgBox(QStringLiteral("el campo nombre no puede estar vacio"), ui::vbExclamation);
            return;
        }
        // The order is looked up and the norm written in one statement, so a norm another
        // station gave the same order meanwhile is refused like one that was there before.
        const QString order = txtOrden->text();
        // Declared outside the lambda so that the count survives the transaction. If the
        // certificate already has order 3, the SELECT yields no row for another 3 and rows stays
        // 0. The parameters are positional: the first three are stored, and the last two repeat
        // the certificate and order for the duplicate test.
        qint32 rows = 0;
        enTransaccion([&] {
            rows =
                ejecutar(module().gDbPlanillas,
                         QStringLiteral("INSERT INTO CeoNormas (IdCeo, NroOrden, NormasOrig) "
                                        "SELECT ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM "
                                        "CeoNormas WHERE IdCeo = ? AND NroOrden = ?)"),
                         {module().gIdCeo, order, txtNorma->text() + u' ', module().gIdCeo, order});
        });
        if (rows <= 0) {
            ui::MsgBox(QStringLiteral("El numero de orden ya existe"), ui::vbExclamation);
            return;
        }
        // Set after the transaction has returned, so an insert that throws never reports success.
        module().gGrabado = true;
        Unload();
    } catch (const vb::Error& e) {
        module().gGrabado = false;
        ui::MsgBox(e.description() + QStringLiteral("\r\n\r\n") + QString::number(e.number()),
                   ui::vbOKOnly);
    }
}

void frmNuevaNorma::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyF11) {
        keyCode = 0;
        Grabar();
    } else if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        module().gGrabado = false;
        Unload();
    }
}

}  // namespace caldoria
