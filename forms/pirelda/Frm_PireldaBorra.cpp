#include "pirelda/Frm_PireldaBorra.h"

#include <QLabel>
#include <QLineEdit>

#include "pirelda/Controls.h"
#include "pirelda/Frm_PireldaLista.h"
#include "pirelda/Mod_Main.h"
#include "ui/FlexGrid.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/VbError.h"

namespace pirelda {

namespace {
constexpr int kPireldaBorraWidth = 6000;
constexpr quint32 kRed = 0x0000C0;
}  // namespace

Frm_PireldaBorra::Frm_PireldaBorra() {
    setObjectName(QStringLiteral("Frm_PireldaBorra"));
    setCaption(QStringLiteral("Confirmar acción de usuario"));
    setKeyPreview(true);
    setBorderStyle(FixedSingle);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterOwner);
    setClientSizeTwips(kPireldaBorraWidth, 3360);
    ui::setBackColor(this, 0xC0C0C0);
    bandaTitulo(this, kPireldaBorraWidth, QStringLiteral("Eliminar..."), kRed);
    etiqueta(this, QStringLiteral("Esta seguro de borrar el registro seleccionado: "), 240, 840,
             5500, 240);
    etiqueta(this, QStringLiteral("Id Operación:"), 240, 1200, 2600, 240);
    etiqueta(this, QStringLiteral("Estado:"), 3120, 1200, 2600, 240);
    etiqueta(this, QStringLiteral("Descripción:"), 240, 1920, 5500, 240);
    txt_IdOperacion = caja(this, "txt_IdOperacion", 240, 1440, 2640, 330);
    txt_Estado = caja(this, "txt_Estado", 3120, 1440, 2640, 330);
    txt_Descripcion = caja(this, "txt_Descripcion", 240, 2160, 5520, 330);
    for (QLineEdit* box : {txt_IdOperacion, txt_Estado, txt_Descripcion}) {
        box->setReadOnly(true);
        box->setFont(ui::vbFont(QStringLiteral("Tahoma"), 9.75));
        ui::setBackColor(box, 0xE0E0E0);
    }
    txt_IdOperacion->setAlignment(Qt::AlignCenter);
    txt_Estado->setAlignment(Qt::AlignCenter);
    lineaTeclas(this, QStringLiteral("[ESC]  Salir / Cancelar  -  [ENTER]   ELIMINAR"), 240, 2880,
                5520, kRed, 300, "Lbl_Teclas");
}

void Frm_PireldaBorra::Form_Activate() {
    try {
        const ui::FlexGrid* grid = ui::defaultInstance<Frm_PireldaLista>().Msfg_ListadoPrl;
        const int row = grid->Row();
        if (row > 0) {
            txt_Descripcion->setText(u' ' + grid->TextMatrix(row, 1));
            txt_IdOperacion->setText(grid->TextMatrix(row, 0));
            txt_Estado->setText(grid->TextMatrix(row, 5));
        }
    } catch (const vb::Error& e) {
        mostrarError(e.description(), QStringLiteral(" Frm_PireldaBorra [Form_Activate] "));
    }
}

void Frm_PireldaBorra::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    try {
        if (keyCode == ui::vbKeyReturn) {
            keyCode = 0;
            EliminarBoleta();
        } else if (keyCode == ui::vbKeyEscape) {
            keyCode = 0;
            Unload();
        }
    } catch (const vb::Error& e) {
        mostrarError(e.description(), QStringLiteral(" Frm_PireldaBorra [Form_KeyDown] "));
    }
}

bool Frm_PireldaBorra::BorrarRegistro(QString& key) {
    try {
        if (ejecutar(QStringLiteral("DELETE FROM Pirelda WHERE IdPirelda = ?"), {key}) > 0)
            return true;
        ui::defaultInstance<Frm_PireldaLista>().Msfg_ListadoPrl->setRows(1);
        return false;
    } catch (const vb::Error& e) {
        mostrarError(e.description(), QStringLiteral(" Frm_PireldaBorra [BorrarRegistro] "));
        return false;
    }
}

void Frm_PireldaBorra::EliminarBoleta() {
    try {
        QString key = txt_IdOperacion->text();
        if (BorrarRegistro(key)) {
            LlenarLista();
            Unload();
        } else {
            ui::MsgBox(QStringLiteral("vacio"), ui::vbOKOnly);
        }
    } catch (const vb::Error& e) {
        mostrarError(e.description(), QStringLiteral(" Frm_PireldaBorra [EliminarBoleta] "));
    }
}

}  // namespace pirelda
