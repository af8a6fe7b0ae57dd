#pragma once

#include <QString>

// The text helpers the number-to-words class does its work with, compiled into each carrier.
namespace forms {

// `text` becomes its part before `position` (from 1), then `replacement`, then its part from
// `position` plus the length of `search` on; nothing checks that `search` stands there. A
// position below 1 shows the helper's error box and leaves the text as it was.
void ReplaceStringFrom(QString& text, const QString& search, const QString& replacement,
                       qint32 position);
// Replaces the first occurrence of `search` (case-sensitive) and searches again from the start,
// until none is left. A replacement that holds the search text would never end that way: it is
// replaced once, left to right, instead.
void ReplaceAll(QString& text, const QString& search, const QString& replacement);
// The singular of a currency name, word by word, case-sensitive: a word ending in "nses" loses
// the "s" ("Estadounidenses"), another ending in "es" loses both letters ("Dolares"), another
// ending in "s" loses the "s" ("Pesos"); other words stay. A text of fewer than two characters
// gives the empty text.
QString Singular(const QString& word);

}  // namespace forms
