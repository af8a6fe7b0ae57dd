#pragma once

#include <QString>

// The print command of the exporters' annex declarations.
namespace mercosur {

struct AnexosElegidos {
    bool anexoI = true;    // "Imprimir Anexo I"
    bool anexoII = true;   // "Imprimir Anexo II"
    bool anexoIII = true;  // "Imprimir Anexo III"

    bool alguno() const { return anexoI || anexoII || anexoIII; }
};

// The annex print button after the window's save: when an annex is ticked, asks for the
// printer (printer and copies only) and prints the ticked annexes of `nroCertificado`, each a
// job of its own, in one copy; always ends with "Finalizó el proceso de impresión.".
void ImprimirAnexos(const QString& nroCertificado, const AnexosElegidos& elegidos);

// The print options (reduced dialog) and the ticked annexes; a cancel prints nothing.
// Failures are shown in the program's error box; an annex that fails stops the ones after it.
void ImprimeDeclaraciones(const QString& nroCertificado, const AnexosElegidos& elegidos);

}  // namespace mercosur
