/*
 * Describes the grid of notes and connects its actions to the other windows. Rows come from
 * LlenarLista, which runs its query and fills the default instance of this window, both on loading
 * and on each refill. Opening, creating and deleting each show a modal window, and opening first
 * loads the note into the entry window.
 */
#include "pirelda/Frm_PireldaLista.h"

#include "pirelda/Frm_CargaDatos.h"
#include "pirelda/Frm_GuardaDatos.h"
#include "pirelda/Frm_PireldaBorra.h"
#include "pirelda/Mod_Main.h"
#include "pirelda/Version.h"

namespace pirelda {

namespace {

// The third value of each column names a field that the SELECT in LlenarLista must return; a
// column added here has to be added there too. The key, description and state columns below repeat
// names from the same set.
forms::RecordListDesign listDesign() {
    return {
        .name = "Frm_PireldaLista",
        .title = QStringLiteral("Pirelda"),
        .width = 9420,
        .height = 5340,
        .controlBox = true,
        .version = QStringLiteral("Versión: %1.%2.%3")
                       .arg(kVersionMajor)
                       .arg(kVersionMinor)
                       .arg(kVersionRevision),
        .versionComments = QString::fromUtf8(kVersionComments),
        .versionLeft = 6000,
        .versionWidth = 3300,
        // The key column holds a whole key ("yymmdd-hhmmss") in the grid's font.
        .columns = {{"Id_Operación", 1365, "IdPirelda"},
                    {"Nombre Descriptivo", 2895, "Descripcion"},
                    {"Of. Destino", 1200, "OfDestino"},
                    {"Dest Exp Nro", 1305, "DestExpImpNro"},
                    {"Aduana", 1170, "Aduana"},
                    {"Estado", 1095, "Estado"}},
        .keyColumn = "IdPirelda",
        .descriptionColumn = "Descripcion",
        .stateColumn = "Estado",
        .keyLine = QStringLiteral("[INS]  Nuevo  -  [DEL]  Borrar  -  [ENTER]  Ingresar  -  [F12]  "
                                  "Imprimir Lista  -  [ESC]  Salir"),
        .keyLineTop = 4900,
        .keyLineHeight = 300,
        .keyLineName = "Lbl_Teclas",
        .openOnDoubleClick = false,
        .trapKeyErrors = false,
    };
}

}  // namespace

Frm_PireldaLista::Frm_PireldaLista() : forms::RecordList(listDesign()) {}

bool Frm_PireldaLista::refill() {
    return LlenarLista();
}

void Frm_PireldaLista::loaded() {
    LlenarLista();
}

void Frm_PireldaLista::openRecord(const QString& key) {
    QString loaded = key;
    // The load comes before Show because a modal Show does not return until the window closes.
    CargarDatosAPlanilla(loaded);
    ui::defaultInstance<Frm_CargaDatos>().Show(ui::vbModal);
}

void Frm_PireldaLista::createRecord() {
    ui::defaultInstance<Frm_GuardaDatos>().Show(ui::vbModal);
}

void Frm_PireldaLista::confirmDeletion() {
    ui::defaultInstance<Frm_PireldaBorra>().Show(ui::vbModal);
}

}  // namespace pirelda
