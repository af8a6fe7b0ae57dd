/*
 * Supplies what the generic record list needs to show the certificates: a design with columns,
 * sizes and texts, and the overrides its base class calls. Refilling goes to a free function,
 * while opening, creating and deleting show another form's default instance modally, so control
 * comes back to the list only when that form closes. Loading the list also touches the entry
 * window, ahead of its first showing.
 */
#include "caldoria/Frm_CaldoriaLista.h"

#include "caldoria/Frm_CargaDatos.h"
#include "caldoria/Frm_CeoBorra.h"
#include "caldoria/Frm_GuardaDatos.h"
#include "caldoria/Mod_Main.h"
#include "caldoria/Version.h"

namespace caldoria {

namespace {

// Column entries give heading, width and recordset field. The heading Id_Operación stands over
// IdCeo, which is also the key column; the last two entries have neither heading nor field.
forms::RecordListDesign listDesign() {
    return {
        .name = "Frm_CaldoriaLista",
        .title = QStringLiteral("Certificados de Origen"),
        .width = 9525 - 90,
        .height = 6105 - 420,
        .controlBox = false,
        .version = QStringLiteral("Versión: %1.%2.%3")
                       .arg(kVersionMajor)
                       .arg(kVersionMinor)
                       .arg(kVersionRevision),
        .versionComments = QString::fromUtf8(kVersionComments),
        .versionLeft = 5700,
        .versionWidth = 3600,
        .columns = {{"Id_Operación", 1215, "IdCeo"},
                    {"Nombre Descriptivo", 3045, "Descripcion"},
                    {"Pais", 1200, "PaisDest"},
                    {"Estado", 1305, "Estado"},
                    {"", 600},
                    {"", 600}},
        .keyColumn = "IdCeo",
        .descriptionColumn = "Descripcion",
        .stateColumn = "Estado",
        .keyLine = QStringLiteral(
            "[INS]  Nuevo  -  [DEL]  Borrar  -  [ENTER]  Ingresar  -   [ESC]  Salir"),
        .keyLineTop = 4965,
        .keyLineHeight = 270,
        .keyLineName = "Lbl_Opciones",
        .openOnDoubleClick = true,
        .trapKeyErrors = true,
    };
}

}  // namespace

Frm_CaldoriaLista::Frm_CaldoriaLista() : forms::RecordList(listDesign()) {}

bool Frm_CaldoriaLista::refill() {
    return CargarListaCertificados();
}

void Frm_CaldoriaLista::loaded() {
    // The entry window is prepared with the list: its grids get their headers now.
    Frm_CargaDatos& entry = ui::defaultInstance<Frm_CargaDatos>();
    PrepararGrillaArticulos();
    // False picks the two-column heading; CargaNorma later replaces it with its own three columns.
    entry.prepararGrillaNormas(false);
}

// The data must be loaded before Show, because a modal Show returns only after the window has
// closed.
void Frm_CaldoriaLista::openRecord(const QString& key) {
    CargarDatosAPlanilla(key);
    ui::defaultInstance<Frm_CargaDatos>().Show(ui::vbModal);
}

void Frm_CaldoriaLista::createRecord() {
    ui::defaultInstance<Frm_GuardaDatos>().Show(ui::vbModal);
}

void Frm_CaldoriaLista::confirmDeletion() {
    ui::defaultInstance<Frm_CeoBorra>().Show(ui::vbModal);
}

}  // namespace caldoria
