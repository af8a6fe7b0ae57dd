/*
 * Walks a document's pages and sends each one's pictures, then its texts, to the library's current
 * printer, ending in a RunResult. Pictures must come first, because whether one was placed decides
 * if the page's texts are shifted to follow its centring. Positions arrive as text, are turned
 * into whole millimetres here and are handed to putImage and imprText. The printer object and
 * LibraryState are shared by all steps, so scale, paper size and position set by one step hold for
 * the next. A vb::Error that reaches either print function drops the job, is shown in a box and
 * comes back as a Failed result.
 */
#include "quillan2/PrintLoop.h"

#include <QPointer>
#include <optional>

#include "printing/Printer.h"
#include "quillan2/Frm_PrintConfig.h"
#include "quillan2/LibraryState.h"
#include "quillan2/PrinterSettings.h"
#include "quillan2/Rendering.h"
#include "ui/MsgBox.h"
#include "vb/Constants.h"
#include "vb/Conversions.h"
#include "vb/VbError.h"

namespace quillan2 {

namespace {

// The outcome has to be set here because a fresh RunResult says Printed.
RunResult failed(const vb::Error& e) {
    RunResult result;
    result.outcome = RunResult::Failed;
    result.errorNumber = e.number();
    result.errorDescription = e.description();
    result.errorSource = e.source();
    return result;
}

// Drops whatever the run left on the printer, so that no half-printed job stays open to be
// sent by the next run or at exit.
void dropJob() {
    printing::CurrentPrinter().killDoc();
}

// The form may be destroyed while it is shown modally; QPointer then turns null, so Unload runs
// only on a form that still exists and is not yet unloaded. The user's choice comes back through
// the state, not from this function.
void showDialog(LibraryState& state) {
    QPointer<Frm_PrintConfig> dialog = new Frm_PrintConfig(state);
    dialog->Show(ui::vbModal);
    if (dialog && !dialog->isUnloaded())
        dialog->Unload();
}

// The offset by which a page's texts move with its centred picture.
double pictureOffset(const LibraryState& state, const Page& page) {
    // Slot 1 holds the first picture, since drawPictures also starts there; call this only after a
    // picture was drawn. With an area 210 wide and a picture 190 wide the offset is (210 - 190) /
    // 2 = 10.
    const ImageItem& first = page.images->at(1);
    return (state.areaWidth - localeNumber(first.posX1)) / 2.0;
}

// The flag is a reference so that it keeps its value when a later picture throws: if picture 1 was
// placed and the numbers of picture 2 cannot be converted, the texts still move.
void drawPictures(LibraryState& state, const Page& page, bool& imagenImpresa) {
    if (!page.images)
        return;
    printing::Printer& printer = printing::CurrentPrinter();
    for (int i = 1; i < page.images->size(); ++i) {
        const ImageItem& item = page.images->at(i);
        const int x = wholeMillimetres(item.posX);
        const int y = wholeMillimetres(item.posY);
        const int w = wholeMillimetres(item.posX1);
        const int h = wholeMillimetres(item.posY1);
        putImage(state.document.edition(), printer, state, x, y, w, h, item);
        // Set even when putImage caught a painting error, so the texts keep their shifted places
        // although the picture is absent.
        imagenImpresa = true;
    }
}

}  // namespace

int UbicarX(LibraryState& state, int x, int page, bool imagenImpresa) {
    printing::Printer& printer = printing::CurrentPrinter();
    if (!imagenImpresa) {
        printer.setCurrentX(x);
        return x;
    }
    // With x 20 and an offset of 10 the text lands at 30. The fractional position set here lasts
    // only until imprText sets X again from the whole number returned.
    const double placed = x + pictureOffset(state, state.document.pages().at(page));
    printer.setCurrentX(float(placed));
    return vb::CInt(QVariant(double(float(placed))));
}

// Right-aligned texts depend on this call, since imprText sets Y itself only for the other
// orientations.
int UbicarY(int y) {
    printing::CurrentPrinter().setCurrentY(y);
    return y;
}

RunResult CrearFormulario3_0(LibraryState& state, bool noDialog) {
    printing::Printer& printer = printing::CurrentPrinter();
    // A progress mark for the error box, not a source line: it is raised before each step so that
    // the box tells which one failed.
    int line = 10;
    try {
        if (!noDialog) {
            line = 50;
            showDialog(state);
            line = 60;
            if (state.impresionCancelada)
                return RunResult{RunResult::Cancelled};
        }
        // An empty list skips the loop and the run counts as Printed, with neither newPage nor
        // endDoc called.
        const QList<int> pages = state.document.printedPages();
        // Every page goes to the same printer on the same paper type: its size is looked up
        // once per run (asking the print system and the settings file per page cost more
        // than drawing the page).
        std::optional<QString> size;
        for (const int pageIndex : pages) {
            const Page& page = state.document.pages().at(pageIndex);
            line = 90;
            printer.setScaleMode(printing::Printer::Millimetres);
            // Any other paper type leaves the printer's paper size as it is.
            if (state.tipoPapel >= 1 && state.tipoPapel <= 3) {
                static const int kLines[] = {0, 100, 120, 140};
                // The mark depends on the paper type: for type 2 it is 120 during the lookup and
                // 130 while the size is set.
                line = kLines[state.tipoPapel];
                if (!size) {
                    // A local copy, because the lookup may write the name of the first installed
                    // printer into it.
                    QString device = printer.deviceName();
                    size = printer_settings::ObtenerTamanoPapel(
                        state, device, printer_settings::paperTypeName(state.tipoPapel));
                }
                line += 10;
                const double number = leadingNumber(*size);
                // Both an empty size and the no-printer text give 0 here, so a missing size
                // cancels the run instead of printing on the wrong paper.
                if (!(number > 0)) {
                    state.impresionCancelada = true;
                    dropJob();
                    return RunResult{RunResult::Cancelled};
                }
                printer.setPaperSize(vb::CInt(QVariant(number)));
            }
            line = 180;
            bool imagenImpresa = false;
            try {
                line = 190;
                drawPictures(state, page, imagenImpresa);
            } catch (const vb::Error&) {
                // A picture that cannot be placed costs the page its pictures, not its texts.
            }
            line = 330;
            if (page.texts) {
                for (int i = 1; i < page.texts->size(); ++i) {
                    const TextItem& item = page.texts->at(i);
                    line = 350;
                    const int x =
                        UbicarX(state, wholeMillimetres(item.posX), pageIndex, imagenImpresa);
                    const int y = UbicarY(wholeMillimetres(item.posY));
                    imprText(Edition::Current, printer, item, x, y);
                }
            }
            // Compared by value, which relies on the last index occurring once in the list; endDoc
            // must come only after the final page.
            if (pageIndex == pages.last()) {
                line = 390;
                printer.endDoc();
            } else {
                line = 410;
                printer.newPage();
            }
        }
        return RunResult{RunResult::Printed};
    } catch (const vb::Error& e) {
        // The job is dropped before the box opens, so nothing stays pending while it waits for the
        // user.
        dropJob();
        ui::MsgBox(QStringLiteral("Error ") + QString::number(e.number()) + QStringLiteral(" (") +
                       e.description() + QStringLiteral("),") + vb::vbCrLf +
                       QStringLiteral("en CrearFormulario3_0,") + vb::vbCrLf +
                       QStringLiteral("de Módulo Mod_PrnOriginal,") + vb::vbCrLf +
                       QStringLiteral("Linea:") + QString::number(line),
                   ui::vbExclamation | ui::vbOKOnly);
        return failed(e);
    }
}

RunResult printOlderPage(LibraryState& state) {
    printing::Printer& printer = printing::CurrentPrinter();
    try {
        printer.setScaleMode(printing::Printer::Millimetres);
        const Page& page = state.document.pages().at(0);
        bool imagenImpresa = false;
        // No inner try here: a picture whose numbers cannot be converted ends the whole run,
        // unlike in CrearFormulario3_0.
        drawPictures(state, page, imagenImpresa);
        for (int i = 1; i < page.texts->size(); ++i) {
            const TextItem& item = page.texts->at(i);
            int x = wholeMillimetres(item.posX);
            const int y = wholeMillimetres(item.posY);
            if (imagenImpresa)
                x = vb::CInt(QVariant(pictureOffset(state, page) + x));
            // Y is set before imprText for the sake of right-aligned texts; X is set by imprText
            // itself.
            printer.setCurrentY(y);
            imprText(Edition::Older, printer, item, x, y);
        }
        printer.endDoc();
        return RunResult{RunResult::Printed};
    } catch (const vb::Error& e) {
        dropJob();
        ui::MsgBox(QStringLiteral("Error: ") + e.description() + vb::vbCrLf +
                       QStringLiteral(" Mod_PrnOriginal[CrearFormulario3_0] ") + vb::vbCrLf +
                       e.source(),
                   ui::vbOKOnly);
        return failed(e);
    }
}

}  // namespace quillan2
