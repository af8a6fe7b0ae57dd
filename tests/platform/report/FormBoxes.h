#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace printing {
struct PrintedPage;
}

// Checks of a printed sheet against the boxes of the form it fills: the print tests of every
// template use them.
namespace testing {

// A box of the printed form (millimetres from the sheet's top left) and the value it must
// show. A value may be printed over several lines of the box, broken at blanks or line breaks.
struct FormBox {
    QString name;
    QRectF mm;
    QString value;
};

QRectF mmRect(double left, double top, double width, double height);

// `length` characters of the widest letters a clerk types (W, M and accented capitals), a
// blank every few letters as in words; `seed` varies them from box to box.
QString wideText(int length, int seed = 0);

// The value without blanks and line breaks: what must reach the paper, character by character.
QString inked(const QString& value);

// Empty when the page is right, else the first fault found:
// - every box's value printed (its non-blank characters, in order) by the texts whose middle
//   lies in the box, and each of those texts inside the box;
// - no text printed outside every box;
// - no two texts overlapping.
QString checkBoxes(const printing::PrintedPage& page, const QList<FormBox>& boxes);

}  // namespace testing
