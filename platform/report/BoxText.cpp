#include "report/BoxText.h"

#include "printing/Printer.h"

namespace report {

namespace {

// Measures are rounded to hundredths of a millimetre: a line exactly as wide as its box fits.
constexpr double kTolerance = 0.01;
constexpr double kStep = 0.5;

// The most characters of `line` that fit `width`, at least one.
qsizetype fittingPrefix(const printing::Printer& p, const QString& line, double width) {
    qsizetype low = 1;
    qsizetype high = line.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (p.textWidth(line.left(mid)) <= width + kTolerance)
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

void wrapParagraph(const printing::Printer& p, QString rest, double width, QStringList& lines) {
    while (p.textWidth(rest) > width + kTolerance) {
        const qsizetype fit = fittingPrefix(p, rest, width);
        qsizetype cut = -1;
        qsizetype next = -1;
        // The blank right after the part that fits is as good a break as one inside it.
        for (qsizetype i = qMin(fit, rest.size() - 1); i > 0; --i) {
            if (rest.at(i) == QLatin1Char(' ')) {
                cut = i;
                break;
            }
        }
        if (cut > 0 && !rest.left(cut).trimmed().isEmpty()) {
            next = cut;
            while (next < rest.size() && rest.at(next) == QLatin1Char(' '))
                ++next;
            while (cut > 0 && rest.at(cut - 1) == QLatin1Char(' '))
                --cut;
        } else {
            cut = fit;
            for (qsizetype i = fit; i > 0; --i) {
                if (rest.at(i - 1) == QLatin1Char('/')) {
                    cut = i;
                    break;
                }
            }
            next = cut;
        }
        lines.append(rest.left(cut));
        rest = rest.mid(next);
    }
    lines.append(rest);
}

}  // namespace

QString BoxText::normaliseBreaks(const QString& value) {
    QString text = value;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar(0x2028), QLatin1Char('\n'));
    text.replace(QChar(0x2029), QLatin1Char('\n'));
    return text;
}

QStringList BoxText::wrap(const printing::Printer& printer, const QString& value, double width) {
    QStringList lines;
    const QStringList paragraphs = normaliseBreaks(value).split(QLatin1Char('\n'));
    for (const QString& paragraph : paragraphs)
        wrapParagraph(printer, paragraph, width, lines);
    while (lines.size() > 1 && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

BoxText BoxText::layout(printing::Printer& printer, const QString& value, double width,
                        double height, double size, double floor) {
    floor = qMin(floor, size);
    printer.setFontSize(size);
    const double ownLineHeight = printer.textHeight();
    QString text = normaliseBreaks(value);
    if (height < 2 * ownLineHeight - kTolerance)
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    BoxText result;
    for (double s = size;; s = qMax(floor, s - kStep)) {
        printer.setFontSize(s);
        result.fontSize = s;
        result.lineHeight = printer.textHeight();
        result.lines = wrap(printer, text, width);
        const double used = double(result.lines.size()) * result.lineHeight;
        result.fits = used <= height + kTolerance;
        if (result.fits || s <= floor) {
            // A smaller font keeps its foot where the box's own font has it, beside the
            // unshrunk values of the same row.
            result.top =
                qBound(0.0, qMin(ownLineHeight - result.lineHeight, height - used), height);
            return result;
        }
    }
}

}  // namespace report
