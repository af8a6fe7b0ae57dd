/*
 * Counts and cuts texts by grapheme instead of by QChar, turning character numbers into string
 * positions. Row counting and slicing share the same boundaries, so slices 1 to rowsForText cover
 * the whole text.
 */
#include "shell/TextSlices.h"

#include <QTextBoundaryFinder>

namespace shell {

namespace {

// The position of character `n` (from 0) in the text, or the text's end when it has fewer.
qsizetype positionOf(const QString& text, qsizetype n) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype position = 0;
    for (qsizetype i = 0; i < n; ++i) {
        position = finder.toNextBoundary();
        // The finder gives -1 once it runs out of boundaries.
        if (position < 0) {
            return text.size();
        }
    }
    return position;
}

}  // namespace

int textLength(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int n = 0;
    while (finder.toNextBoundary() >= 0) {
        ++n;
    }
    return n;
}

int rowsForText(const QString& text, int width) {
    // At width 40, 85 characters need 2 + 1 = 3 rows. A width of zero or less gives one row and
    // avoids the division.
    return width > 0 ? textLength(text) / width + 1 : 1;
}

QString textSlice(const QString& text, int width, int k) {
    if (width <= 0 || k < 1) {
        return QStringLiteral("");
    }
    // At width 10, slice 3 runs from character 20 up to 30. The product is taken in qsizetype so
    // that large values do not overflow int.
    const qsizetype start = positionOf(text, qsizetype(width) * (k - 1));
    if (start >= text.size()) {
        return QStringLiteral("");
    }
    const qsizetype end = positionOf(text, qsizetype(width) * k);
    return text.mid(start, end - start);
}

}  // namespace shell
