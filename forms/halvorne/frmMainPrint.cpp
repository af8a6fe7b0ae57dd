// F11: the header values' descriptions and texts and the body's lines over the picture of the
// chosen partial sheet, on the component's printer, at the sheet's millimetres.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "automation/Value.h"
#include "halvorne/frmMain.h"
#include "halvorne/modGlobal.h"
#include "paths/Paths.h"
#include "printing/Printer.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "vb/Constants.h"
#include "vb/Conversions.h"
#include "vb/VbError.h"

namespace halvorne {

namespace {

// A sheet holds this many body lines.
constexpr int kLineasHoja = 72;

// The position is in the printer's current scale, so the caller must have set millimetres before.
void imprimirEn(printing::Printer& p, double x, double y, const QString& texto) {
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.print(texto);
}

}  // namespace

// Makes all its checks before drawing, then paints the picture and prints the texts on top. It
// prints what the boxes hold, saved or not.
void frmMain::Imprimir() {
    printing::Printer& p = printing::CurrentPrinter();
    try {
        const QString tamano = cboFuente->currentText();
        if (!vb::IsNumeric(tamano)) {
            ui::MsgBox(QStringLiteral("En el campo TAMAÑO FUENTE debe ingresar un valor numerico."),
                       ui::vbExclamation);
            return;
        }
        const int parcial = cboParcial->currentIndex();
        // The index is -1 when no entry is selected. The error goes to the handler below like a
        // printer failure.
        if (parcial < 0 || parcial > 4)
            throw vb::Error(1, QStringLiteral("Error en número de FOJA"),
                            QStringLiteral("Imprimir"));
        // The third entry, index 2, gives adj3.crn.
        const QString imagen = QStringLiteral("adj%1.crn").arg(parcial + 1);

        // 72 lines print without a question, 73 bring it up. On Yes all lines are sent, including
        // those past the limit.
        const int lineas = txtTexto->lineCount();
        if (lineas > kLineasHoja &&
            ui::MsgBox(QStringLiteral("Se ha ingresado ") + QString::number(lineas) +
                           QStringLiteral(" lineas para correcta impresion, no debe superar "
                                          "las 72.") +
                           vb::vbCrLf + QStringLiteral("Desea continuar?"),
                       ui::vbQuestion + ui::vbYesNo) == ui::vbNo)
            return;

        const QString archivo =
            module().sistema.call(QStringLiteral("PonerBarra"), {module().ubicacion}).toString() +
            QStringLiteral("forms\\") + imagen;
        // The picture covers the printable area, in whatever scale the printer is in.
        p.paintPicture(paths::resolve(archivo), 0, 0, p.scaleWidth(), p.scaleHeight());

        // The font is set after the picture and before the texts. Transparent text lets the
        // sheet's lines show through behind the letters.
        p.setFontName(QStringLiteral("Courier New"));
        p.setFontTransparent(true);
        p.setFontSize(vb::Val(tamano));
        p.setScaleMode(printing::Printer::Millimetres);

        // Left and top in millimetres, fitted to the fields of the sheet's picture; the last four
        // share the row at 9.
        imprimirEn(p, 54, 2, lbSubReg->text());
        imprimirEn(p, 41, 9, lbAduana->text());
        imprimirEn(p, 90, 9, txtOficial->text());
        imprimirEn(p, 125, 9, txtAATDC->text());
        imprimirEn(p, 174, 9, txtFojas->text());

        // The height is set only once: the loop relies on print to move down a line each time, and
        // so an empty line still takes its row. The left edge is set again for each line.
        p.setCurrentY(15);
        for (int i = 0; i < lineas; ++i) {
            p.setFontTransparent(true);
            p.setCurrentX(6);
            p.print(lf_ObtenerLinea(i));
        }
        p.endDoc();
        ui::MsgBox(QStringLiteral("Formulario enviado a la impresora!!"), ui::vbExclamation);
    } catch (const vb::Error& e) {
        ui::MsgBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description() +
                       QStringLiteral("Seccion [Halvorne.frmMain.Imprimir]"),
                   ui::vbCritical);
        // Drops the page begun so far, so a failure does not leave half a form to be printed.
        p.killDoc();
    }
}

}  // namespace halvorne
