/*
 * Judges one printed page against the boxes of its form and answers with the first fault as text.
 * checkBoxes gives each text item to a box by its centre, gathers what every box received,
 * compares that with the typed value and last looks for overlapping pairs. wideText makes
 * demanding values for such boxes.
 */
#include "FormBoxes.h"

#include "printing/PrintedDocument.h"

namespace testing {

namespace {

// Text cells are measured to hundredths of a millimetre.
constexpr double kSlack = 0.05;

QString describe(const QRectF& r) {
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(r.left(), 0, 'f', 2)
        .arg(r.top(), 0, 'f', 2)
        .arg(r.right(), 0, 'f', 2)
        .arg(r.bottom(), 0, 'f', 2);
}

}  // namespace

QRectF mmRect(double left, double top, double width, double height) {
    return QRectF(left, top, width, height);
}

QString wideText(int length, int seed) {
    // The index i also moves on at a blank, so the letter due there is skipped: 9 characters from
    // seed 0 are seven letters, a blank and then the ninth letter. The seed must not be negative,
    // as the remainder indexes the string.
    static const QString letters = QStringLiteral("WMÁÉÍÓÚÑÜWM");
    QString text;
    for (int i = 0; text.size() < length; ++i) {
        // A blank after every seventh letter, never first or last.
        if (i % 8 == 7 && text.size() + 1 < length)
            text += QLatin1Char(' ');
        else
            text += letters.at((i + seed) % letters.size());
    }
    return text;
}

QString inked(const QString& value) {
    QString result;
    for (const QChar c : value) {
        if (!c.isSpace())
            result += c;
    }
    return result;
}

QString checkBoxes(const printing::PrintedPage& page, const QList<FormBox>& boxes) {
    QList<QString> printed(boxes.size());
    for (const printing::PrintedItem& item : page.items) {
        if (item.kind != printing::PrintedItem::Text)
            continue;
        // Where boxes overlap, the first in the list takes the text.
        qsizetype owner = -1;
        for (qsizetype b = 0; b < boxes.size() && owner < 0; ++b) {
            if (boxes[b].mm.contains(item.rect.center()))
                owner = b;
        }
        if (owner < 0)
            return QStringLiteral("\"%1\" at %2 is outside every box")
                .arg(item.text, describe(item.rect));
        const FormBox& box = boxes[owner];
        if (!box.mm.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(item.rect))
            return QStringLiteral("box %1 %2: \"%3\" at %4 goes past it")
                .arg(box.name, describe(box.mm), item.text, describe(item.rect));
        // Pieces join in the order of page.items, so a box's lines must be recorded from first to
        // last.
        printed[owner] += item.text;
    }
    for (qsizetype b = 0; b < boxes.size(); ++b) {
        if (inked(printed[b]) != inked(boxes[b].value))
            return QStringLiteral("box %1: printed \"%2\", typed \"%3\"")
                .arg(boxes[b].name, inked(printed[b]), inked(boxes[b].value));
    }
    for (qsizetype i = 0; i < page.items.size(); ++i) {
        for (qsizetype j = i + 1; j < page.items.size(); ++j) {
            const QRectF both = page.items[i].rect.intersected(page.items[j].rect);
            // Both directions must exceed the slack, so stacked lines that merely touch pass.
            if (both.width() > kSlack && both.height() > kSlack)
                return QStringLiteral("\"%1\" at %2 overlaps \"%3\" at %4")
                    .arg(page.items[i].text, describe(page.items[i].rect), page.items[j].text,
                         describe(page.items[j].rect));
        }
    }
    return {};
}

}  // namespace testing
