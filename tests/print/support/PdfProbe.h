/*
 * Runs command-line PDF tools and turns their output into lists a test can compare. run() starts
 * the tool, and pageSizes() and words() pick the figures out with regular expressions and convert
 * points to millimetres. A tool that gives no output leads to an empty list, not an error.
 */
#pragma once

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// What the poppler tools say about a PDF file: pages, page sizes in millimetres, and where
// each word sits (its left edge and the top and bottom of its box, in millimetres).
namespace pdfprobe {

inline QString run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    // False also when the program cannot start, so a tool that is not installed gives an empty
    // string like one that takes over a minute.
    if (!process.waitForFinished(60000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QStringList files(const QString& folder) {
    QStringList list = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    for (QString& name : list)
        name = QDir(folder).filePath(name);
    return list;
}

struct PageSize {
    double widthMm = 0;
    double heightMm = 0;
};

inline QList<PageSize> pageSizes(const QString& file) {
    // Given a page range, pdfinfo prints a numbered size line for each page, the form the
    // expression below matches.
    const QString info =
        run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                        QStringLiteral("-l"), QStringLiteral("999"), file});
    QList<PageSize> sizes;
    static const QRegularExpression line(
        QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    auto it = line.globalMatch(info);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // A point is 1/72 inch and an inch 25.4 mm: 595 points give about 209.9 mm.
        sizes.append(
            PageSize{m.captured(1).toDouble() * 25.4 / 72, m.captured(2).toDouble() * 25.4 / 72});
    }
    return sizes;
}

struct Word {
    int page = 0;  // from 1
    QString text;
    double xMin = 0;
    double yMin = 0;
    double yMax = 0;
};

inline QList<Word> words(const QString& file) {
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    QList<Word> list;
    int page = 0;
    // xMax is matched but not captured, so group 3 is yMax and group 4 the text.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    const QStringList lines = html.split(QLatin1Char('\n'));
    for (const QString& l : lines) {
        // Counted before the word is matched, so a word belongs to the last page opened.
        if (l.contains(QLatin1String("<page ")))
            ++page;
        const QRegularExpressionMatch m = word.match(l);
        if (m.hasMatch())
            list.append(Word{page, m.captured(4), m.captured(1).toDouble() * 25.4 / 72,
                             m.captured(2).toDouble() * 25.4 / 72,
                             m.captured(3).toDouble() * 25.4 / 72});
    }
    return list;
}

inline QString fonts(const QString& file) {
    return run(QStringLiteral("pdffonts"), {file});
}

}  // namespace pdfprobe
