/*
 * Splits a script into statements line by line, dropping blank and comment lines and joining the
 * rest with line feeds.
 */
#include "common/SqlScript.h"

namespace forms {

QStringList sentenciasSql(const QString& script) {
    QStringList out;
    QString current;
    const QStringList lines = script.split(u'\n');
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("--")))
            continue;
        current += line + u'\n';
        if (line.endsWith(u';')) {
            current = current.trimmed();
            current.chop(1);
            out << current;
            current.clear();
        }
    }
    // Text after the last closing ";" is not returned.
    return out;
}

}  // namespace forms
