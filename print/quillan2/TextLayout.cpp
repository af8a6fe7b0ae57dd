/*
 * Wraps and places text on a drawing surface reached only by member name through client_. A page
 * is split into paragraphs, a paragraph into lines that fit the width, and each line is trimmed,
 * aligned and drawn through PutText. Widths and heights are measured by the surface itself, so its
 * font and scale must be set before a call and stay the same during it. The line counts that
 * PrintParagraph returns tell PrintPage where the next paragraph starts.
 */
#include "quillan2/TextLayout.h"

#include <QStringList>

#include "automation/Value.h"

namespace quillan2 {

namespace {

// Strips only the space character, where QString::trimmed would also take tabs and line ends; text
// of blanks alone gives an empty string.
QString trimBlanks(const QString& s) {
    qsizetype start = 0;
    qsizetype end = s.size();
    while (start < end && s.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && s.at(end - 1) == QLatin1Char(' '))
        --end;
    return s.mid(start, end - start);
}

QString trimTrailingBlanks(const QString& s) {
    qsizetype end = s.size();
    while (end > 0 && s.at(end - 1) == QLatin1Char(' '))
        --end;
    return s.left(end);
}

}  // namespace

QString typeName(const QObject* object) {
    if (!object)
        return QStringLiteral("Nothing");
    const QString name = QString::fromLatin1(object->metaObject()->className());
    const qsizetype colons = name.lastIndexOf(QLatin1String("::"));
    return colons < 0 ? name : name.mid(colons + 2);
}

float TextLayout::textWidth(const QString& s) const {
    return float(client_.call(QStringLiteral("TextWidth"), {s}).toDouble());
}

float TextLayout::textHeight(const QString& s) const {
    return float(client_.call(QStringLiteral("TextHeight"), {s}).toDouble());
}

void TextLayout::PutText(float x, float y, const QString& s, int alignX, int alignY) const {
    if (alignX == enmLeftToPoint)
        x -= textWidth(s);
    else if (alignX == enmCenterPoint)
        x -= textWidth(s) / 2;
    if (alignY == enmCenterPoint)
        y -= textHeight(s) / 2;
    else if (alignY == enmTopOfPoint)
        y -= textHeight(s);
    // Print draws at the surface's current position, so both coordinates must be set first.
    client_.let(QStringLiteral("CurrentX"), double(x));
    client_.let(QStringLiteral("CurrentY"), double(y));
    client_.call(QStringLiteral("Print"), {s});
}

qint32 TextLayout::PrintParagraph(float left, float top, float width, float height,
                                  const QString& text, int justify) const {
    const float lineHeight = textHeight(QStringLiteral("H"));
    // The single blank put back at the end closes the last word, so running out of blanks means
    // every word has been taken.
    QString rest = trimTrailingBlanks(text) + QLatin1Char(' ');
    QString line;
    float lineTop = top;
    qint32 count = 0;
    for (;;) {
        const qsizetype blank = rest.indexOf(QLatin1Char(' '));
        if (blank < 0) {
            PrintLine(line, left, lineTop, width, justify, true);
            return count + 1;
        }
        QString word = rest.left(blank);
        if (textWidth(word) > width) {
            word = CutWord(word, width);
            // The shortened word replaces the original in rest, so if it must wait for the next
            // line it is found there already cut.
            rest = word + rest.mid(blank);
        }
        const qsizetype wordEnd = word.size();
        const QString tried = line + word + QLatin1Char(' ');
        // A word that fits on no line at all (a box narrower than "...") takes a line of its
        // own, so that every line makes progress through the paragraph.
        if (textWidth(trimTrailingBlanks(tried)) <= width || line.isEmpty()) {
            line = tried;
            rest = rest.mid(wordEnd + 1);
            continue;
        }
        ++count;
        PrintLine(line, left, lineTop, width, justify, false);
        lineTop += lineHeight;
        line.clear();
        // Stops when another whole line would pass the bottom, dropping the remaining words. With
        // line height 4 and height 10, the second line leaves lineTop at 8, and 8 + 4 exceeds 10,
        // so 2 is returned.
        if (top + height < lineTop + lineHeight)
            return count;
    }
}

void TextLayout::PrintLine(const QString& line, float left, float top, float width, int justify,
                           bool last) const {
    const QString trimmed = trimBlanks(line);
    // Measured without the outer blanks, since the line arrives with the blank after its last
    // word.
    const float spare = width - textWidth(trimmed);
    switch (justify) {
        case enmLeft:
            PutText(left, top, trimmed);
            break;
        case enmRight:
            PutText(left + spare, top, trimmed);
            break;
        case enmCenter:
            PutText(left + spare / 2, top, trimmed);
            break;
        case enmComplete:
            if (last)
                PutText(left, top, trimmed);
            else
                SpreadWords(trimmed, left, top, spare);
            break;
        default:
            break;
    }
}

void TextLayout::SpreadWords(const QString& line, float left, float top, float spare) const {
    const QStringList words = line.split(QLatin1Char(' '));
    const qsizetype gaps = words.size() - 1;
    float x = left;
    for (const QString& word : words) {
        PutText(x, top, word);
        // The word's own blank is already counted in the line width, so only the spare is shared
        // out: 12 over three words adds 6 to each of two gaps. A single word has no gap to divide
        // by.
        if (gaps > 0)
            x += textWidth(word + QLatin1Char(' ')) + spare / float(gaps);
    }
}

QString TextLayout::CutWord(const QString& word, float width) const {
    QString beginning;
    for (qsizetype i = 0; i < word.size(); ++i) {
        // Measures with four dots but appends three, which keeps the result narrower than the
        // width. At 1 per character and width 8, "ABCDEFGHIJ" becomes "ABC...".
        if (textWidth(beginning + word.at(i) + QStringLiteral("....")) >= width)
            break;
        beginning += word.at(i);
    }
    return beginning + QStringLiteral("...");
}

void TextLayout::PrintPage(float left, float top, float width, float height, const QString& text,
                           int justify) const {
    const float lineHeight = textHeight(QStringLiteral("H"));
    const QStringList paragraphs = text.split(QStringLiteral("\r\n"));
    qint32 used = 0;
    for (const QString& paragraph : paragraphs) {
        if (paragraph.isEmpty()) {
            ++used;
            continue;
        }
        // Top and height shift by the same amount, so the bottom edge stays the same for each
        // paragraph.
        used += PrintParagraph(left, top + lineHeight * float(used), width,
                               height - lineHeight * float(used), paragraph, justify);
    }
}

}  // namespace quillan2
