#include "pirelda/Frm_PireldaLista.h"

#include "pirelda/Frm_CargaDatos.h"
#include "pirelda/Frm_GuardaDatos.h"
#include "pirelda/Frm_PireldaBorra.h"
#include "pirelda/Mod_Main.h"
#include "pirelda/Version.h"

namespace pirelda {

namespace {

forms::RecordListDesign design() {
    return {
        "Frm_PireldaLista",
        QStringLiteral("Pirelda"),
        9420,
        5340,
        true,
        QStringLiteral("Versión: %1.%2.%3")
            .arg(kVersionMajor)
            .arg(kVersionMinor)
            .arg(kVersionRevision),
        QString::fromUtf8(kVersionComments),
        6000,
        3300,
        // The key column holds a whole key ("yymmdd-hhmmss") in the grid's font.
        {{"Id_Operación", 1365, "IdPirelda"},
         {"Nombre Descriptivo", 2895, "Descripcion"},
         {"Of. Destino", 1200, "OfDestino"},
         {"Dest Exp Nro", 1305, "DestExpImpNro"},
         {"Aduana", 1170, "Aduana"},
         {"Estado", 1095, "Estado"}},
        "IdPirelda",
        "Descripcion",
        "Estado",
        QStringLiteral("[INS]  Nuevo  -  [DEL]  Borrar  -  [ENTER]  Ingresar  -  [F12]  "
                       "Imprimir Lista  -  [ESC]  Salir"),
        4900,
        300,
        "Lbl_Teclas",
        false,
        false,
    };
}

}  // namespace

Frm_PireldaLista::Frm_PireldaLista() : forms::RecordList(design()) {}

bool Frm_PireldaLista::refill() {
    return LlenarLista();
}

void Frm_PireldaLista::loaded() {
    LlenarLista();
}

void Frm_PireldaLista::openRecord(const QString& key) {
    QString loaded = key;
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
