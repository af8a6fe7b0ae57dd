/*
 * Translates Windows paper numbers to Qt page sizes and back. The switch in pageSizeForPaper is
 * the only table of sizes; paperForPageSize runs its candidates through it and compares
 * dimensions. A new number therefore needs a case there, and also a place in kKnown if it is to be
 * found from a size.
 */
#include "printing/PaperSize.h"

#include <QSizeF>

namespace printing {

namespace {

// ExactMatch keeps the given dimensions instead of snapping to a standard size close to them.
QPageSize inches(double width, double height, const char* name) {
    return QPageSize(QSizeF(width, height), QPageSize::Inch, QString::fromLatin1(name),
                     QPageSize::ExactMatch);
}

}  // namespace

QPageSize pageSizeForPaper(int windowsPaper) {
    switch (windowsPaper) {
        case 1:   // Letter
        case 2:   // Letter small
        case 18:  // Note
            return QPageSize(QPageSize::Letter);
        case 3:   // Tabloid
        case 17:  // 11 x 17 in
            return QPageSize(QPageSize::Tabloid);
        case 4:
            return QPageSize(QPageSize::Ledger);
        case 5:
            return QPageSize(QPageSize::Legal);
        case 6:
            return QPageSize(QPageSize::Statement);
        case 7:
            return QPageSize(QPageSize::Executive);
        case 8:
            return QPageSize(QPageSize::A3);
        case 9:   // A4
        case 10:  // A4 small
            return QPageSize(QPageSize::A4);
        case 11:
            return QPageSize(QPageSize::A5);
        case 12:
            return QPageSize(QPageSize::JisB4);
        case 13:
            return QPageSize(QPageSize::JisB5);
        case 14:  // Folio, 8.5 x 13 in: the "oficio" sheet
            return inches(8.5, 13, "Folio");
        case 15:
            return QPageSize(QPageSize::Quarto);
        case 16:
            return inches(10, 14, "10x14");
        case 19:
            return QPageSize(QPageSize::Envelope9);
        case 20:
            return QPageSize(QPageSize::Comm10E);
        case 27:
            return QPageSize(QPageSize::DLE);
        case 28:
            return QPageSize(QPageSize::C5E);
        case 34:
            return QPageSize(QPageSize::B4);
        case 35:
            return QPageSize(QPageSize::B5);
        default:
            // Invalid on purpose: callers test isValid() to choose their own fallback.
            return QPageSize();
    }
}

int paperForPageSize(const QPageSize& size) {
    if (!size.isValid())
        return 0;
    const QSizeF mm = size.size(QPageSize::Millimeter);
    // Where numbers share a size, only one is listed, so Letter gives 1 and not 2 or 18. The first
    // match wins.
    static const int kKnown[] = {9, 1, 5, 14, 8, 11, 3, 4, 6, 7, 12, 13, 15, 16, 19, 20, 27, 28};
    for (int paper : kKnown) {
        const QSizeF other = pageSizeForPaper(paper).size(QPageSize::Millimeter);
        // The tolerance absorbs rounding between units: 210.4 x 296.6 mm still gives 9. Width and
        // height are not swapped, which tells Tabloid (3) from Ledger (4), and a 297 x 210 sheet
        // gives 0.
        if (qAbs(other.width() - mm.width()) < 1.0 && qAbs(other.height() - mm.height()) < 1.0)
            return paper;
    }
    return 0;
}

}  // namespace printing
