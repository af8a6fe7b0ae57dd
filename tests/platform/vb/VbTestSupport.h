#pragma once

#include <QChar>
#include <QString>

#include "vb/VbError.h"

// Cases written for a "," decimal separator, turned into the same case for ".": every "."
// becomes "," and every "," becomes ".", so "1.234,5" reads "1,234.5".
inline QString forSeparator(const QString& commaText, QChar separator) {
    if (separator == QLatin1Char(','))
        return commaText;
    QString text = commaText;
    for (QChar& c : text) {
        if (c == QLatin1Char(','))
            c = QLatin1Char('.');
        else if (c == QLatin1Char('.'))
            c = QLatin1Char(',');
    }
    return text;
}

inline const QChar kSeparators[] = {QLatin1Char(','), QLatin1Char('.')};

// The VB error number `f` raises, 0 when it raises none.
template <typename F>
long vbErrorOf(F&& f) {
    try {
        f();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}
