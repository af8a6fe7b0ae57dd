#include "editorkit/TextLines.h"

namespace editors {

namespace {

// Takes characters from `start` (0-based) into `line` up to the first carriage return or
// position `limit` (0-based, exclusive); returns where the next line starts.
qsizetype takeLine(const QString& text, qsizetype start, qsizetype limit, QString& line) {
    line.clear();
    qsizetype i = start;
    while (i < text.size() && i < limit && text.at(i) != QLatin1Char('\r')) {
        line += text.at(i);
        ++i;
    }
    if (i < text.size() && text.at(i) == QLatin1Char('\r')) {
        ++i;
        if (i < text.size() && text.at(i) == QLatin1Char('\n')) {
            ++i;
        }
    }
    return i;
}

// As takeLine, but a line the limit would end inside a word ends at its last blank instead,
// the blank dropped, so a word (a date, a number) is never split over two lines. A line
// without a blank, or a word longer than a whole line, is cut at the limit.
qsizetype takeWords(const QString& text, qsizetype start, qsizetype limit, QString& line) {
    const qsizetype next = takeLine(text, start, limit, line);
    // Only a line the limit ended (not its own line break) can end inside a word.
    const bool cutInWord = start + line.size() == limit && limit < text.size() && !line.isEmpty() &&
                           text.at(limit) != QLatin1Char(' ') &&
                           text.at(limit) != QLatin1Char('\r') && line.back() != QLatin1Char(' ');
    if (!cutInWord) {
        return next;
    }
    const qsizetype blank = line.lastIndexOf(QLatin1Char(' '));
    if (blank <= 0) {
        return next;
    }
    // A word longer than a whole line is cut wherever it falls.
    qsizetype wordEnd = next;
    while (wordEnd < text.size() && text.at(wordEnd) != QLatin1Char(' ') &&
           text.at(wordEnd) != QLatin1Char('\r')) {
        ++wordEnd;
    }
    if (wordEnd - (start + blank + 1) > 45) {
        return next;
    }
    line.truncate(blank);
    return start + blank + 1;
}

}  // namespace

TresLineas SacaEnter(const QString& text) {
    TresLineas lines;
    qsizetype next = takeWords(text, 0, 45, lines.linea1);
    next = takeWords(text, next, 90, lines.linea2);
    // The last line keeps what fits: whatever it leaves is not printed at all.
    takeLine(text, next, 135, lines.linea3);
    return lines;
}

QString unaLinea(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\r')) {
            result += QLatin1Char(' ');
        } else if (c != QLatin1Char('\n')) {
            result += c;
        }
    }
    return result;
}

}  // namespace editors
