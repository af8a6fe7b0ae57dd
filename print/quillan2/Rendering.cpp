/*
 * Places single pictures and text items on a printer in millimetres, with the Edition choosing
 * between two sets of rules. The number helpers turn the items' text fields into values, either by
 * Val or by the locale's rules. For a text, imprText sets the font first, because every width
 * measured later depends on it, then finds the start X, breaks the lines and prints them
 * downwards. Printer errors in putImage and imprText are caught there, so one bad item does not
 * stop the page.
 */
#include "quillan2/Rendering.h"

#include <QStringList>
#include <exception>

#include "paths/Paths.h"
#include "printing/Printer.h"
#include "quillan2/LibraryState.h"
#include "ui/MsgBox.h"
#include "vb/Constants.h"
#include "vb/Conversions.h"
#include "vb/VbError.h"

namespace quillan2 {

namespace {

QString projectName(Edition edition) {
    return edition == Edition::Older ? QStringLiteral("Quillan") : QStringLiteral("Quillan2");
}

// An error that carries no source is shown under the edition's project name.
QString sourceOf(const vb::Error& e, Edition edition) {
    return e.source().isEmpty() ? projectName(edition) : e.source();
}

// Greedy breaking of one line by characters at the right limit. A character that does not fit
// even on a line of its own gets a line of its own, so that the breaking always ends.
QStringList breakAtLimit(const printing::Printer& printer, const QString& line, double startX,
                         double limit) {
    QStringList out;
    QString building;
    for (const QChar c : line) {
        const QString tried = building + c;
        // Each try measures the whole piece from startX. With a start of 90, a limit of 100 and
        // characters 4 wide, "abcde" breaks into "ab", "cd" and "e": two end at 98, a third would
        // reach 102. A piece ending exactly at the limit still fits.
        if (!building.isEmpty() && startX + printer.textWidth(tried) > limit) {
            out.append(building);
            building = QString(c);
        } else {
            building = tried;
        }
    }
    // Added even when empty, so a blank line in the text remains a blank line in print.
    out.append(building);
    return out;
}

}  // namespace

// Val reads as far as the number goes and expects a point as decimal sign whatever the locale:
// "12mm" gives 12, text without a leading number gives 0.
double leadingNumber(const QString& text) {
    return vb::Val(text);
}

int wholeMillimetres(const QString& text) {
    return vb::CInt(QVariant(vb::Val(text)));
}

// Follows the locale's decimal sign and, unlike Val, does not accept text that is no number.
double localeNumber(const QString& text) {
    return vb::CDbl(QVariant(text));
}

void putImage(Edition edition, printing::Printer& printer, const LibraryState& state, int x, int y,
              int width, int height, const ImageItem& item) {
    double left = x;
    // With an area set, x is an extra shift from the centred position: area 210, width 190 and x 5
    // give 10 + 5 = 15. With neither dimension set, x is used as it stands.
    if (state.areaWidth != 0 || state.areaHeight != 0)
        left = (state.areaWidth - width) / 2.0 + x;
    printer.setCurrentX(left);
    printer.setCurrentY(y);
    try {
        printer.paintPicture(paths::resolve(item.image), left, y, width, height);
    } catch (const vb::Error& e) {
        if (edition == Edition::Older)
            ui::MsgBox(e.description() + vb::vbCrLf + vb::vbCrLf + sourceOf(e, edition) +
                           QStringLiteral(" - PutImage"),
                       ui::vbCritical);
        // The current build prints the page without the picture and says nothing.
    }
}

QStringList textLines(Edition edition, const printing::Printer& printer, const TextItem& item,
                      double startX) {
    QStringList lines = item.texto.split(vb::vbCrLf);
    if (edition == Edition::Older)
        return lines;
    const double limit = leadingNumber(item.limX);
    // Tested before the locale conversion, so an empty or non-positive limit never reaches
    // localeNumber.
    if (item.limX.isEmpty() || !(limit > 0))
        return lines;
    // The limit is compared as the locale reads it, the way it always was.
    const double localeLimit = localeNumber(item.limX);
    QStringList broken;
    for (const QString& line : std::as_const(lines))
        broken += breakAtLimit(printer, line, startX, localeLimit);
    return broken;
}

void imprText(Edition edition, printing::Printer& printer, const TextItem& item, int x, int y) {
    // Declared outside the try so that the error box can report the step and the line index
    // reached.
    int step = 0;
    int loop = 0;
    try {
        // The line list needs the start X (for the right limit), so it is made below.
        step = 4;
        printer.setFontName(item.fontType);
        step = 5;
        printer.setFontSize(leadingNumber(item.fontSize));
        // The printer keeps its font settings between calls, so bold left on by earlier drawing
        // would otherwise carry over.
        if (edition == Edition::Current)
            printer.setFontBold(false);
        step = 6;
        double startX = x;
        if (item.fontOrientation == QLatin1String("R")) {
            QString failure;
            bool failed = false;
            // For "R", x is the right edge: x 150 and a text 30 wide start at 120. The text is
            // measured as a whole and all its lines share that start. Y is not set in this branch,
            // so the caller must have set it.
            startX = anchoTextoInterno(printer, item.texto, float(x), failure, failed);
            step = 8;
            printer.setCurrentX(startX);
            step = 9;
        } else {
            step = 10;
            printer.setCurrentX(startX);
            step = 11;
            printer.setCurrentY(y);
            step = 12;
        }
        const QStringList lines = textLines(edition, printer, item, startX);
        double limit = 999;
        double extra = 0;
        if (edition == Edition::Current) {
            const double limY = leadingNumber(item.limY);
            if (limY > 0)
                limit = limY;
            extra = leadingNumber(item.vSpace);
        }
        for (loop = 0; loop < lines.size(); ++loop) {
            const QString& line = lines[loop];
            step = 13;
            // Set again for each line, so that later lines begin under the first one.
            printer.setCurrentX(startX);
            step = 14;
            printer.setFontTransparent(true);
            step = 15;
            step = 16;
            if (edition == Edition::Current) {
                // The extra space comes before every line, the first included. With Y 50, spacing
                // 2, line height 4 and limit 60, the first line ends at 56 and prints; if printing
                // leaves Y there, the second would end at 62, so it and all later lines are left
                // out. A line that just touches the limit is left out too.
                printer.setCurrentY(printer.currentY() + extra);
                if (printer.currentY() + printer.textHeight(line) >= limit)
                    break;
            }
            printer.print(line);
            step = 17;
        }
    } catch (const vb::Error& e) {
        // The error goes no further than this box, so the print loop carries on with the next text
        // and can still report Printed.
        ui::MsgBox(e.description() + vb::vbCrLf + vb::vbCrLf + sourceOf(e, edition) +
                       QStringLiteral(" -  ImprText") + vb::vbCrLf +
                       QStringLiteral("Seccion Error:") + QString::number(step) + vb::vbCrLf +
                       QStringLiteral("Loop:") + QString::number(loop) + vb::vbCrLf +
                       QStringLiteral("Data:") + item.texto + vb::vbCrLf + QStringLiteral("X:") +
                       QString::number(x) + vb::vbCrLf + QStringLiteral("Y:") + QString::number(y) +
                       vb::vbCrLf + QStringLiteral("Font:") + item.fontType + vb::vbCrLf +
                       QStringLiteral("Size:") + item.fontSize + vb::vbCrLf +
                       QStringLiteral("Orientacion:") + item.fontOrientation + vb::vbCrLf,
                   ui::vbCritical);
    }
}

float anchoTextoInterno(printing::Printer& printer, const QString& text, float x,
                        QString& errorName, bool& errorOccurred) {
    try {
        // The width must be in the same unit as x before the two are subtracted; the printer stays
        // in millimetres afterwards.
        printer.setScaleMode(printing::Printer::Millimetres);
        return x - float(printer.textWidth(text));
    } catch (const vb::Error& e) {
        errorName =
            QStringLiteral("Error en Funcion GET_AnchoTextoInterno") + vb::vbCrLf + e.description();
        errorOccurred = true;
        return 0;
    }
}

}  // namespace quillan2
