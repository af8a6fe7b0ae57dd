#include "ostrabe/Frm_Preview.h"

#include "ostrabe/Mod_Imprimir.h"
#include "ostrabe/Mod_Main.h"

namespace ostrabe {

void Frm_Preview::alVencerTimer() {
    const qint16 copias = module().gCopias;
    for (int copia = 1; copia <= copias; ++copia)
        ImprimirNew();
}

}  // namespace ostrabe
