#pragma once

#include <QString>

// Texts cut into printed rows of a fixed width. Widths count characters as a reader sees them
// (an accented letter written with a combining accent, an emoji, a flag are one character
// each), so a cut always falls between two characters and never splits one into halves that
// are no text at all.
namespace shell {

// The number of characters of a text.
int textLength(const QString& text);
// Rows a text needs: the whole part of (length / width), plus one. A text whose length is an
// exact multiple of the width gets one more, empty, row.
int rowsForText(const QString& text, int width);
// Slice k (from 1) of a text cut every `width` characters; "" past the end.
QString textSlice(const QString& text, int width, int k);

}  // namespace shell
