#include "ostrabe/Frm_NotaCreditoListado.h"

#include "formkit/Controls.h"
#include "ostrabe/Frm_ConfPapel.h"
#include "ostrabe/Frm_NotaCredito.h"
#include "ostrabe/Frm_NotaCreditoBorra.h"
#include "ostrabe/Frm_NotaCreditoGuardar.h"
#include "ostrabe/Mod_Main.h"
#include "ostrabe/Version.h"
#include "ui/VbKeys.h"
#include "vb/VbError.h"

namespace ostrabe {

namespace {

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
        .versionComments = QStringLiteral("Listado"),
        .versionLeft = 6000,
        .versionWidth = 3300,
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

}  // namespace

Frm_NotaCreditoListado::Frm_NotaCreditoListado() : forms::RecordList(listDesign()) {
    setCaption(QStringLiteral("Boleta de  deposito"));
}

void Frm_NotaCreditoListado::Form_KeyDown(int& keyCode, int shift) {
    if (keyCode != ui::vbKeyF6) {
        forms::RecordList::Form_KeyDown(keyCode, shift);
        return;
    }
    keyCode = 0;
    try {
        ui::defaultInstance<Frm_ConfPapel>().Show(ui::vbModal);
    } catch (const vb::Error& e) {
        forms::mostrarError(e.description(),
                            QStringLiteral(" Frm_NotaCreditoListado[Form_KeyDown] "));
    }
}

bool Frm_NotaCreditoListado::refill() {
    return CargarListaRegistro();
}

void Frm_NotaCreditoListado::loaded() {
    CargarListaRegistro();
}

void Frm_NotaCreditoListado::openRecord(const QString& key) {
    CargarDatosAPlanilla(key);
    ui::defaultInstance<Frm_NotaCredito>().Show(ui::vbModal);
}

void Frm_NotaCreditoListado::createRecord() {
    ui::defaultInstance<Frm_NotaCreditoGuardar>().Show(ui::vbModal);
}

void Frm_NotaCreditoListado::confirmDeletion() {
    ui::defaultInstance<Frm_NotaCreditoBorra>().Show(ui::vbModal);
}

}  // namespace ostrabe
