/*
 * Sends the chosen annexes of one certificate to the printer picked in the reduced print dialog.
 * ImprimirAnexos skips that dialog when nothing is ticked, but shows its closing message in every
 * case, a cancel included. ImprimeDeclaraciones sets up the printer first and then prints the
 * annexes in order inside one trapped block.
 */
#include "impresion/ImpresionAnexos.h"

#include "impresion/AnexosTexto.h"
#include "printing/Printer.h"
#include "shell/ErrorBox.h"
#include "shell/frmImpresora.h"
#include "ui/MsgBox.h"

namespace mercosur {

void ImprimeDeclaraciones(const QString& nroCertificado, const AnexosElegidos& elegidos) {
    const OpcionesImpresion opciones = frmImpresora::Pedir(1, true);
    if (opciones.cancelado) {
        return;
    }
    shell::trapped(QStringLiteral("ImprimeDeclaraciones"), shell::Place::Form,
                   QStringLiteral("Certificados"), [&] {
                       // An empty name leaves the current printer as it is. The choice must be
                       // made before CurrentPrinter() is asked for, so that the single copy is set
                       // on the printer the annexes then use.
                       if (!opciones.impresora.isEmpty()) {
                           printing::SetCurrentPrinter(opciones.impresora);
                       }
                       // The annexes are single declarations: the copies chosen are not used.
                       printing::CurrentPrinter().setCopies(1);
                       if (elegidos.anexoI) {
                           ImprimeAnexoI(nroCertificado);
                       }
                       if (elegidos.anexoII) {
                           ImprimeAnexoII(nroCertificado);
                       }
                       if (elegidos.anexoIII) {
                           ImprimeAnexoIII();
                       }
                   });
}

void ImprimirAnexos(const QString& nroCertificado, const AnexosElegidos& elegidos) {
    if (elegidos.alguno()) {
        ImprimeDeclaraciones(nroCertificado, elegidos);
    }
    ui::MsgBox(QStringLiteral("Finalizó el proceso de impresión."), ui::vbInformation,
               QStringLiteral("Control de Impresión"));
}

}  // namespace mercosur
