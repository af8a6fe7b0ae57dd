#include "formkit/Normalizar.h"

namespace forms {

QString Normalizar(const QString& nombre) {
    QString limpio = nombre;
    for (const QChar c : QStringLiteral("\\/:*?\"<>|"))
        limpio.replace(c, u' ');
    // Only blanks are removed around it, as the name is then shown and kept.
    qsizetype first = 0, last = limpio.size();
    while (first < last && limpio.at(first) == u' ')
        ++first;
    while (last > first && limpio.at(last - 1) == u' ')
        --last;
    return limpio.mid(first, last - first);
}

}  // namespace forms
