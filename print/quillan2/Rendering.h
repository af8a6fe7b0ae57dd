#pragma once

#include <QString>

#include "quillan2/Document.h"

namespace printing {
class Printer;
}

namespace quillan2 {

struct LibraryState;

// A text field read the way positions and sizes cross the interface: the number at the start
// of the text, "." as the decimal point, 0 when it starts with no number.
double leadingNumber(const QString& text);
// The same, rounded to a whole millimetre (halves to the even neighbour); error 6 beyond the
// 16-bit range the positions are handed on in.
int wholeMillimetres(const QString& text);
// A text read as a number by the system locale's rules (error 13 when it is none).
double localeNumber(const QString& text);

// Draws a picture item with its top-left corner at x, y, stretched to width by height. With a
// printable area set, x is an offset from the position that centres the picture across the
// area's width. A file that cannot be loaded or drawn is passed over: silently in the current
// build, with a message in the older one.
void putImage(Edition edition, printing::Printer& printer, const LibraryState& state, int x, int y,
              int width, int height, const ImageItem& item);

// Draws a text item starting at x (or ending there, orientation "R") with its first line's top
// at y: lines split at CR LF and, in the current build, broken at the item's right limit,
// stopped at its bottom limit and spaced by its extra spacing. A failure ends the item with a
// message box; the lines already printed stay.
void imprText(Edition edition, printing::Printer& printer, const TextItem& item, int x, int y);

// The lines a text item prints as, before the bottom limit is applied. `startX` and the
// printer's present font measure the right limit.
QStringList textLines(Edition edition, const printing::Printer& printer, const TextItem& item,
                      double startX);

// x minus the width of `text` in millimetres in the printer's present font: where a text must
// start to end at x. On failure the out-parameters say why and the result is 0.
float anchoTextoInterno(printing::Printer& printer, const QString& text, float x,
                        QString& errorName, bool& errorOccurred);

}  // namespace quillan2
