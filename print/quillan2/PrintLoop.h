#pragma once

#include <QString>

#include "quillan2/Document.h"

namespace quillan2 {

struct LibraryState;

// How a print run ended.
struct RunResult {
    enum Outcome {
        Printed,    // the job was sent (or there was nothing to print)
        Cancelled,  // the dialog was cancelled, or a paper size was missing: nothing was sent
        Failed      // an error stopped the run: nothing was sent, the job was dropped
    };
    Outcome outcome = Printed;
    long errorNumber = 0;
    QString errorDescription;
    QString errorSource;
};

// Prints the whole document on the library's current printer: optionally the printer and
// paper dialog first, then per page the millimetre scale, the paper size of the chosen paper
// type, the pictures, the texts, and a page break or, after the last page, the end of the
// job. Errors while placing a page's pictures end that page's picture phase only; any other
// error drops the job (nothing half-printed stays open, no page is printed twice) and is shown
// in the run's message box and returned.
RunResult CrearFormulario3_0(LibraryState& state, bool noDialog);

// The older build's print of its one page, on the current printer as it stands: no dialog,
// no paper size, no settings.
RunResult printOlderPage(LibraryState& state);

// Where a text item of a page lands: X shifted by the offset that centres the page's first
// picture when a picture of the page has been drawn (the printer's current X is set to the
// exact value, the result is rounded to whole millimetres); Y as given.
int UbicarX(LibraryState& state, int x, int page, bool imagenImpresa);
int UbicarY(int y);

}  // namespace quillan2
