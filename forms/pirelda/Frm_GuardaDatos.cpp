#include "pirelda/Frm_GuardaDatos.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>

#include "pirelda/Controls.h"
#include "pirelda/Frm_CargaDatos.h"
#include "pirelda/Mod_Main.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/VbError.h"

namespace pirelda {

namespace {

constexpr int kGuardaDatosWidth = 6600;
const QString kCreando = QStringLiteral("Creando");

bool claveTomada(const QString& key) {
    return !consulta(QStringLiteral("SELECT IdPirelda FROM Pirelda WHERE IdPirelda = ?"), {key})
                .isNothing();
}

}  // namespace

Frm_GuardaDatos::Frm_GuardaDatos() {
    setObjectName(QStringLiteral("Frm_GuardaDatos"));
    setCaption(QStringLiteral("Crear Nuevo"));
    setKeyPreview(true);
    setBorderStyle(FixedSingle);
    setMinMaxButtons(false, false);
    setStartUpPosition(CenterOwner);
    setClientSizeTwips(kGuardaDatosWidth, 4200);
    bandaTitulo(this, kGuardaDatosWidth, QStringLiteral("Crear Nuevo..."));
    etiqueta(this, QStringLiteral("Nombre Descriptivo:"), 240, 840, 6000, 240);
    Txt_Descripcion = caja(this, "Txt_Descripcion", 240, 1080, 6120, 300);
    etiqueta(this, QStringLiteral("Destinación de Exportación / Importación Nº"), 240, 1440, 6000,
             240);
    Txt_DestExpImpNro = caja(this, "Txt_DestExpImpNro", 240, 1680, 6120, 300);
    etiqueta(this, QStringLiteral("Aduana:"), 240, 2040, 6000, 240);
    Txt_Aduana = caja(this, "Txt_Aduana", 240, 2280, 6120, 300);
    etiqueta(this, QStringLiteral("Oficina de destino:"), 240, 2640, 6000, 240);
    Txt_OfDestino = caja(this, "Txt_OfDestino", 240, 2880, 6120, 300);
    etiqueta(this, QStringLiteral("Id Operación:"), 240, 3240, 2900, 240);
    etiqueta(this, QStringLiteral("Estado:"), 3360, 3240, 2900, 240);
    for (auto [name, left] : {std::pair{"Txt_IdOperacion", 240}, std::pair{"Txt_Estado", 3360}}) {
        QLineEdit* box = caja(this, name, left, 3480, 3000, 300);
        box->setEnabled(false);
        ui::setBackColor(box, 0xE0E0E0);
    }
    lineaTeclas(this, QStringLiteral("[Enter]  Aceptar/Guardar  -  [ESC]  Salir"), 240, 3870, 6120,
                0x800000, 270, "Lbl_Teclas");
}

void Frm_GuardaDatos::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    if (keyCode == ui::vbKeyReturn) {
        keyCode = 0;
        CrearNuevo();
    } else if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        Unload();
    }
}

bool Frm_GuardaDatos::NuevoRegistro(QString& descripcion) {
    try {
        if (descripcion.isEmpty()) {
            ui::MsgBox(
                QStringLiteral("El Campo Nombre Descriptivo debe contener alguna información"),
                ui::vbOKOnly | ui::vbInformation, QStringLiteral("Creacion de Nueva Pirelda..."));
            return false;
        }
        // The key is the moment of creation to the second. A key already taken (another note
        // of the same second, here or at another workstation) moves on to the next free
        // second, so the key keeps its format and its order.
        QDateTime when = QDateTime::currentDateTime();
        bool inserted = false;
        QString key;
        for (int attempt = 0; attempt < 3600 && !inserted; ++attempt, when = when.addSecs(1)) {
            key = when.toString(QStringLiteral("yyMMdd-HHmmss"));
            qint32 rows = 0;
            try {
                rows = ejecutar(
                    QStringLiteral(
                        "INSERT INTO Pirelda (DestExpImpNro, Aduana, OfDestino, Descripcion, "
                        "IdPirelda, Estado) SELECT ?, ?, ?, ?, ?, ? WHERE NOT EXISTS "
                        "(SELECT 1 FROM Pirelda WHERE IdPirelda = ?)"),
                    {Txt_DestExpImpNro->text(), Txt_Aduana->text(), Txt_OfDestino->text(),
                     Txt_Descripcion->text(), key, kCreando, key});
            } catch (const vb::Error&) {
                // The unique key refused a note another workstation inserted meanwhile.
                if (!claveTomada(key))
                    throw;
            }
            inserted = rows > 0;
            if (!inserted && !claveTomada(key))
                return false;  // nothing inserted and nothing in the way: no database
        }
        if (!inserted)
            return false;
        Frm_CargaDatos& entry = ui::defaultInstance<Frm_CargaDatos>();
        entry.fields().startNew(key);
        entry.setTexto(QStringLiteral("Descripcion"), Txt_Descripcion->text());
        entry.setTexto(QStringLiteral("Estado"), kCreando);
        entry.setTexto(QStringLiteral("DestExpImpNro"), Txt_DestExpImpNro->text());
        entry.setTexto(QStringLiteral("Aduana"), Txt_Aduana->text());
        entry.setTexto(QStringLiteral("OfDestino"), Txt_OfDestino->text());
        return true;
    } catch (const vb::Error& e) {
        ui::MsgBox(e.description(), ui::vbOKOnly);
        return false;
    }
}

void Frm_GuardaDatos::CrearNuevo() {
    QString name = Txt_Descripcion->text();
    if (!NuevoRegistro(name))
        return;
    if (!LlenarLista()) {
        ui::MsgBox(QStringLiteral("Error Cargando Lista Registro"), ui::vbOKOnly);
        return;
    }
    Unload();
    ui::defaultInstance<Frm_CargaDatos>().Show(ui::vbModal);
}

}  // namespace pirelda
