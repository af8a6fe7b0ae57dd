/*
 * Turns variants handed over by callers into number texts, numbers or plain texts, and works out
 * percentages and proportions. The conversions lean on the detail functions to test, unwrap and
 * convert a value; two of them then adjust the text with sepDec_, which the constructor fills from
 * the locale and a caller may replace. Their catch blocks pass a vb::Error through reraised(); the
 * arithmetic has no such block, so the overflow raised by checked() leaves with its source as it
 * is.
 */
#include "formatting/MAIN.h"

#include <cmath>

#include "formatting/VariantText.h"
#include "vb/Locale.h"
#include "vb/Null.h"
#include "vb/VbError.h"

namespace jessamy {

namespace {

const QString kSource = QStringLiteral("JessamyxDLL");

// How the conversions hand an error on: same number and description, this component's
// name before the source received.
vb::Error reraised(const vb::Error& e) {
    // An error whose source is "JessamyxDLL" leaves with "JessamyxDLL -JessamyxDLL".
    return e.withSource(kSource + QStringLiteral(" -") + e.source());
}

// The runtime's Trim: blanks only, not tabs or line breaks.
QString trimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

double checked(double value) {
    if (!std::isfinite(value))
        throw vb::Error(vb::kOverflow, vb::standardDescription(vb::kOverflow), kSource);
    return value;
}

}  // namespace

MAIN::MAIN(QObject* parent) : QObject(parent) {
    const QChar separator = vb::decimalSeparator();
    if (separator.isNull()) {
        const vb::Error error(
            20001, QStringLiteral("Error en obtener Separador decimal en el sistema."), kSource);
        throw reraised(error);
    }
    sepDec_ = QString(separator);
}

QString MAIN::PonerPuntoDecimal(const QVariant& Valor) const {
    try {
        if (!detail::isNumeric(Valor))
            return QStringLiteral("0");
        QString text = detail::toText(Valor);
        // sepDec_ is empty when a caller wrote it so; replacing an empty text would put a point
        // between all the characters.
        if (!sepDec_.isEmpty())
            text.replace(sepDec_, QStringLiteral("."));
        return text;
    } catch (const vb::Error& e) {
        throw reraised(e);
    }
}

QString MAIN::PonerSepDecimal(QVariant& Valor) const {
    try {
        if (!detail::isNumeric(Valor))
            Valor = 0;
        Valor = detail::toText(Valor).replace(QLatin1Char('.'), sepDec_);
        Valor = Valor.toString().replace(QLatin1Char(','), sepDec_);
        return Valor.toString();
    } catch (const vb::Error& e) {
        throw reraised(e);
    }
}

double MAIN::EsNumero(const QVariant& Valor) const {
    try {
        return detail::isNumeric(Valor) ? detail::toDouble(Valor) : 0.0;
    } catch (const vb::Error& e) {
        throw reraised(e);
    }
}

QString MAIN::EsNull(const QVariant& Valor, const QVariant& pTRIM) const {
    try {
        if (vb::isNull(Valor))
            return QString();
        const QVariant value = detail::defaultValue(Valor);
        // An object can hold Null in its default member, which the first test does not see;
        // toText() would raise on it.
        if (vb::isNull(value))
            return QString();
        const QString text = detail::toText(value);
        return detail::toBool(pTRIM) ? trimBlanks(text) : text;
    } catch (const vb::Error& e) {
        throw reraised(e);
    }
}

double MAIN::CalcularPorcent(double vValor, double Porcent, bool Resto) const {
    // A zero value or percentage gives 0 before any rest is taken.
    if (vValor == 0 || Porcent == 0)
        return 0;
    // The product is tested before the division: 200 at 15 gives 3000, then 30, or 170 with Resto.
    const double part = checked(checked(vValor * Porcent) / 100);
    return Resto ? checked(vValor - part) : part;
}

double MAIN::CalcularRegla(double Valor, double Total, double Referencia, bool Resto) const {
    // A zero Total never reaches the division.
    if (Valor == 0 || Total == 0 || Referencia == 0)
        return 0;
    // A Valor of 25 in a Total of 200, with Referencia 80, gives 2000 / 200 = 10, or 70 with
    // Resto.
    const double share = checked(checked(Valor * Referencia) / Total);
    return Resto ? checked(Referencia - share) : share;
}

}  // namespace jessamy
