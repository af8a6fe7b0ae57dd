#include "common/TextLines.h"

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

}  // namespace

TresLineas SacaEnter(const QString& text) {
    TresLineas lines;
    qsizetype next = takeLine(text, 0, 45, lines.linea1);
    next = takeLine(text, next, 90, lines.linea2);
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
