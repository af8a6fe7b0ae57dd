#pragma once

#include <QString>
#include <QStringList>

#include "PlatformExport.h"

namespace printing {
class Printer;
}

namespace COMEX_PLATFORM_EXPORT report {

// A value laid out inside its box on a printed form, so that every character the clerk typed
// reaches the paper inside the box's lines. The printer's current font (name, bold, italic)
// is used; its size is chosen here.
//
// - Line breaks (CR LF, CR, LF, Unicode line and paragraph separators) start a new line in a
//   box of two lines or more; in a one-line box they print as a blank, so the value never
//   runs into the next row of the form.
// - A line wider than the box is broken at its last blank that fits (the blank is not
//   printed); a word wider than the box is broken after its last "/" that fits, or else
//   where it must.
// - When the lines do not fit the box's height, the font is made half a point smaller, down
//   to `floor`, and the value is broken again: a smaller font fits more characters a line
//   and more lines a box.
// - At the floor the lines are printed as they are, even past the box's foot: nothing is
//   dropped. `fits` then says so.
struct BoxText {
    double fontSize = 0;    // points
    double lineHeight = 0;  // millimetres from one line to the next
    double top = 0;         // millimetres below the box's top where the first line starts
    QStringList lines;
    bool fits = true;

    // `width` and `height` in millimetres; `size` is the box's own font size.
    static BoxText layout(printing::Printer& printer, const QString& value, double width,
                          double height, double size, double floor);

    // The value's lines broken to `width` in the printer's current font, without changing its
    // size: for boxes that grow to their text (the rows of a detail band).
    static QStringList wrap(const printing::Printer& printer, const QString& value, double width);

    // CR LF, CR and the Unicode separators made "\n".
    static QString normaliseBreaks(const QString& value);
};

}  // namespace report
