/*
 * Edits strings in place for the number wording and derives singular currency names; ReplaceAll
 * finds each match itself and passes its position, counted from 1, to ReplaceStringFrom.
 */
#include "formkit/mod_Sahred.h"

#include <QStringList>

#include "formkit/Controls.h"
#include "vb/VbError.h"

namespace forms {

void ReplaceStringFrom(QString& text, const QString& search, const QString& replacement,
                       qint32 position) {
    if (position < 1) {
        mostrarError(vb::standardDescription(5), QStringLiteral(" Mod_SahRed[ReplaceStringFrom] "));
        return;
    }
    text = text.left(position - 1) + replacement + text.mid(position - 1 + search.size());
}

void ReplaceAll(QString& text, const QString& search, const QString& replacement) {
    if (search.isEmpty())
        return;
    if (replacement.contains(search)) {
        text.replace(search, replacement);
        return;
    }
    // Searching again from the start also catches a match formed by the joined ends: "aabb"
    // without "ab" becomes "ab", then the empty text.
    for (qsizetype at = text.indexOf(search); at >= 0; at = text.indexOf(search))
        ReplaceStringFrom(text, search, replacement, qint32(at + 1));
}

QString Singular(const QString& word) {
    if (word.size() < 2)
        return QString();
    QStringList words = word.split(u' ');
    for (QString& w : words) {
        // Tested before "es", which such a word also ends in and which would cost it two letters.
        if (w.endsWith(QLatin1String("nses")))
            w.chop(1);
        else if (w.endsWith(QLatin1String("es")))
            w.chop(2);
        else if (w.endsWith(u's'))
            w.chop(1);
    }
    return words.join(u' ');
}

}  // namespace forms
