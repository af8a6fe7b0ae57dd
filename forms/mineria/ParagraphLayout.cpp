/*
 * Breaks a paragraph into lines and appends them to the certificate text. AgregarParrafo cuts
 * window after window, CortarEnUltimoEspacio appends one line and answers how far to move on, and
 * the rest becomes the last line. The cutting width is a parameter, whereas justifying and dot
 * filling read Columnas from the module.
 */
#include "mineria/ParagraphLayout.h"

#include "mineria/Mod_Main.h"

namespace mineria {

namespace {

QString trimSpaces(const QString& line) {
    qsizetype first = 0;
    qsizetype last = line.size();
    while (first < last && line.at(first) == u' ')
        ++first;
    while (last > first && line.at(last - 1) == u' ')
        --last;
    return line.mid(first, last - first);
}

}  // namespace

QString JustificarLinea(const QString& line) {
    const qint32 width = module().Columnas;
    QString text = trimSpaces(line);
    // Positions count from 0 here: a space inserted at p, the search resumes two on.
    qsizetype p = text.indexOf(u' ');
    if (p < 0)
        return text;
    // With Columnas 8, "a b c" grows to "a  b c", "a  b  c" and "a   b  c": when no gap lies
    // ahead, the search wraps to the first one.
    while (text.size() < width) {
        text.insert(p, u' ');
        qsizetype q = p + 2;
        if (q >= text.size() - 1 || text.indexOf(u' ', q) < 0)
            q = 0;
        p = text.indexOf(u' ', q);
    }
    return text;
}

QString CompletarConPuntos(const QString& line) {
    const qint32 width = module().Columnas;
    if (line.size() >= width)
        return line;
    return line + QString(width - line.size(), u'.');
}

void AgregarLinea(const QString& line, bool justify) {
    module().TextoCertificado.append(justify ? JustificarLinea(line) : line);
}

qint32 CortarEnUltimoEspacio(const QString& window) {
    const qsizetype space = window.lastIndexOf(u' ');
    if (space < 0) {
        AgregarLinea(window, true);
        return qint32(window.size());
    }
    // The space counts as consumed, so the next window does not begin with it; JustificarLinea
    // trims it from this line.
    AgregarLinea(window.left(space + 1), true);
    return qint32(space + 1);
}

void AgregarParrafo(const QString& text, qint32 width, const QString& mode) {
    if (width < 1)
        return;
    QString last = text;
    if (text.size() > width) {
        qsizetype start = 0;
        // "aaa bbb ccc" at width 7 gives the line "aaa", consumes 4 characters and leaves "bbb
        // ccc", which fits and becomes the last line.
        do {
            start += CortarEnUltimoEspacio(text.mid(start, width));
        } while (start + width < text.size());
        last = text.mid(start);
    }
    if (mode == QLatin1String("NOJUS"))
        AgregarLinea(last, false);
    else if (mode == QLatin1String("CCP"))
        AgregarLinea(CompletarConPuntos(last), true);
    else
        AgregarLinea(last, true);
}

}  // namespace mineria
