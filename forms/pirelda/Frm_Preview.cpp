/*
 * When the timer fires, prints the note chosen in the list through the entry window's Imprimiendo.
 */
#include "pirelda/Frm_Preview.h"

#include "pirelda/Frm_CargaDatos.h"
#include "pirelda/Frm_PireldaLista.h"

namespace pirelda {

void Frm_Preview::alVencerTimer() {
    QString key = ui::defaultInstance<Frm_PireldaLista>().chosenKey();
    ui::defaultInstance<Frm_CargaDatos>().Imprimiendo(key);
}

}  // namespace pirelda
