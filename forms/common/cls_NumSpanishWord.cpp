/*
 * Writes an amount of money in Spanish words. ConvertCurrencyToSpanish formats the number to two
 * decimals, splits it at the decimal separator, words the integer part and adds the currency name
 * and the cents. IntNumToSpanish words the number digit by digit at its place value, then repairs
 * the raw text in passes whose order matters. Its words end in a blank, so the next piece is
 * joined directly. The separator is held per object or shared, by scope; feminine_ is set anew at
 * each conversion.
 */
#include "formkit/cls_NumSpanishWord.h"

#include <QHash>

#include "formkit/mod_Sahred.h"
#include "vb/Conversions.h"
#include "vb/Format.h"
#include "vb/VbError.h"

namespace forms {

namespace {

// One value for all converters of Shared scope: the one constructed last decides for the others
// too, since it is read at each conversion.
QString& sharedSeparator() {
    static QString separator;
    return separator;
}

const QHash<qint32, QString>& placeWords() {
    static const QHash<qint32, QString> words = {
        {0, QStringLiteral("Cero")},
        {1, QStringLiteral("Un")},
        {2, QStringLiteral("Dos")},
        {3, QStringLiteral("Tres")},
        {4, QStringLiteral("Cuatro")},
        {5, QStringLiteral("Cinco")},
        {6, QStringLiteral("Seis")},
        {7, QStringLiteral("Siete")},
        {8, QStringLiteral("Ocho")},
        {9, QStringLiteral("Nueve")},
        {10, QStringLiteral("Diez")},
        {20, QStringLiteral("Veinte")},
        {30, QStringLiteral("Treinta")},
        {40, QStringLiteral("Cuarenta")},
        {50, QStringLiteral("Cincuenta")},
        {60, QStringLiteral("Sesenta")},
        {70, QStringLiteral("Setenta")},
        {80, QStringLiteral("Ochenta")},
        {90, QStringLiteral("Noventa")},
        {100, QStringLiteral("Cien")},
        {200, QStringLiteral("Doscientos")},
        {300, QStringLiteral("Trescientos")},
        {400, QStringLiteral("Cuatrocientos")},
        {500, QStringLiteral("Quinientos")},
        {600, QStringLiteral("Seiscientos")},
        {700, QStringLiteral("Setecientos")},
        {800, QStringLiteral("Ochocientos")},
        {900, QStringLiteral("Novecientos")},
        {1000, QStringLiteral("Mil")},
        {1000000, QStringLiteral("Millón")},
    };
    return words;
}

const char* const kScaleWords[] = {"", " Mil", " Millones", " Billones"};

// The teens and twenties, the tens column first. "Veintiseis" is written as "Dieciseis" is.
const char* const kTeensAndTwenties[][2] = {
    {"Diez Un", "Once"},
    {"Diez Dos", "Doce"},
    {"Diez Tres", "Trece"},
    {"Diez Cuatro", "Catorce"},
    {"Diez Cinco", "Quince"},
    {"Diez Seis", "Dieciseis"},
    {"Diez Siete", "Diecisiete"},
    {"Diez Ocho", "Dieciocho"},
    {"Diez Nueve", "Diecinueve"},
    {"Veinte Un", "Veintiun"},
    {"Veinte Dos", "Veintidos"},
    {"Veinte Tres", "Veintitres"},
    {"Veinte Cuatro", "Veinticuatro"},
    {"Veinte Cinco", "Veinticinco"},
    {"Veinte Seis", "Veintiseis"},
    {"Veinte Siete", "Veintisiete"},
    {"Veinte Ocho", "Veintiocho"},
    {"Veinte Nueve", "Veintinueve"},
};

qint32 wholeValue(const QString& digits) {
    return digits.isEmpty() ? 0 : vb::CLng(digits);
}

}  // namespace

cls_NumSpanishWord::cls_NumSpanishWord(const automation::Object& formatting, SeparatorScope scope)
    : scope_(scope) {
    if (formatting.isNothing())
        throw vb::Error::standard(91);
    const QString separator = formatting.get(QStringLiteral("gv_SEPDEC")).toString();
    if (scope_ == SeparatorScope::Shared)
        sharedSeparator() = separator;
    else
        separator_ = separator;
}

QString cls_NumSpanishWord::decimalSeparator() const {
    return scope_ == SeparatorScope::Shared ? sharedSeparator() : separator_;
}

QString cls_NumSpanishWord::PlaceValueToSpanish(qint32& value) const {
    // k counts the divisions by 1000 until the table has a word: 20000 is not there but 20 is, so
    // k is 1 and the result "Veinte Mil". The caller's value is left divided.
    int k = 0;
    QString word;
    for (;;) {
        word = placeWords().value(value);
        if (feminine_) {
            ReplaceAll(word, QStringLiteral("tos"), QStringLiteral("tas"));
            if (word == QLatin1String("Un"))
                word = QStringLiteral("Una");
        }
        if (!word.isEmpty())
            break;
        ++k;
        value /= 1000;
        // No step found a word (12, for instance): k returns to 0 so that the answer is empty, not
        // a bare scale word.
        if (value == 0) {
            k = 0;
            break;
        }
    }
    return word + QLatin1String(kScaleWords[k]);
}

// Zero digits and a minus sign give "Cero" and are skipped, so 0 yields an empty text that callers
// must word themselves. 21345 starts as "Veinte Mil Mil Trescientos Cuarenta Cinco " and ends as
// "Veintiun Mil Trescientos Cuarenta y Cinco ".
QString cls_NumSpanishWord::IntNumToSpanish(qint32 numero) const {
    const QString number = QString::number(numero);
    const qsizetype length = number.size();
    QString text;
    for (qsizetype p = 0; p < length; ++p) {
        const QChar digit = number.at(p);
        qint32 value = 0;
        if (digit != u'-')
            value = vb::CLng(QString(digit) + QString(length - p - 1, u'0'));
        const QString word = PlaceValueToSpanish(value);
        if (word != QLatin1String("Cero"))
            text += word + u' ';
    }

    // Thousands: "Veinte Mil Un Mil" keeps its last "Mil" only.
    ReplaceAll(text, QStringLiteral(" Mil Mil"), QStringLiteral(" Un Mil"));
    // The blank in "Mil " keeps "Millones" out of the count. The passes below need this done:
    // 15000 must go from "Diez Mil Cinco Mil " to "Diez Cinco Mil " to be found as "Quince", and
    // 150000 needs "Cien" next to "Cincuenta" to become "Ciento".
    while (text.count(QLatin1String("Mil ")) >= 2)
        ReplaceStringFrom(text, QStringLiteral("Mil "), QString(),
                          qint32(text.indexOf(QLatin1String("Mil ")) + 1));

    // "Cien" stays before a scale word and at the end.
    for (qsizetype at = text.indexOf(QLatin1String("Cien ")); at >= 0;
         at = text.indexOf(QLatin1String("Cien "), at + 1)) {
        const qsizetype after = at + 5;
        if (after < text.size() && text.at(after) != u'M')
            ReplaceStringFrom(text, QStringLiteral("Cien"), QStringLiteral("Ciento"),
                              qint32(at + 1));
    }

    for (const auto& pair : kTeensAndTwenties)
        ReplaceAll(text, QString::fromLatin1(pair[0]), QString::fromLatin1(pair[1]));

    // A leading "Millón" gains "Un"; a leading "Mil" gains it and loses it again, so 1000000 gives
    // "Un Millón " and 1000 gives "Mil ".
    if (text.startsWith(u'M')) {
        text.prepend(QStringLiteral("Un "));
        if (text.startsWith(QLatin1String("Un Mil ")))
            text.remove(0, 3);
    }

    // "y" between a ten and its unit; never before a scale word.
    for (char letter = 'A'; letter <= 'X'; ++letter) {
        if (letter == 'M')
            continue;
        // The tens from "Treinta" to "Noventa" end in "a", so 45 becomes "Cuarenta y Cinco";
        // "Veinte" does not, and was joined through the table above.
        ReplaceAll(text, QStringLiteral("a ") + QLatin1Char(letter),
                   QStringLiteral("* y ") + QLatin1Char(letter));
    }
    ReplaceAll(text, QStringLiteral("*"), QStringLiteral("a"));
    return text;
}

QString cls_NumSpanishWord::wordsSplitAtMillions(const QString& digits) const {
    // Up to 7 digits stay whole so that 1000000 gets the singular "Millón". 12345678 splits into
    // 12 and 345678: "Doce ", "Millones " and the words of the rest; a rest of zeros adds nothing.
    if (digits.size() <= 7)
        return IntNumToSpanish(wholeValue(digits));
    return IntNumToSpanish(wholeValue(digits.left(digits.size() - 6))) +
           QStringLiteral("Millones ") + IntNumToSpanish(wholeValue(digits.right(6)));
}

QString cls_NumSpanishWord::ConvertCurrencyToSpanish(double Number, const QString& CurrentMoney,
                                                     bool FeminineGenerous, bool CentsNum,
                                                     bool CurrentMoneyAntesNumero) {
    feminine_ = FeminineGenerous;
    const QString amount = vb::formatNumber(Number, QStringLiteral("0.00"));
    const QString separator = decimalSeparator();
    // indexOf finds an empty text at 0, which would leave no integer part; -1 takes the whole
    // amount as integer instead.
    const qsizetype at = separator.isEmpty() ? -1 : amount.indexOf(separator);
    const QString integerPart = at >= 0 ? amount.left(at) : amount;
    const QString cents = at >= 0 ? amount.mid(at + separator.size(), 2) : QString();

    QString words;
    if (integerPart.isEmpty() || integerPart == QLatin1String("0"))
        words = QStringLiteral("Cero ");
    else
        words = wordsSplitAtMillions(integerPart);
    // "Un Millón de Pesos", but never "Pesos Un Millón de con 00/100".
    if (!CurrentMoneyAntesNumero && (words.endsWith(QLatin1String("Millones ")) ||
                                     words.endsWith(QString::fromUtf8("Millón "))))
        words += QStringLiteral("de ");

    // Tested before the name is joined, while the exact "Un " or "Una " still tells an integer
    // part of 1 from 21 or 1000000.
    const QString name = words == QLatin1String("Un ") || words == QLatin1String("Una ")
                             ? Singular(CurrentMoney)
                             : CurrentMoney;
    words = CurrentMoneyAntesNumero ? name + u' ' + words : words + name;

    // As digits the cents keep both places ("05/100"); in words 05 is read as 5, "Cinco Centavos".
    // Zero has its own text because IntNumToSpanish gives none for it.
    QString centsText;
    if (CentsNum)
        centsText = QStringLiteral(" con ") + cents + QStringLiteral("/100");
    else if (wholeValue(cents) == 0)
        centsText = QStringLiteral(" con Cero Centavos");
    else
        centsText = QStringLiteral(" con ") + IntNumToSpanish(wholeValue(cents)) +
                    QStringLiteral("Centavos");
    return words + centsText;
}

}  // namespace forms
