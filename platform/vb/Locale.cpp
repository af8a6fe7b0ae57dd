#include "vb/Locale.h"

#include <QLocale>
#include <QString>

namespace vb {

namespace {

QChar systemDecimalSeparator() {
    // The system locale does not change while the process runs; asking QLocale for it on every
    // conversion would cost more than the conversion itself when a listing formats many rows.
    static const QChar separator = [] {
        const QString point = QLocale::system().decimalPoint();
        return point.isEmpty() ? QLatin1Char('.') : point.at(0);
    }();
    return separator;
}

}  // namespace

QChar decimalSeparator() {
    const QString forced = qEnvironmentVariable("COMEX_DECIMAL_SEPARATOR");
    if (!forced.isEmpty())
        return forced.at(0);
    return systemDecimalSeparator();
}

QChar thousandsSeparator() {
    return decimalSeparator() == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
}

QChar dateSeparator() {
    return QLatin1Char('/');
}

}  // namespace vb
