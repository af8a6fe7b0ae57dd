#include "ostrabe/Frm_Preview.h"

#include "ostrabe/Mod_Imprimir.h"
#include "ostrabe/Mod_Main.h"

namespace ostrabe {

void Frm_Preview::alVencerTimer() {
    const qint16 copias = module().gCopias;
    // A layout the slip cannot print is told once, not once per copy.
    for (int copia = 1; copia <= copias; ++copia)
        if (!ImprimirNew())
            return;
}

}  // namespace ostrabe
