#pragma once

#include <QString>

// Cutting and cleaning the texts of the editors' boxes.
namespace editors {

// The three printed lines of a header box: line 1 up to position 45 of the whole text, line 2
// up to position 90, line 3 up to 135 (positions count line breaks), each also ending at a
// line break, which the next line skips. A line break standing right at a cut is a line break
// too: it adds no empty line. Lines 1 and 2 that their limit would end inside a word end at the
// word's blank instead (the blank dropped), so a date or a number is not split; the next line
// starts there and keeps its own limit. Text past position 135 is dropped.
struct TresLineas {
    QString linea1;
    QString linea2;
    QString linea3;
};
TresLineas SacaEnter(const QString& text);

// The text made one line: every carriage return a blank, every line feed dropped.
QString unaLinea(const QString& text);

}  // namespace editors
